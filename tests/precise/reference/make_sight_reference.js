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
const { generator, randomMoment } = require('./random_moments');

const Rows = 300;
const LowestAltitude = -1;  // degrees
const random = generator(36036036);

const lines = [
  '# The Sun\'s computed altitude and azimuth at random places and moments by astronomy-engine',
  '# 2.1.19 (npm), written by tests/precise/reference/make_sight_reference.js: latitude and',
  '# longitude in degrees, the clock\'s offset in hours, its date and seconds from its midnight;',
  '# the geocentric apparent place of date turned to the place\'s horizon without refraction: hc',
  '# (degrees), zn (degrees from north through east) and the declination (degrees).',
  ['latitude', 'longitude', 'offset', 'date', 'seconds', 'hc', 'zn', 'declination'].join('\t'),
];
while (lines.length < Rows + 6) {
  const { latitude, longitude, offset, date, clock, observer, time } = randomMoment(random, 70);
  const j2000 = Astronomy.GeoVector(Astronomy.Body.Sun, time, true);
  const ofDate = Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), j2000);
  const place = Astronomy.EquatorFromVector(ofDate);
  const seen = Astronomy.Horizon(time, observer, place.ra, place.dec);
  if (seen.altitude < LowestAltitude) continue;
  lines.push([latitude, longitude, offset, date, clock, seen.altitude.toFixed(5),
              seen.azimuth.toFixed(5), place.dec.toFixed(5)].join('\t'));
}
process.stdout.write(lines.join('\n') + '\n');
