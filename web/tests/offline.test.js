// The page opened by a double click (file://) computes; served by a static web server it installs
// its service worker and manifest, and reloads and computes with the server gone and the network
// off.
'use strict';

const h = require('./harness');

const Moscow = { Text1: '15', Text2: '12', Text3: '2009', Text4: '55', Text7: '45', Text9: 'n', Text5: '37',
  Text8: '37', Text10: 'e', Text6: '3' };

async function computes(page) {
  await h.typeFields(page, Moscow);
  await page.click('#Command1');
  return (await h.resultLines(page))[0];
}

async function main() {
  const { pageFolder } = h.testArguments();
  const browser = await h.launch('ru-RU');
  let server = null;
  let page = null;
  await h.runChecks([
    ['opened from file:// it computes', async () => {
      const local = await h.openPage(browser, h.pageUrl(pageFolder));
      h.assert.equal(await computes(local), 'Восход солнца в 8 час 53 мин');
      h.assert.deepEqual(local.errors, []);
      await local.close();
    }],
    ['served, it installs a service worker and names its manifest', async () => {
      server = await h.serveFolder(pageFolder);
      const url = `http://127.0.0.1:${server.address().port}/index.html`;
      page = await h.openPage(browser, url);
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      h.assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), true);
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel=manifest]');
        return (await fetch(link.href)).json();
      });
      h.assert.equal(manifest.start_url, 'index.html');
      h.assert.equal(manifest.display, 'standalone');
      h.assert.ok(manifest.icons.length > 0);
    }],
    ['with the server gone and the network off it reloads and computes', async () => {
      await new Promise((resolve) => server.close(resolve));
      await page.setOfflineMode(true);
      await page.reload();
      await page.waitForSelector('body[data-ready]', { timeout: 10000 });
      h.assert.equal(await computes(page), 'Восход солнца в 8 час 53 мин');
      const fontsLoaded = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts].filter((font) => font.status === 'loaded').length;
      });
      h.assert.ok(fontsLoaded >= 2, `${fontsLoaded} fonts loaded offline`);
      const picture = await page.$eval('#Image1 ', (image) => image.complete && image.naturalWidth > 0);
      h.assert.equal(picture, true);
      h.assert.deepEqual(page.errors, []);
    }],
  ]);
  await browser.close();
}

main();
