// What the page's tests share: Debian's Chromium started fresh, the page opened and typed into
// from the keyboard, its lines read back, and the native program run on the same input.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const Chromium = process.env.ORTIVO_CHROMIUM || '/usr/bin/chromium';
const ReadyTimeout = 20000;

// The test's arguments: the folder of the built page and the native program.
function testArguments() {
  const [pageFolder, program] = process.argv.slice(2);
  assert.ok(pageFolder && fs.existsSync(path.join(pageFolder, 'index.html')),
    `no page in ${pageFolder}: run make web first`);
  assert.ok(program && fs.existsSync(program), `no program at ${program}`);
  return { pageFolder: path.resolve(pageFolder), program: path.resolve(program) };
}

function temporaryFolder(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `ortivo-${name}-`));
}

// A fresh profile each time; the sandbox is left out only where it cannot run, as root. The
// headless browser takes its locale from no setting of the system: each page is given it.
async function launch(lang = 'ru-RU') {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${temporaryFolder('profile')}`,
    `--lang=${lang}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: Chromium, headless: true, args, env: { ...process.env, LANG: localeOf(lang) },
  });
  browser.lang = lang;
  return browser;
}

function localeOf(lang) { return lang.replace('-', '_') + '.UTF-8'; }  // C: C.UTF-8

async function openPage(browser, url, viewport = { width: 800, height: 600 }) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  page.warnings = [];  // the message boxes typing opened, in order
  await page.setViewport(viewport);
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', { locale: browser.lang });
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: ReadyTimeout });
  return page;
}

function pageUrl(pageFolder) { return 'file://' + path.join(pageFolder, 'index.html'); }

// Empties a field from the keyboard and types the text into it, key by key; a warning's message
// box is closed with Enter, as a user would, and the focus goes back to the field.
async function typeInto(page, id, text) {
  await page.focus('#' + id);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  for (const character of text) {
    await page.keyboard.type(character);
    const warning = await messageBoxText(page);
    if (warning !== null) {
      page.warnings.push(warning);
      await page.keyboard.press('Enter');
      await page.waitForFunction((field) => document.activeElement.id === field, {}, id);
    }
  }
}

// The twelve fields by object name; a name left out keeps its start text.
async function typeFields(page, fields) {
  for (const [id, text] of Object.entries(fields)) await typeInto(page, id, text);
}

async function resultLines(page) {
  return page.$$eval('#results p', (lines) => lines.map((line) => line.textContent));
}

async function messageBoxText(page) {
  return page.$eval('#message-box', (box) => (box.open ? box.querySelector('.box-text').textContent : null));
}

async function closeMessageBox(page) {
  await page.$eval('#message-box', (box) => box.open && box.querySelector('button').click());
}

async function visible(page, id) {
  return page.$eval('#' + id, (element) => !element.hidden);
}

// The native program with the locale of the page's browser.
function runProgram(program, args, lang = 'ru-RU', extraEnv = {}) {
  const result = spawnSync(program, args, {
    env: { ...process.env, LANG: localeOf(lang), LC_ALL: localeOf(lang), ...extraEnv },
    encoding: 'buffer',
  });
  return { status: result.status, out: result.stdout, err: result.stderr.toString('utf8') };
}

// The command line's options for the texts of the twelve fields (an empty text: the option left
// out, or that part of it).
function dayOptions(f) {
  const options = [];
  // Every field as an option, an empty one as an empty value: a left-out --date is today on the
  // command line, a left-out --lat a usage error, where the window refuses an empty field.
  options.push('--date', `${f.Text1}.${f.Text2}.${f.Text3}`);
  options.push('--lat', f.Text4 || f.Text9 ? f.Text4 + (f.Text7 ? ':' + f.Text7 : '') + f.Text9.toUpperCase() : '');
  options.push('--lon', f.Text5 || f.Text10 ? f.Text5 + (f.Text8 ? ':' + f.Text8 : '') + f.Text10.toUpperCase() : '');
  options.push('--zone', f.Text6);
  if (f.Text11) options.push('--summer');
  if (f.Text12 && f.Text12 !== '-6') options.push('--civil', f.Text12);
  return options;
}

// A fixed sequence of numbers, so that a failing random case comes back on the next run.
function randomSequence(seed) {
  let state = BigInt(seed);
  return (below) => {
    state = (state * 6364136223846793005n + 1442695040888963407n) & 0xFFFFFFFFFFFFFFFFn;
    return Number((state >> 33n) % BigInt(below));
  };
}

// Runs the named checks in order and reports each; the process fails when one does.
async function runChecks(checks) {
  let failed = 0;
  for (const [name, check] of checks) {
    try {
      await check();
      console.log(`ok ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAILED ${name}\n${error.stack || error}`);
    }
  }
  if (failed) {
    console.log(`${failed} of ${checks.length} checks failed`);
    process.exitCode = 1;
  }
}

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.svg': 'image/svg+xml', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json',
};

function plainAnswer(request, response, file, type) {
  response.writeHead(200, { 'Content-Type': type });
  response.end(fs.readFileSync(file));
}

// A static server of the page's folder on a free port of the loopback interface: answer writes the
// response for a file found (by default the file as it is), anything else is 404.
function serveFolder(folder, answer = plainAnswer) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    answer(request, response, file, Types[path.extname(file)] || 'application/octet-stream');
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = {
  assert, closeMessageBox, dayOptions, launch, messageBoxText, openPage, pageUrl, randomSequence,
  resultLines, runChecks, runProgram, serveFolder, temporaryFolder, testArguments, typeFields, typeInto,
  visible,
};
