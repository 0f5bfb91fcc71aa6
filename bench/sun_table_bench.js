// The watch's table against astronomy-engine, both as whole processes: `ortivo sun --from --to
// --step` as CSV for a day of Moscow at 1 min (1,440 rows) and at 1 s (86,400 rows), and node
// computing the same rows with astronomy-engine and writing them as CSV: the Sun's apparent place
// of date, its true and refracted horizontal place, the Greenwich and local hour angles, the
// equation of time and the semi-diameter. Fails when the program takes more than a fifth of
// astronomy-engine's process.
// Usage: NODE_PATH=BUILD/tests/precise/reference/node_modules node bench/sun_table_bench.js BUILD/app/ortivo
'use strict';

const { spawnSync } = require('node:child_process');
const os = require('node:os');
const { performance } = require('node:perf_hooks');

const Rounds = 9;
const MostShareOfReference = 1 / 5;
const Moscow = { latitude: 55.75, longitude: 37 + 37 / 60, zone: 3, lat: '55:45N', lon: '37:37E' };
const Tables = [{ step: '1m', seconds: 60, rows: 1440 }, { step: '1s', seconds: 1, rows: 86400 }];
const DayStart = Date.UTC(2009, 11, 15) - Moscow.zone * 3600 * 1000;  // 15.12.2009 00:00 UTC+3

// The rows by astronomy-engine, written to standard output (the child process).
function writeReferenceRows(stepSeconds, rows) {
  const Astronomy = require('astronomy-engine');
  const observer = new Astronomy.Observer(Moscow.latitude, Moscow.longitude, 0);
  const lines = ['clock,utc,bearing,apparent_altitude,true_altitude,declination,greenwich_hour_angle,local_hour_angle,equation_of_time,semidiameter'];
  for (let i = 0; i < rows; ++i) {
    const date = new Date(DayStart + i * stepSeconds * 1000);
    const time = Astronomy.MakeTime(date);
    const sun = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
    const geometric = Astronomy.Horizon(time, observer, sun.ra, sun.dec);
    const refracted = Astronomy.Horizon(time, observer, sun.ra, sun.dec, 'normal');
    const greenwich = (((Astronomy.SiderealTime(time) - sun.ra) * 15) % 360 + 360) % 360;
    const local = (greenwich + Moscow.longitude) % 360;
    const meanHourAngle = ((time.ut % 1) + 1) % 1 * 360 - 180;
    const equation = ((greenwich - meanHourAngle + 540) % 360 - 180) * 4;
    const semiDiameter = 959.63 / 60 / sun.dist;
    lines.push([date.toISOString(), date.toISOString(), geometric.azimuth.toFixed(4),
                refracted.altitude.toFixed(4), geometric.altitude.toFixed(4), sun.dec.toFixed(4),
                greenwich.toFixed(4), local.toFixed(4), equation.toFixed(2),
                semiDiameter.toFixed(1)].join(','));
  }
  process.stdout.write(lines.join('\r\n') + '\r\n');
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The median wall time of a whole process, which must write `rows` rows after its header.
function timeProcess(command, args, rows) {
  const times = [];
  for (let i = 0; i < Rounds; ++i) {
    const t0 = performance.now();
    const run = spawnSync(command, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
    times.push(performance.now() - t0);
    if (run.status !== 0) throw new Error(`${command} failed: ${run.stderr}`);
    if (run.stdout.split('\r\n').length !== rows + 2) throw new Error(`${command}: not ${rows} rows`);
  }
  return median(times);
}

function main() {
  if (process.argv[2] === '--reference') {
    writeReferenceRows(Number(process.argv[3]), Number(process.argv[4]));
    return;
  }
  const program = process.argv[2];
  if (!program) throw new Error('usage: sun_table_bench.js BUILD/app/ortivo');
  const ms = (value) => value.toFixed(1).padStart(8) + ' ms';
  const load = os.loadavg().map((value) => value.toFixed(2)).join(' ');
  console.log(`The watch's table, a day of Moscow (15.12.2009), whole processes, median of ${Rounds}` +
              ` (load average ${load} on ${os.cpus().length} cores):`);
  const missed = [];
  for (const table of Tables) {
    const reference = timeProcess(process.execPath,
                                  [__filename, '--reference', String(table.seconds), String(table.rows)],
                                  table.rows);
    const ortivo = timeProcess(program, ['sun', '--date', '15.12.2009', '--from', '00:00', '--to',
                                         table.seconds === 1 ? '23:59:59' : '23:59', '--step',
                                         table.step, '--lat', Moscow.lat, '--lon', Moscow.lon,
                                         '--zone', String(Moscow.zone)],
                               table.rows);
    const share = ortivo / reference;
    const rows = String(table.rows).padStart(6);
    console.log(`  ${rows} rows: astronomy-engine in node ${ms(reference)}, ortivo sun ${ms(ortivo)}` +
                `  (${share.toFixed(3)} of it; goal at most ${MostShareOfReference})`);
    if (share > MostShareOfReference) missed.push(`${table.rows} rows take ${share.toFixed(3)} of astronomy-engine's process`);
  }
  for (const line of missed) console.log(`MISSED: ${line}, more than ${MostShareOfReference}`);
  process.exit(missed.length > 0 ? 1 : 0);
}

main();
