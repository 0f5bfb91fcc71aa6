// The city page as a navigator uses it beside the calculator: opened from the calculator each row
// offers «В расчет», which fills the latitude, longitude and zone through the fields' own filters
// and checks (a refused zone keeps the row's note); opened as the window opens it, it has no such
// links. The search waits for a pause, shows the first rows found with their count, and finds
// places by their Latin names; the data has Singapore, Cyrillic spellings and regions for twins.
'use strict';

const h = require('./harness');

const Moscow = { Text4: '55', Text7: '45', Text9: 'N', Text5: '37', Text8: '37', Text10: 'E', Text6: '3' };

// The page in front: a tab behind another runs no animation frames, which the waits poll on.
async function search(page, text) {
  await page.bringToFront();
  await page.focus('#search');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text, { delay: 30 });
  await new Promise((resolve) => setTimeout(resolve, 700));  // past the pause
}

async function shownRows(page) {
  return page.$$eval('tbody:not([hidden]) tr', (rows) => rows.map((row) =>
    [row.cells[0].textContent, row.cells[1].textContent]));
}

async function fields(page, names) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), names);
}

async function main() {
  const { pageFolder } = h.testArguments();
  const browser = await h.launch('ru-RU');
  const calculator = await h.openPage(browser, h.pageUrl(pageFolder));
  const cities = await browser.newPage();
  const checks = [];
  checks.push(['the city page has a main landmark and its search before the explanations', async () => {
    const href = await calculator.$eval('#coordinates-link', (link) => link.href);
    await cities.goto(href);
    const order = await cities.evaluate(() => {
      const main = document.querySelector('main');
      const search = document.getElementById('search');
      const explanation = Array.from(main.querySelectorAll('p')).find((p) => p.textContent.includes('Вводите значения'));
      return [main.contains(search), Boolean(search.compareDocumentPosition(explanation) & Node.DOCUMENT_POSITION_FOLLOWING)];
    });
    h.assert.deepEqual(order, [true, true]);
    h.assert.match(await cities.$eval('p.source', (p) => p.textContent), /Здесь перечислены/);
  }]);
  checks.push(['a search waits for a pause, then says its count once, and Enter does not again', async () => {
    await cities.evaluate(() => {
      window.countsShown = [];
      window.countsSaid = [];
      const watch = (id, list) => new MutationObserver(() => {
        const text = document.getElementById(id).textContent;
        if (text) list.push(text);
      }).observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
      watch('found', window.countsShown);
      watch('found-said', window.countsSaid);
    });
    await search(cities, 'мурманск');
    await cities.keyboard.press('Enter');
    h.assert.deepEqual(await shownRows(cities), [['Россия', 'Мурманск']]);
    h.assert.deepEqual(await cities.evaluate(() => [window.countsShown, window.countsSaid]),
      [['найдено: 1'], ['найдено: 1']]);
    h.assert.equal(await cities.$eval('#found-said', (region) => region.getAttribute('aria-live')), 'polite');
  }]);
  checks.push(['a search that finds many shows the first of them and says how many', async () => {
    await search(cities, 'а');
    const said = await cities.$eval('#found', (found) => found.textContent);
    const [, shown, all] = said.match(/^показаны (\d+) из (\d+)$/).map(Number);
    h.assert.equal((await shownRows(cities)).length, shown);
    h.assert.ok(shown < all && shown <= 50, said);
  }]);
  for (const [typed, found] of [['Moscow', ['Россия', 'Москва']], ['Murmansk', ['Россия', 'Мурманск']],
    ['London', ['Великобритания', 'Лондон']], ['Сингапур', ['Сингапур', 'Сингапур']],
    ['гренобль', ['Франция', 'Гренобль']]]) {
    checks.push([`${typed} finds ${found.join(', ')}`, async () => {
      await search(cities, typed);
      h.assert.ok((await shownRows(cities)).some((row) => row.join() === found.join()), JSON.stringify(await shownRows(cities)));
    }]);
  }
  checks.push(['«В расчет» fills the latitude, longitude and zone as typed', async () => {
    await search(cities, 'Москва');
    const link = await cities.$$eval('tbody:not([hidden]) tr', (rows) =>
      rows.find((row) => row.cells[1].textContent === 'Москва').querySelector('a.calculate').getAttribute('href'));
    h.assert.match(link, /^index\.html#place=/);
    await calculator.bringToFront();
    await calculator.goto(new URL(link, h.pageUrl(pageFolder)).href);
    await calculator.waitForSelector('body[data-ready]');
    h.assert.deepEqual(await fields(calculator, Object.keys(Moscow)), Moscow);
    h.assert.equal(await h.messageBoxText(calculator), null);
    await h.typeFields(calculator, { Text1: '15', Text2: '12', Text3: '2009' });
    await calculator.click('#Command1');
    h.assert.equal((await h.resultLines(calculator))[0], 'Восход солнца в 8 час 53 мин');
  }]);
  checks.push(['«В расчет» fills the calculator the page was opened from, its date kept', async () => {
    await calculator.bringToFront();
    await h.typeFields(calculator, { Text1: '15', Text2: '12', Text3: '2009', Text4: '1' });
    const opened = browser.waitForTarget((target) => target.opener() === calculator.target());
    await calculator.click('#coordinates-link');
    const popup = await (await opened).page();
    await popup.waitForFunction(() => /^мест: /.test(document.getElementById('found').textContent));
    h.assert.deepEqual(await popup.evaluate(() => [document.activeElement.id,
      document.documentElement.getAttribute('translate')]), ['search', 'no']);
    await search(popup, 'Москва');
    const closed = new Promise((resolve) => popup.once('close', resolve));
    await popup.$$eval('tbody:not([hidden]) tr', (rows) =>
      rows.find((row) => row.cells[1].textContent === 'Москва').querySelector('a.calculate').click());
    await closed;
    await calculator.bringToFront();
    await calculator.waitForFunction(() => document.getElementById('Text6').value === '3');
    h.assert.deepEqual(await fields(calculator, [...Object.keys(Moscow), 'Text1', 'Text2', 'Text3']),
      { ...Moscow, Text1: '15', Text2: '12', Text3: '2009' });
    h.assert.equal(calculator.url(), h.pageUrl(pageFolder));
    await calculator.click('#Command1');
    h.assert.equal((await h.resultLines(calculator))[0], 'Восход солнца в 8 час 53 мин');
  }]);
  checks.push(['a row with a note says it once the fields are filled', async () => {
    await search(cities, 'Нью-Дели');
    const [href, note] = await cities.$$eval('tbody:not([hidden]) tr', (rows) =>
      [rows[0].querySelector('a.calculate').href, rows[0].cells[9].textContent]);
    h.assert.match(note, /прибавьте 30 мин/);
    await calculator.bringToFront();
    await calculator.goto(href);
    await calculator.waitForSelector('body[data-ready]');
    h.assert.equal(await h.messageBoxText(calculator), `Нью-Дели: ${note}`);
    await calculator.keyboard.press('Enter');
  }]);
  checks.push(['a zone the field refuses draws its warning, and the note stays', async () => {
    const address = h.pageUrl(pageFolder) + '#place=' + encodeURIComponent('1,17,n,103,51,e,13') +
      '&name=' + encodeURIComponent('Сингапур') + '&note=' + encodeURIComponent('пояс +8');
    await calculator.bringToFront();
    await calculator.goto('about:blank');
    await calculator.goto(address);
    await calculator.waitForSelector('body[data-ready]');
    h.assert.equal(await h.messageBoxText(calculator), 'Гром и молния!\nЧасовой пояс не может быть более 12!');
    await calculator.keyboard.press('Enter');
    await calculator.waitForFunction(() => document.querySelector('#message-box .box-text').textContent.startsWith('Сингапур'));
    h.assert.equal(await h.messageBoxText(calculator), 'Сингапур: пояс +8');
    await calculator.keyboard.press('Enter');
    h.assert.deepEqual(await fields(calculator, ['Text9', 'Text10', 'Text6']), { Text9: 'N', Text10: 'E', Text6: '13' });
  }]);
  checks.push(['opened as the window opens it, the city page offers no «В расчет»', async () => {
    const plain = await browser.newPage();
    await plain.goto('file://' + require('node:path').join(pageFolder, 'cities.html'));
    await search(plain, 'Москва');
    h.assert.deepEqual(await plain.$$eval('a.calculate', (links) => links.length), 0);
    h.assert.deepEqual((await shownRows(plain))[0], ['Россия', 'Москва']);
    await plain.close();
  }]);
  checks.push(['no script error', async () => h.assert.deepEqual(calculator.errors, [])]);
  await h.runChecks(checks);
  await browser.close();
}

main();
