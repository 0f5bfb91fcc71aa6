// A new build of the page reaches an open tab through a server that lets browsers cache (max-age
// and Last-Modified, as most static servers do): the new worker caches the new files, not the old
// ones of the browser's HTTP cache, and the tab offers to reload into it.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness');

const MaxAge = 3600;
const OfferTimeout = 15000;

// A static server of the folder that lets every answer be cached for an hour and answers a
// conditional request with 304 when the file has not changed.
function serve(folder) {
  return h.serveFolder(folder, (request, response, file, type) => {
    const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
    const headers = {
      'Content-Type': type,
      'Cache-Control': `max-age=${MaxAge}`,
      'Last-Modified': modified.toUTCString(),
    };
    const since = request.headers['if-modified-since'];
    if (since && new Date(since) >= modified) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    response.writeHead(200, headers);
    response.end(fs.readFileSync(file));
  });
}

// The next build: page.js marks the page it builds, and the worker has a new cache name and the
// new file's digest, as a build with any changed file has.
function makeNextBuild(folder) {
  const later = new Date(Date.now() + 60000);
  const script = path.join(folder, 'page.js');
  const digest = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');
  const oldDigest = digest(script);
  fs.appendFileSync(script, "\ndocument.documentElement.dataset.build = 'next';\n");
  fs.utimesSync(script, later, later);
  const worker = path.join(folder, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/'ortivo-[0-9a-f]+'/, "'ortivo-next'")
    .replace(oldDigest, digest(script)));
  fs.utimesSync(worker, later, later);
}

async function main() {
  const { pageFolder } = h.testArguments();
  const folder = h.temporaryFolder('served');
  fs.cpSync(pageFolder, folder, { recursive: true });
  const server = await serve(folder);
  const browser = await h.launch('ru-RU');
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  let page = null;
  await h.runChecks([
    ['the first build is installed and serves the page', async () => {
      page = await h.openPage(browser, url);
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      h.assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), true);
      h.assert.equal(await page.$('#new-build'), null, 'no offer without a new build');
    }],
    ['the open tab offers the new build once it is installed', async () => {
      makeNextBuild(folder);
      // The browser looks for a new worker when the tab is shown again or now and then: at once here.
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await page.waitForSelector('#new-build', { timeout: OfferTimeout });
      const offer = await page.$eval('#new-build', (bar) => ({
        text: bar.querySelector('span').textContent, button: bar.querySelector('button').textContent,
        role: bar.getAttribute('role'),
      }));
      h.assert.deepEqual(offer, { text: 'Готова новая версия страницы.', button: 'Обновить', role: 'status' });
    }],
    ['the reload shows the new build, from the new cache', async () => {
      await Promise.all([page.waitForNavigation(), page.click('#new-build button')]);
      await page.waitForSelector('body[data-ready]');
      h.assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'next',
        'the page runs the new page.js');
      const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const response = await (await caches.open('ortivo-next')).match('page.js');
        return { names, next: response ? (await response.text()).includes("dataset.build = 'next'") : false };
      });
      h.assert.deepEqual(cached, { names: ['ortivo-next'], next: true });
      h.assert.equal(await page.$('#new-build'), null);
      h.assert.deepEqual(page.errors, []);
    }],
  ]);
  await browser.close();
  server.close();
}

main();
