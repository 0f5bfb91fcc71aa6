// The browser page against the native program, in one run: the size of what the page loads
// (gzip -9), the time from opening the page to the first Compute's lines, and the time of a year
// report, in headless Chromium and as `ortivo day` and `ortivo year -o -` processes.
// Usage: node bench/web_bench.js BUILD/web BUILD/app/ortivo
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { performance } = require('node:perf_hooks');
const h = require('../web/tests/harness');

const Rounds = 15;
const Moscow = { Text1: '1', Text2: '1', Text3: '2009', Text4: '55', Text7: '45', Text9: 'N', Text5: '37',
  Text8: '37', Text10: 'E', Text6: '3', Text11: '', Text12: '-6' };
const FieldOrder = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6', 'Text7', 'Text8', 'Text9',
  'Text10', 'Text11', 'Text12'];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function gzipSize(file) { return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length; }

function kilobytes(bytes) { return (bytes / 1024).toFixed(1) + ' KB'; }

function milliseconds(value) { return value.toFixed(1) + ' ms'; }

function timeProcess(program, args) {
  const times = [];
  for (let i = 0; i < Rounds; ++i) {
    const start = performance.now();
    const run = h.runProgram(program, args);
    times.push(performance.now() - start);
    if (run.status !== 0) throw new Error(run.err);
  }
  return median(times);
}

async function main() {
  const { pageFolder, program } = h.testArguments();
  const browser = await h.launch('ru-RU');

  // What the page loads when it opens, file by file.
  const page = await browser.newPage();
  const loaded = new Set();
  page.on('requestfinished', (request) => loaded.add(request.url()));
  await page.goto(h.pageUrl(pageFolder));
  await page.waitForSelector('body[data-ready]');
  await page.evaluate(() => document.fonts.ready);
  let atStart = 0;
  const rows = [];
  for (const url of [...loaded].filter((u) => u.startsWith('file://')).sort()) {
    const size = gzipSize(new URL(url).pathname);
    atStart += size;
    rows.push(`  ${path.relative(pageFolder, new URL(url).pathname).padEnd(40)} ${kilobytes(size)}`);
  }
  const cached = [...fs.readFileSync(path.join(pageFolder, 'sw.js'), 'utf8')
    .matchAll(/\['([^']+)', '[0-9a-f]{64}'\]/g)].map((entry) => entry[1]);
  const offline = cached.reduce((sum, file) => sum + gzipSize(path.join(pageFolder, file)), 0);
  console.log('What the page loads (gzip -9):');
  console.log(rows.join('\n'));
  console.log(`  at start: ${kilobytes(atStart)} in ${rows.length} files; kept offline: ${kilobytes(offline)}`);

  // From opening the page to the lines of the first Compute; the azimuth grid is summed on the way.
  const firstCompute = [];
  const gridSums = [];
  for (let i = 0; i < Rounds; ++i) {
    const fresh = await browser.newPage();
    const start = performance.now();
    await fresh.goto(h.pageUrl(pageFolder));
    await fresh.waitForSelector('body[data-ready]');
    await fresh.evaluate((fields) => {
      for (const [id, text] of Object.entries(fields)) document.getElementById(id).value = text;
      document.getElementById('Command1').click();
    }, Moscow);
    await fresh.waitForFunction(() => document.getElementById('Label1').textContent !== '');
    firstCompute.push(performance.now() - start);
    await fresh.close();
  }
  // The first Compute of a fresh core sums the azimuth grid; the second finds it summed.
  const coreComputes = await page.evaluate(async (fields, order, rounds) => {
    const texts = order.map((id) => fields[id]);
    const first = [];
    const second = [];
    for (let i = 0; i < rounds; ++i) {
      const core = await createOrtivo();
      let t0 = performance.now();
      core.compute(texts, ',');
      first.push(performance.now() - t0);
      t0 = performance.now();
      core.compute(texts, ',');
      second.push(performance.now() - t0);
    }
    return { first, second };
  }, Moscow, FieldOrder, Rounds);
  gridSums.push(...coreComputes.first.map((t, i) => t - coreComputes.second[i]));
  const nativeDay = timeProcess(program, ['day', ...h.dayOptions({ ...Moscow, Text9: 'n', Text10: 'e' })]);

  // The year report: the seagull's run in the page (the core's call and the page's bytes), against
  // the native program writing the same page.
  const yearTimes = await page.evaluate(async (fields, order, rounds) => {
    const core = await createOrtivo();
    const texts = order.map((id) => fields[id]);
    const times = [];
    for (let i = 0; i < rounds; ++i) {
      const t0 = performance.now();
      core.yearReport(texts, ',');
      times.push(performance.now() - t0);
    }
    return times;
  }, Moscow, FieldOrder, Rounds);
  const nativeYear = timeProcess(program, ['year', ...h.dayOptions({ ...Moscow, Text9: 'n', Text10: 'e' }), '-o', '-']);

  console.log('Times (median of ' + Rounds + '):');
  console.log(`  page opened to the first Compute's lines  ${milliseconds(median(firstCompute))}`);
  console.log(`  a Compute in the page, the core's call     ${milliseconds(median(coreComputes.second))}`);
  console.log(`  summing the azimuth grid (first Compute)  ${milliseconds(median(gridSums))}`);
  console.log(`  ortivo day, the whole process             ${milliseconds(nativeDay)}`);
  console.log(`  year report in the page (365 days)        ${milliseconds(median(yearTimes))}`);
  console.log(`  ortivo year -o -, the whole process       ${milliseconds(nativeYear)}`);
  await browser.close();
}

main();
