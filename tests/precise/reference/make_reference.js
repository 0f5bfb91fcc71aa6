// Writes the reference days of the precise opinion, computed by astronomy-engine (an independent
// library with its own ephemeris, precession-nutation and Delta T), to standard output:
//   node make_reference.js > tests/data/precise/astronomy_engine_days.tsv
// Each event under the same definitions as the precise day: the centre of the Sun at -50' for
// rising and setting (34' refraction plus 16' semi-diameter), at -6, -12 and -18 degrees for
// twilight, seen from the Earth's surface at sea level; the first of each found from half a
// second before the clock's midnight, within one day.
'use strict';
const Astronomy = require('astronomy-engine');

const SecondsPerDay = 86400;
const WindowLead = 0.5;  // seconds before midnight
const RisingAltitude = -50 / 60;  // degrees
const Levels = [['civil', -6], ['nautical', -12], ['astronomical', -18]];

// Latitudes up to 60 degrees either side, each with a longitude of its own and the zone of that
// longitude; Moscow as the program's own example.
const Places = [];
for (const latitude of [-60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60]) {
  const longitude = ((((latitude * 7 + 217) % 360) + 360) % 360) - 180 + 0.25;
  Places.push({latitude, longitude, offset: Math.round(longitude / 15)});
}
Places.push({latitude: 55.75, longitude: 37 + 37 / 60, offset: 3});

// The 1st and 15th of every month of 2009, and one day a month in other years.
const Dates = [];
for (let month = 1; month <= 12; ++month) {
  Dates.push([2009, month, 1], [2009, month, 15]);
  Dates.push([1960 + 9 * month, month, 7 + month]);
}

function seconds(time, startUt) {
  return time === null ? '-' : ((time.ut - startUt) * SecondsPerDay - WindowLead).toFixed(1);
}

function within(time, startUt) {
  return time !== null && time.ut - startUt < 1 ? time : null;
}

const lines = [
  '# The precise day by astronomy-engine 2.1.19 (npm), written by',
  '# tests/precise/reference/make_reference.js: every time in seconds from the clock\'s midnight',
  '# ("-": none that day); declination (apparent, degrees) and azimuth (from north through east,',
  '# degrees) of the centre at rising.',
  ['latitude', 'longitude', 'offset', 'date', 'rise', 'set', 'transit', 'civil_begin',
   'civil_end', 'nautical_begin', 'nautical_end', 'astronomical_begin', 'astronomical_end',
   'declination', 'azimuth'].join('\t'),
];
for (const place of Places) {
  const observer = new Astronomy.Observer(place.latitude, place.longitude, 0);
  for (const [year, month, day] of Dates) {
    const start = new Date(Date.UTC(year, month - 1, day) - (place.offset * 3600 + WindowLead) * 1000);
    const startUt = Astronomy.MakeTime(start).ut;
    const search = (direction, altitude) =>
      within(Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, start, 1, altitude), startUt);
    const rise = search(+1, RisingAltitude);
    const set = search(-1, RisingAltitude);
    const transit = within(Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 0, start, +1).time, startUt);
    const row = [place.latitude, place.longitude.toFixed(4), place.offset,
                 `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`,
                 seconds(rise, startUt), seconds(set, startUt), seconds(transit, startUt)];
    for (const [, altitude] of Levels) {
      row.push(seconds(search(+1, altitude), startUt), seconds(search(-1, altitude), startUt));
    }
    if (rise === null) {
      row.push('-', '-');
    } else {
      const place = Astronomy.Equator(Astronomy.Body.Sun, rise, observer, true, true);
      const horizon = Astronomy.Horizon(rise, observer, place.ra, place.dec);
      row.push(place.dec.toFixed(4), horizon.azimuth.toFixed(4));
    }
    lines.push(row.join('\t'));
  }
}
process.stdout.write(lines.join('\n') + '\n');
