// A first visit over a metered link, from a static server that compresses with gzip as most do:
// the service worker keeps what the browser has just fetched for the page and downloads nothing
// itself, the city page comes only when opened, and the visit downloads at most 300 KB in all
// (the browser fetches the manifest's icon again for itself). The city page, once opened, is there
// offline too.
'use strict';

const fs = require('node:fs');
const zlib = require('node:zlib');
const h = require('./harness');

const FirstVisitBytes = 300 * 1000;  // 300 KB, a kilobyte as 1000 bytes
const Compressed = /^(text\/|application\/(manifest\+json|javascript))|svg/;

// The folder served with gzip where the browser takes it; every request and every byte written
// to the sockets (headers and bodies) counted.
async function countingServer(folder) {
  const requests = [];
  const sockets = new Set();
  const server = await h.serveFolder(folder, (request, response, file, type) => {
    requests.push(new URL(request.url, 'http://x').pathname);
    // The worker's own fetch() calls; the browser's loads name what they load (script, image…).
    if (request.headers['sec-fetch-dest'] === 'empty') server.workerRequests.push(requests.at(-1));
    let body = fs.readFileSync(file);
    const headers = { 'Content-Type': type };
    if (Compressed.test(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  server.on('connection', (socket) => sockets.add(socket));
  server.requests = requests;
  server.workerRequests = [];
  server.bytes = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
  return server;
}

function twice(list) { return list.filter((item, i) => list.indexOf(item) !== i); }

async function main() {
  const { pageFolder } = h.testArguments();
  const server = await countingServer(pageFolder);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await h.launch('ru-RU');
  let page = null;
  await h.runChecks([
    ['a first visit downloads nothing twice and at most 300 KB in all', async () => {
      page = await h.openPage(browser, `${origin}/index.html`);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        await document.fonts.ready;
      });
      const bytes = server.bytes();
      console.log(`first visit: ${server.requests.length} requests, ${bytes} bytes with gzip`);
      h.assert.deepEqual(server.workerRequests, [], server.requests.join(' '));
      h.assert.ok(!server.requests.includes('/cities.html'), 'the city page came with the calculator');
      h.assert.ok(bytes <= FirstVisitBytes, `${bytes} bytes`);
    }],
    ['the city page, once opened, opens offline', async () => {
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      const cities = await browser.newPage();
      await cities.goto(`${origin}/cities.html?calculator`);
      await cities.waitForFunction(() => /^мест: \d+$/.test(document.getElementById('found').textContent));
      const citiesBytes = server.bytes();
      console.log(`with the city page: ${citiesBytes} bytes with gzip`);
      await cities.waitForFunction(async () => Boolean(await caches.match('cities.html')));
      await cities.setOfflineMode(true);
      await cities.reload();
      await cities.waitForFunction(() => /^мест: \d+$/.test(document.getElementById('found').textContent));
      h.assert.deepEqual(twice(server.requests.filter((file) => file.endsWith('.html'))), [],
        server.requests.join(' '));
      await cities.close();
    }],
    ['no script error', async () => h.assert.deepEqual(page.errors, [])],
  ]);
  await browser.close();
  server.close();
}

main();
