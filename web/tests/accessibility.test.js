// The page for a screen reader: each field has the window's accessible name, the buttons and
// pictures are named like the window's, the results are a live region, refusals and warnings are
// alerts; axe-core finds no violation at desktop and phone sizes, with results, a warning and the
// about box shown.
'use strict';

const h = require('./harness');

const Desktop = { width: 800, height: 600 };
const Phone = { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

const FieldNames = {
  Text1: 'Дата: день', Text2: 'Дата: месяц', Text3: 'Дата: год',
  Text4: 'Широта: градусы', Text7: 'Широта: минуты', Text9: 'Широта: N или S',
  Text5: 'Долгота: градусы', Text8: 'Долгота: минуты', Text10: 'Долгота: E или W',
  Text6: 'Поправки: № пояса', Text11: 'Поправки: летнее время', Text12: 'Поправки: сумерки',
};
const ButtonNames = {
  Command1: 'Вычислить',
  Image8: 'Расчет данных до конца года с записью в файл',
  Image3: 'Справка "О программе"',
  Image4: 'Сход с борта',
};
const Moscow = { Text1: '15', Text2: '12', Text3: '2009', Text4: '55', Text7: '45', Text9: 'n', Text5: '37',
  Text8: '37', Text10: 'e', Text6: '3' };

async function axeViolations(page) {
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  // Also the check, off by default, that a control's name holds the words it shows.
  const result = await page.evaluate(async () => window.axe.run(document,
    { rules: { 'label-content-name-mismatch': { enabled: true } } }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// The name and role the browser's accessibility tree gives an element.
async function accessible(page, id) {
  const element = await page.$('#' + id);
  const node = await page.accessibility.snapshot({ root: element, interestingOnly: false });
  return { name: node.name, role: node.role, disabled: Boolean(node.disabled) };
}

async function main() {
  const { pageFolder } = h.testArguments();
  const browser = await h.launch('ru-RU');
  const checks = [];
  for (const [size, viewport] of [['desktop', Desktop], ['phone', Phone]]) {
    let page = null;
    checks.push([`axe-core at start (${size})`, async () => {
      page = await h.openPage(browser, h.pageUrl(pageFolder), viewport);
      h.assert.deepEqual(await axeViolations(page), []);
    }]);
    checks.push([`axe-core with results (${size})`, async () => {
      await h.typeFields(page, Moscow);
      await page.click('#Command1');
      h.assert.deepEqual(await axeViolations(page), []);
    }]);
    checks.push([`axe-core with a warning shown (${size})`, async () => {
      await h.typeInto(page, 'Text1', '');
      await page.keyboard.type('35');
      h.assert.notEqual(await h.messageBoxText(page), null);
      h.assert.deepEqual(await axeViolations(page), []);
      await page.keyboard.press('Enter');
    }]);
    checks.push([`axe-core with the about box shown (${size})`, async () => {
      await page.focus('#Image3');
      await page.keyboard.press('Enter');
      h.assert.equal(await page.$eval('#spr', (box) => box.open), true);
      h.assert.deepEqual(await axeViolations(page), []);
      await page.click('#spr button');
    }]);
  }
  let page = null;
  checks.push(['the fields carry the window\'s accessible names', async () => {
    page = await h.openPage(browser, h.pageUrl(pageFolder));
    for (const [id, name] of Object.entries(FieldNames)) {
      h.assert.deepEqual(await accessible(page, id), { name, role: 'textbox', disabled: false }, id);
    }
  }]);
  checks.push(['the buttons are named like the window\'s; the inactive seagull says it cannot be pressed', async () => {
    for (const [id, name] of Object.entries(ButtonNames)) {
      h.assert.deepEqual(await accessible(page, id), { name, role: 'button', disabled: false }, id);
    }
    await h.typeFields(page, Moscow);
    await page.click('#Command1');  // an ordinary day hides both seagulls; a twilight night shows the inactive one
    await h.typeFields(page, { Text2: '6', Text11: '1' });
    await page.click('#Command1');
    h.assert.deepEqual(await accessible(page, 'Image9'),
      { name: ButtonNames.Image8, role: 'button', disabled: true });
    // The link to the city page has the window's name, and its tool tip for a description.
    h.assert.deepEqual(await accessible(page, 'coordinates-link'), { name: 'Введите широту: Координаты городов', role: 'link', disabled: false });
    const link = await page.$eval('.link a', (a) => [a.textContent, a.title]);
    h.assert.deepEqual(link, ['Введите широту', 'Зайдите в Румбель на страничку с координатами городов!']);
  }]);
  checks.push(['the results and the year table\'s files are named regions, neither of them live', async () => {
    const regions = await page.$$eval('#results, #year-files', (all) => all.map((r) =>
      [r.id, r.getAttribute('aria-label'), r.closest('[aria-live]') === null]));
    h.assert.deepEqual(regions, [['results', 'Результаты расчета', true],
      ['year-files', 'Файлы расчета до конца года', true]]);
    h.assert.equal(await page.$$eval('#results p', (lines) => lines.length), 14);
  }]);
  checks.push(['a Compute announces its first line once, and the announcement empties', async () => {
    await h.typeFields(page, Moscow);
    await h.typeFields(page, { Text11: '' });
    await page.click('#Command1');
    h.assert.equal(await page.$eval('#announcement', (a) => [a.getAttribute('aria-live'), a.textContent].join(' ')),
      'assertive Восход солнца в 8 час 53 мин');
    await page.waitForFunction(() => document.getElementById('announcement').textContent === '', { timeout: 10000 });
  }]);
  checks.push(['a refusal is announced, and nothing of it is left to be read again', async () => {
    await h.typeFields(page, { Text1: '30', Text2: '2', Text11: '' });
    await page.click('#Command1');
    h.assert.equal(await page.$eval('#announcement', (a) => a.textContent), 'В феврале не более 29 дней!');
    await page.waitForFunction(() => document.getElementById('announcement').textContent === '', { timeout: 10000 });
    h.assert.equal(await page.$$eval('[role=alert]', (all) => all.length), 0);
  }]);
  checks.push(['no script error', async () => h.assert.deepEqual(page.errors, [])]);
  await h.runChecks(checks);
  await browser.close();
}

main();
