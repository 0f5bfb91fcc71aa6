// The precise year against astronomy-engine, in one run: the whole `ortivo year --precise --format
// csv` process for a year of Moscow against astronomy-engine's in-process time for the same events
// of the same days (rising, setting, transit, the begin and end of the three twilights, the
// declination and azimuth at rising), and a year at 89 deg 59' N, where the Sun stays down or up
// for months, against the Moscow year. Fails when the program takes more than a fifth of
// astronomy-engine's time, or the polar year more than twice the Moscow year.
// Usage: NODE_PATH=BUILD/tests/precise/reference/node_modules node bench/precise_year_bench.js BUILD/app/ortivo
'use strict';

const { spawnSync } = require('node:child_process');
const { performance } = require('node:perf_hooks');
const Astronomy = require('astronomy-engine');

const Rounds = 15;
const MostShareOfReference = 1 / 5;
const MostPolarRatio = 2;
const Year = 2009;
const Moscow = { latitude: 55.75, longitude: 37 + 37 / 60, zone: 3, lat: '55:45N', lon: '37:37E' };
const Polar = { latitude: 89 + 59 / 60, longitude: 37 + 37 / 60, zone: 3, lat: '89:59N', lon: '37:37E' };
const RisingAltitude = -50 / 60;  // degrees: the centre at 34' refraction plus 16' semi-diameter
const TwilightAltitudes = [-6, -12, -18];
const SecondsPerDay = 86400;
const WindowLead = 0.5;  // seconds before the clock's midnight, as the precise day searches

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The precise day's events by astronomy-engine for every day of the year, searched from the
// clock's midnight within one day, as tests/precise/reference/make_reference.js does.
function referenceYear(place) {
  const observer = new Astronomy.Observer(place.latitude, place.longitude, 0);
  let events = 0;
  for (let day = 0; day < 365; ++day) {
    const start = new Date(Date.UTC(Year, 0, 1 + day) - (place.zone * 3600 + WindowLead) * 1000);
    const search = (direction, altitude) =>
      Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, start, 1, altitude);
    const rise = search(+1, RisingAltitude);
    search(-1, RisingAltitude);
    Astronomy.SearchHourAngle(Astronomy.Body.Sun, observer, 0, start, +1);
    for (const altitude of TwilightAltitudes) {
      if (search(+1, altitude)) ++events;
      if (search(-1, altitude)) ++events;
    }
    if (rise) {
      const sun = Astronomy.Equator(Astronomy.Body.Sun, rise, observer, true, true);
      Astronomy.Horizon(rise, observer, sun.ra, sun.dec);
      ++events;
    }
  }
  return events;
}

function timeReference(place) {
  referenceYear(place);  // compiled once before timing
  const times = [];
  for (let i = 0; i < Rounds; ++i) {
    const t0 = performance.now();
    referenceYear(place);
    times.push(performance.now() - t0);
  }
  return median(times);
}

function timeProgram(program, place) {
  const args = ['year', '--date', `1.1.${Year}`, '--lat', place.lat, '--lon', place.lon, '--zone',
    String(place.zone), '--format', 'csv', '--precise'];
  const times = [];
  for (let i = 0; i < Rounds; ++i) {
    const t0 = performance.now();
    const run = spawnSync(program, args, { encoding: 'utf8', maxBuffer: 1 << 24 });
    times.push(performance.now() - t0);
    if (run.status !== 0) throw new Error(`ortivo year failed: ${run.stderr}`);
    if (run.stdout.split('\r\n').length < 366) throw new Error('ortivo year: not a whole year');
  }
  return median(times);
}

function main() {
  const program = process.argv[2];
  if (!program) throw new Error('usage: precise_year_bench.js BUILD/app/ortivo');
  const reference = timeReference(Moscow);
  const moscow = timeProgram(program, Moscow);
  const polar = timeProgram(program, Polar);
  const share = moscow / reference;
  const polarRatio = polar / moscow;
  const ms = (value) => value.toFixed(1).padStart(8) + ' ms';
  console.log(`A precise year (${Year}), median of ${Rounds}:`);
  console.log(`  astronomy-engine in process, Moscow             ${ms(reference)}`);
  console.log(`  ortivo year --precise --format csv, Moscow      ${ms(moscow)}  (${share.toFixed(3)} of it)`);
  console.log(`  ortivo year --precise --format csv, 89°59′N     ${ms(polar)}  (${polarRatio.toFixed(2)} × Moscow)`);
  let failed = false;
  if (share > MostShareOfReference) {
    console.error(`the precise year takes ${share.toFixed(3)} of astronomy-engine's time, more than ${MostShareOfReference}`);
    failed = true;
  }
  if (polarRatio > MostPolarRatio) {
    console.error(`the polar year takes ${polarRatio.toFixed(2)} times the Moscow year, more than ${MostPolarRatio}`);
    failed = true;
  }
  process.exit(failed ? 1 : 0);
}

main();
