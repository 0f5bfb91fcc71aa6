// The seagull's page, saved by the browser, holds the bytes of `ortivo year -o -` and has the name
// of the report file the program writes; the CSV, the calendar and the SVG chart beside it are the
// command line's. After the run: the completion text, the greeting, then no status line.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness');

const Places = [
  ['Moscow from 1 January', { Text1: '1', Text2: '1', Text3: '2009', Text4: '55', Text7: '45', Text9: 'n',
    Text5: '37', Text8: '37', Text10: 'e', Text6: '3' }],
  ['Murmansk from 15 March, summer time switching', { Text1: '15', Text2: '3', Text3: '2009', Text4: '68',
    Text7: '58', Text9: 'n', Text5: '33', Text8: '5', Text10: 'e', Text6: '3' }],
  ['Sydney from 1 October, civil -7', { Text1: '1', Text2: '10', Text3: '2010', Text4: '33', Text7: '52',
    Text9: 's', Text5: '151', Text8: '12', Text10: 'e', Text6: '10', Text12: '-7' }],
  ['Far west, minutes left empty, a leap year', { Text1: '28', Text2: '2', Text3: '2008', Text4: '10', Text7: '',
    Text9: 'n', Text5: '179', Text8: '', Text10: 'w', Text6: '-12' }],
  ['The last day of the year with summer time', { Text1: '31', Text2: '12', Text3: '2009', Text4: '0', Text7: '1',
    Text9: 's', Text5: '0', Text8: '0', Text10: 'e', Text6: '0', Text11: '1' }],
  // The last Sunday of October 2009 is the 25th: winter time from then on, in every file.
  ['Moscow from 1 October 2009 with summer time', { Text1: '1', Text2: '10', Text3: '2009', Text4: '55',
    Text7: '45', Text9: 'n', Text5: '37', Text8: '37', Text10: 'e', Text6: '3', Text11: '1' },
  { page: '<tr><td><h3>15.12.2009</td><td><h3>8 ч 53 м </td>', csv: '2009-12-15,ordinary,3,08:53,',
    ics: 'DTSTART:20091215T055300Z' }],
];
const Empty = { Text1: '', Text2: '', Text3: '', Text4: '', Text7: '', Text9: '', Text5: '', Text8: '',
  Text10: '', Text6: '', Text11: '', Text12: '-6' };
const DownloadTimeout = 10000;

async function waitForFile(folder, name) {
  const file = path.join(folder, name);
  const deadline = Date.now() + DownloadTimeout;
  while (Date.now() < deadline) {
    if (fs.existsSync(file)) return fs.readFileSync(file);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`no download ${name} in ${folder}: ${fs.readdirSync(folder)}`);
}

// The report file the program itself writes into a fresh home folder: its name and bytes.
function nativeReport(program, options, lang) {
  const home = h.temporaryFolder('home');
  const written = h.runProgram(program, ['year', ...options], lang, { HOME: home });
  h.assert.equal(written.status, 0, written.err);
  const names = fs.readdirSync(path.join(home, 'Ortivo'));
  h.assert.equal(names.length, 1, String(names));
  return { name: names[0], bytes: fs.readFileSync(path.join(home, 'Ortivo', names[0])) };
}

async function main() {
  const { pageFolder, program } = h.testArguments();
  const checks = [];
  // fa-IR: the browser's decimal separator «٫» is no ASCII character; the page and the report's
  // file name take a point.
  for (const lang of ['ru-RU', 'en-US', 'fa-IR']) {
    let browser = null;
    let page = null;
    let downloads = null;
    checks.push([`start the page (${lang})`, async () => {
      browser = await h.launch(lang);
      page = await h.openPage(browser, h.pageUrl(pageFolder));
      downloads = h.temporaryFolder('downloads');
      const session = await browser.target().createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    }]);
    for (const [name, fields, holds] of Places) {
      checks.push([`${name} (${lang})`, async () => {
        const all = { ...Empty, ...fields };
        await page.keyboard.press('F1');  // the active seagull back
        await h.typeFields(page, all);
        await page.click('#Image8');
        const options = h.dayOptions(all);
        const report = nativeReport(program, options, lang);
        const saved = await waitForFile(downloads, report.name);
        const page_ = h.runProgram(program, ['year', ...options, '-o', '-'], lang);
        h.assert.equal(page_.status, 0, page_.err);
        h.assert.ok(saved.equals(page_.out), `the saved page differs from ortivo year -o - (${saved.length} and ${page_.out.length} bytes)`);
        h.assert.ok(saved.equals(report.bytes), 'the saved page differs from the report file');
        if (holds) {
          const text = new TextDecoder('windows-1251').decode(saved);
          h.assert.ok(text.includes(holds.page), `the page lacks ${holds.page}`);
        }
        for (const [format, extension] of [['csv', '.csv'], ['ics', '.ics'], ['svg', '.svg']]) {
          const href = await page.$eval(`#year-files a[download$="${extension}"]`, (link) => link.href);
          const offered = Buffer.from(await page.evaluate(async (url) => {
            const response = await fetch(url);
            return Array.from(new Uint8Array(await response.arrayBuffer()));
          }, href));
          // Machine formats are the same bytes in every locale: the program's in the C locale.
          const native = h.runProgram(program, ['year', ...options, '--format', format], 'C');
          h.assert.equal(native.status, 0, native.err);
          // The calendar's stamp is the time of each run; everything else is the same bytes.
          const unstamped = (bytes) => format === 'ics'
            ? bytes.toString('latin1').replace(/\r\nDTSTAMP:\d{8}T\d{6}Z/g, '') : bytes.toString('latin1');
          h.assert.equal(unstamped(offered), unstamped(native.out), `the ${format} differs from ortivo year --format ${format}`);
          if (holds && holds[format]) {
            h.assert.ok(offered.toString('utf8').includes(holds[format]), `the ${format} lacks ${holds[format]}`);
          }
        }
      }]);
    }
    checks.push([`completion text, greeting, then nothing (${lang})`, async () => {
      const status = '#Label38';
      await page.keyboard.press('F1');
      await h.typeFields(page, { ...Empty, ...Places[0][1] });
      await page.click('#Image8');
      h.assert.equal(await page.$eval(status, (line) => line.textContent),
        'Расчеты закончены и произведена их запись в файл! ');
      h.assert.ok(await h.visible(page, 'Label38'));
      await page.waitForFunction((id) => document.querySelector(id).textContent === 'Желаю удачи!', { timeout: 3000 }, status);
      await page.waitForFunction((id) => document.querySelector(id).hidden, { timeout: 3000 }, status);
    }]);
    checks.push([`the files of a replaced report are let go (${lang})`, async () => {
      const offered = () => page.$$eval('#year-files a', (links) => links.map((link) => link.href));
      const readable = (urls) => page.evaluate((all) => Promise.all(all.map((url) => fetch(url)
        .then((response) => response.ok, () => false))), urls);
      await page.keyboard.press('F1');
      await h.typeFields(page, { ...Empty, ...Places[0][1] });
      await page.click('#Image8');
      const first = await offered();
      h.assert.equal(first.length, 4);
      h.assert.deepEqual(await readable(first), [true, true, true, true]);
      await page.keyboard.press('F1');
      await h.typeFields(page, { ...Empty, ...Places[2][1] });
      await page.click('#Image8');
      const second = await offered();
      h.assert.equal(second.length, 4);
      h.assert.deepEqual(await readable(first), [false, false, false, false],
        'the object URLs of the report replaced are revoked');
      h.assert.deepEqual(await readable(second), [true, true, true, true]);
    }]);
    checks.push([`the four files, each whole with its format, within the window (${lang})`, async () => {
      const files = await page.$$eval('#year-files a', (links) => {
        const window = document.getElementById('Form1').getBoundingClientRect();
        return links.map((link) => {
          const box = link.getBoundingClientRect();
          return [link.textContent, box.left >= window.left && box.right <= window.right];
        });
      });
      const name = await page.$eval('#year-files a', (link) => link.download.replace(/\.html$/, ''));
      h.assert.deepEqual(files, [[`${name}.html (страница)`, true], [`${name}.csv (таблица)`, true],
        [`${name}.ics (календарь)`, true], [`${name}.svg (диаграмма)`, true]]);
    }]);
    checks.push([`a refused run writes nothing (${lang})`, async () => {
      const before = fs.readdirSync(downloads).length;
      await page.keyboard.press('F1');
      await h.typeFields(page, { ...Empty, ...Places[0][1], Text1: '30', Text2: '2' });
      await page.click('#Image8');
      h.assert.equal(await page.$eval('#Label1', (line) => line.textContent), 'В феврале не более 29 дней!');
      await new Promise((resolve) => setTimeout(resolve, 300));
      h.assert.equal(fs.readdirSync(downloads).length, before);
    }]);
    checks.push([`no script error (${lang})`, async () => {
      h.assert.deepEqual(page.errors, []);
      await browser.close();
    }]);
  }
  await h.runChecks(checks);
}

main();
