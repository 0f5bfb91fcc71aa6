// Writes the reference altitudes and azimuths of the sight reduction (`ortivo sight`), computed by
// astronomy-engine, to standard output:
//   node make_sight_reference.js > tests/data/precise/astronomy_engine_sights.tsv
// Random places up to 70 degrees either side and random moments of 1950..2049 (a fixed seed, so
// the file is the same on every run), each on the clock of its longitude's zone; for each, the
// Sun's geocentric apparent place of date (light time and aberration) turned to the place's
// horizon without refraction: the navigator's computed altitude Hc and true azimuth Zn, as the
// almanac's Greenwich hour angle and declination give them; and the geocentric declination.
// Rows where the Sun is below -1 degree are left out: no sight is taken there.
'use strict';
const Astronomy = require('astronomy-engine');

const SecondsPerDay = 86400;
const Rows = 300;
const LowestAltitude = -1;  // degrees

// A linear congruential generator (Numerical Recipes' constants): the same numbers everywhere.
let state = 36036036;
function random() {
  state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
  return state / 4294967296;
}

const lines = [
  '# The Sun\'s computed altitude and azimuth at random places and moments by astronomy-engine',
  '# 2.1.19 (npm), written by tests/precise/reference/make_sight_reference.js: latitude and',
  '# longitude in degrees, the clock\'s offset in hours, its date and seconds from its midnight;',
  '# the geocentric apparent place of date turned to the place\'s horizon without refraction: hc',
  '# (degrees), zn (degrees from north through east) and the declination (degrees).',
  ['latitude', 'longitude', 'offset', 'date', 'seconds', 'hc', 'zn', 'declination'].join('\t'),
];
while (lines.length < Rows + 6) {
  const latitude = +(random() * 140 - 70).toFixed(4);
  const longitude = +(random() * 360 - 180).toFixed(4);
  const offset = Math.round(longitude / 15);
  const year = 1950 + Math.floor(random() * 100);
  const month = 1 + Math.floor(random() * 12);
  const day = 1 + Math.floor(random() * 28);
  const clock = Math.floor(random() * SecondsPerDay);
  const observer = new Astronomy.Observer(latitude, longitude, 0);
  const midnight = Date.UTC(year, month - 1, day) - offset * 3600 * 1000;
  const time = Astronomy.MakeTime(new Date(midnight + clock * 1000));
  const j2000 = Astronomy.GeoVector(Astronomy.Body.Sun, time, true);
  const ofDate = Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), j2000);
  const place = Astronomy.EquatorFromVector(ofDate);
  const seen = Astronomy.Horizon(time, observer, place.ra, place.dec);
  if (seen.altitude < LowestAltitude) continue;
  lines.push([latitude, longitude, offset,
              `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`, clock,
              seen.altitude.toFixed(5), seen.azimuth.toFixed(5), place.dec.toFixed(5)].join('\t'));
}
process.stdout.write(lines.join('\n') + '\n');
