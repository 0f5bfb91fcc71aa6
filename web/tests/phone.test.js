// On a phone (360 x 740 CSS pixels) every field, button and line is usable without horizontal
// scrolling: text of at least 14 px, touch targets at least 40 px high; tapping and typing
// computes, and the window's menu does what F1 does. Screenshots at desktop and phone sizes go into the folder named by ORTIVO_SCREENS.
'use strict';

const path = require('node:path');
const h = require('./harness');

const Phone = { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const MinimumTextPixels = 14;
const MinimumTargetPixels = 40;
const Moscow = { Text1: '15', Text2: '12', Text3: '2009', Text4: '55', Text7: '45', Text9: 'n', Text5: '37',
  Text8: '37', Text10: 'e', Text6: '3' };

// Every shown element that holds text or takes a touch, with what the checks need of it.
async function shownElements(page) {
  return page.evaluate(() => {
    const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    const all = [...document.querySelectorAll('#client *, #client')].filter(shown);
    return all.map((e) => {
      const rect = e.getBoundingClientRect();
      const ownText = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
      return {
        id: e.id || e.tagName + '.' + e.className, ownText,
        target: e.matches('button, input, a'), fontSize: parseFloat(getComputedStyle(e).fontSize),
        left: rect.left, right: rect.right, height: rect.height,
      };
    });
  });
}

async function checkPhoneLayout(page) {
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  h.assert.ok(width <= Phone.width, `the page is ${width} px wide`);
  for (const e of await shownElements(page)) {
    h.assert.ok(e.left >= 0 && e.right <= Phone.width + 0.5, `${e.id} reaches ${e.left}..${e.right}`);
    if (e.ownText) h.assert.ok(e.fontSize >= MinimumTextPixels, `${e.id}: text of ${e.fontSize} px`);
    if (e.target) h.assert.ok(e.height >= MinimumTargetPixels, `${e.id}: ${e.height} px high`);
  }
}

async function tapAndType(page, fields) {
  for (const [id, text] of Object.entries(fields)) {
    await page.tap('#' + id);
    await h.typeInto(page, id, text);
  }
}

async function main() {
  const { pageFolder } = h.testArguments();
  const screens = process.env.ORTIVO_SCREENS;
  const browser = await h.launch('ru-RU');
  let page = null;
  await h.runChecks([
    ['at start', async () => {
      page = await h.openPage(browser, h.pageUrl(pageFolder), Phone);
      await checkPhoneLayout(page);
    }],
    ['tapped and typed, it computes; with the results', async () => {
      await tapAndType(page, Moscow);
      await page.tap('#Command1');
      h.assert.equal((await h.resultLines(page))[0], 'Восход солнца в 8 час 53 мин');
      await checkPhoneLayout(page);
      if (screens) await page.screenshot({ path: path.join(screens, 'page-phone.png'), fullPage: true });
    }],
    ['a twilight night with the penguins, and the year run', async () => {
      await page.keyboard.press('F1');
      await tapAndType(page, { Text2: '6', Text11: '1' });
      await page.tap('#Command1');
      h.assert.equal(await h.visible(page, 'Image7'), true);
      await checkPhoneLayout(page);
      if (screens) await page.screenshot({ path: path.join(screens, 'page-phone-twilight.png'), fullPage: true });
      // No F1 on a phone: the window's menu clears the results and brings the seagull back.
      h.assert.equal(await h.visible(page, 'Image8'), false);
      await page.tap('#window-menu-button');
      const item = await page.$eval('#window-menu [role=menuitem]', (e) => [e.textContent, e.getBoundingClientRect().height]);
      h.assert.equal(item[0], 'Очистить результатыF1');
      h.assert.ok(item[1] >= MinimumTargetPixels, `the item is ${item[1]} px high`);
      if (screens) await page.screenshot({ path: path.join(screens, 'page-phone-menu.png') });
      await page.tap('#window-menu [role=menuitem]');
      h.assert.equal(await h.visible(page, 'window-menu'), false);
      h.assert.equal(await h.visible(page, 'Image8'), true);
      h.assert.deepEqual((await h.resultLines(page)).filter(Boolean), []);
      await page.tap('#Image8');
      await page.waitForSelector('#year-files:not([hidden])');
      await checkPhoneLayout(page);
    }],
    ['no key is offered where there is no keyboard', async () => {
      h.assert.equal(await page.$eval('.sun-hint', (hint) => getComputedStyle(hint).display), 'none');
    }],
    ['the city page: «В расчет» is a target of 44 px at the least', async () => {
      const cities = await browser.newPage();
      await cities.setViewport(Phone);
      await cities.goto('file://' + path.join(pageFolder, 'cities.html?calculator#Тикси'));
      const target = await cities.$eval('a.calculate', (link) => {
        const box = link.getBoundingClientRect();
        return [box.width, box.height];
      });
      h.assert.ok(target[0] >= 44 && target[1] >= 44, String(target));
      if (screens) await cities.screenshot({ path: path.join(screens, 'cities-phone.png') });
      await cities.close();
    }],
    ['the about box fits', async () => {
      await page.tap('#Image3');
      h.assert.equal(await page.$eval('#spr', (box) => box.open), true);
      const box = await page.$eval('#spr', (b) => { const r = b.getBoundingClientRect(); return [r.left, r.right]; });
      h.assert.ok(box[0] >= 0 && box[1] <= Phone.width, String(box));
      const ok = await page.$eval('#spr button', (b) => b.getBoundingClientRect().height);
      h.assert.ok(ok >= MinimumTargetPixels);
      if (screens) await page.screenshot({ path: path.join(screens, 'page-phone-about.png') });
      await page.tap('#spr button');
    }],
    ['desktop screenshot', async () => {
      if (!screens) return;
      const desktop = await h.openPage(browser, h.pageUrl(pageFolder), { width: 800, height: 560 });
      await h.typeFields(desktop, Moscow);
      await desktop.click('#Command1');
      await desktop.screenshot({ path: path.join(screens, 'page-desktop.png') });
      await desktop.click('#window-menu-button');
      await desktop.screenshot({ path: path.join(screens, 'page-desktop-menu.png') });
      await desktop.close();
    }],
    ['at a desktop\'s size the menu\'s button is the caption\'s icon, and its hint is shown', async () => {
      const desktop = await h.openPage(browser, h.pageUrl(pageFolder), { width: 800, height: 560 });
      const boxes = await desktop.evaluate(() => ['#window-menu-button img', '#caption .caption-icon'].map((selector) => {
        const box = document.querySelector(selector).getBoundingClientRect();
        return [box.left, box.top, box.width, box.height].join();
      }));
      h.assert.equal(boxes[0], boxes[1]);
      h.assert.notEqual(await desktop.$eval('.sun-hint', (hint) => getComputedStyle(hint).display), 'none');
      await desktop.close();
    }],
    ['no script error', async () => h.assert.deepEqual(page.errors, [])],
  ]);
  await browser.close();
}

main();
