// Writes the reference moments of the Sun at a moment (`ortivo sun`), computed by astronomy-engine,
// to standard output:
//   node make_sun_reference.js > tests/data/precise/astronomy_engine_moments.tsv
// Random places up to 80 degrees either side and random moments of 1950..2049 (a fixed seed, so
// the file is the same on every run), each on the clock of its longitude's zone, seen from the
// Earth's surface at sea level: the centre's true (geometric) azimuth and altitude, the altitude
// with astronomy-engine's normal refraction, the apparent declination and local hour angle; and,
// for a random height of eye up to 30 m, the moments of the clock's date when the centre rises and
// sets to the visible horizon: when its altitude refracted by astronomy-engine's normal refraction
// is minus the dip 1.76' x sqrt(h), found from half a second before the clock's midnight within
// one day.
'use strict';
const Astronomy = require('astronomy-engine');
const { SecondsPerDay, generator, randomMoment } = require('./random_moments');

const WindowLead = 0.5;            // seconds before midnight
const Rows = 300;
const HighestEye = 30;             // metres
const DipPerRootMetre = 1.76 / 60; // degrees: the navigator's dip of the sea horizon

const random = generator(20091215);
// The heights of eye from a generator of their own, so that the places and moments stay.
const heightRandom = generator(20270104);
function randomHeight() {
  return +(heightRandom() * HighestEye).toFixed(1);
}

// The true altitude of the centre on the visible horizon: its refracted altitude is minus the dip.
function horizonAltitude(height) {
  const apparent = -DipPerRootMetre * Math.sqrt(height);
  return apparent + Astronomy.InverseRefraction('normal', apparent);
}

function seconds(time, startUt) {
  return time === null || time.ut - startUt >= 1 ? '-'
                                                 : ((time.ut - startUt) * SecondsPerDay - WindowLead).toFixed(1);
}

const lines = [
  '# The Sun at random moments by astronomy-engine 2.1.19 (npm), written by',
  '# tests/precise/reference/make_sun_reference.js: latitude and longitude in degrees, the clock\'s',
  '# offset in hours, its date and seconds from its midnight; azimuth (from north through east),',
  '# true and refracted altitude, apparent declination and local hour angle (westward) in degrees;',
  '# height of eye in metres, the true altitude of the centre on its visible horizon in degrees;',
  '# rise and set: seconds of the date\'s clock when the centre is on it ("-": none that day).',
  ['latitude', 'longitude', 'offset', 'date', 'seconds', 'azimuth', 'altitude', 'refracted',
   'declination', 'hour_angle', 'height', 'horizon', 'rise', 'set'].join('\t'),
];
for (let i = 0; i < Rows; ++i) {
  const { latitude, longitude, offset, date, clock, observer, midnight, time } =
    randomMoment(random, 80);
  const place = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
  const geometric = Astronomy.Horizon(time, observer, place.ra, place.dec);
  const refracted = Astronomy.Horizon(time, observer, place.ra, place.dec, 'normal');
  const hourAngle = Astronomy.HourAngle(Astronomy.Body.Sun, time, observer) * 15;
  const start = new Date(midnight - WindowLead * 1000);
  const startUt = Astronomy.MakeTime(start).ut;
  const height = randomHeight();
  const horizon = horizonAltitude(height);
  const search = (direction) =>
    Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, start, 1, horizon);
  lines.push([latitude, longitude, offset, date, clock, geometric.azimuth.toFixed(5), geometric.altitude.toFixed(5),
              refracted.altitude.toFixed(5), place.dec.toFixed(5), hourAngle.toFixed(5), height,
              horizon.toFixed(6), seconds(search(+1), startUt),
              seconds(search(-1), startUt)].join('\t'));
}
process.stdout.write(lines.join('\n') + '\n');
