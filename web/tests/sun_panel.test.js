// The panel «Пеленг Солнца» beside the window: outside the window's frame, which keeps its place;
// its fields named for a screen reader; its lines, typed from the keyboard, equal the lines of
// `ortivo sun` for a table of cases and for random ones; the compass error said once through the
// live region; a build without ERFA says so, as the precise opinion does.
'use strict';

const h = require('./harness');

const Moscow = { Text1: '15', Text2: '12', Text3: '2009', Text4: '55', Text7: '45', Text9: 'n', Text5: '37',
  Text8: '37', Text10: 'e', Text6: '3', Text11: '', Text12: '-6' };
const WithoutErfa = 'Эта сборка программы сделана без библиотеки ERFA: точного расчета в ней нет!';

// [name, the window's fields, time, compass, variation]
const Cases = [
  ['Moscow, a morning bearing', Moscow, '09:30', '138,5', '11E'],
  ['Moscow, the compass reads high', Moscow, '10:15:30', '160', ''],
  ['Moscow, no compass', Moscow, '12:00', '', ''],
  ['Sydney in summer, westerly variation', { ...Moscow, Text1: '1', Text2: '1', Text3: '2010', Text4: '33',
    Text7: '52', Text9: 's', Text5: '151', Text8: '12', Text10: 'e', Text6: '10' }, '18:40', '250', '12,5W'],
  ['Murmansk, polar night: the Sun under the horizon', { ...Moscow, Text4: '68', Text7: '58', Text5: '33',
    Text8: '05' }, '12:00', '', ''],
  ['Refused: a time that does not exist', Moscow, '24:10', '', ''],
  ['Refused: a bearing beyond 360', Moscow, '09:30', '361', ''],
  ['Refused: a variation that is no number', Moscow, '09:30', '100', 'восток'],
  ['Refused: the window\'s own refusal', { ...Moscow, Text6: '' }, '09:30', '', ''],
];

function sunOptions(fields, time, compass, variation) {
  const options = ['sun', ...h.dayOptions(fields), '--time', time, '--separator', ','];
  if (compass) options.push('--compass', compass);
  if (variation) options.push('--variation', variation);
  return options;
}

async function panelAnswer(page, fields, time, compass, variation) {
  await h.typeFields(page, fields);
  for (const [id, text] of [['sun-time', time], ['sun-compass', compass], ['sun-variation', variation]]) {
    await page.$eval('#' + id, (input) => { input.value = ''; });
    await page.focus('#' + id);
    await page.keyboard.type(text);
  }
  // What the live region said: each text it was given, as a screen reader hears it.
  await page.evaluate(() => {
    window.sunSaid = [];
    if (window.sunListening) return;
    window.sunListening = true;
    const status = document.getElementById('sun-status');
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const node of change.addedNodes) if (node.textContent) window.sunSaid.push(node.textContent);
      }
    }).observe(status, { childList: true, characterData: true, subtree: true });
  });
  await page.focus('#sun-compute');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('#sun-lines li').length > 0);
  await new Promise((resolve) => setTimeout(resolve, 50));
  return page.evaluate(() => ({
    lines: [...document.querySelectorAll('#sun-lines li')].map((item) => item.textContent),
    said: window.sunSaid,
  }));
}

async function main() {
  const { pageFolder, program } = h.testArguments();
  const browser = await h.launch('ru-RU');
  const page = await h.openPage(browser, h.pageUrl(pageFolder), { width: 1400, height: 900 });
  const unavailable = await page.$eval('.sun-unavailable', (note) => (note.hidden ? '' : note.textContent));
  const checks = [];

  checks.push(['the panel lies outside the window, whose frame keeps its place', async () => {
    const boxes = await page.evaluate(() => {
      const rect = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return { window: rect('Form1'), panel: rect('sun-panel'),
        inside: document.getElementById('Form1').contains(document.getElementById('sun-panel')) };
    });
    h.assert.equal(boxes.inside, false);
    h.assert.ok(boxes.panel.left >= boxes.window.right || boxes.panel.top >= boxes.window.bottom,
      `the panel ${JSON.stringify(boxes.panel)} overlaps the window ${JSON.stringify(boxes.window)}`);
    // The window stays centred, as it stands without the panel.
    h.assert.ok(Math.abs((boxes.window.left + boxes.window.right) / 2 - 700) <= 1, JSON.stringify(boxes.window));
    const narrow = await browser.newPage();
    await narrow.setViewport({ width: 800, height: 600 });
    await narrow.goto(h.pageUrl(pageFolder));
    await narrow.waitForSelector('body[data-ready]');
    const below = await narrow.evaluate(() => [document.getElementById('Form1').getBoundingClientRect().bottom,
      document.getElementById('sun-panel').getBoundingClientRect().top]);
    h.assert.ok(below[1] >= below[0], `below the window on a narrow screen: ${below}`);
    await narrow.close();
  }]);

  checks.push(['every field and the button have an accessible name', async () => {
    for (const id of ['sun-time', 'sun-compass', 'sun-variation', 'sun-compute']) {
      const node = await page.$('#' + id);
      const named = await page.accessibility.snapshot({ root: node });
      h.assert.ok(named && named.name && named.name.length > 5, `${id}: ${JSON.stringify(named)}`);
    }
    const region = await page.accessibility.snapshot({ root: await page.$('#sun-panel') });
    h.assert.equal(region.name, 'Пеленг Солнца');
    h.assert.equal(await page.$eval('#sun-status', (s) => s.getAttribute('aria-live')), 'polite');
  }]);

  checks.push(['F2 moves between the window and the panel', async () => {
    await page.focus('#Text1');
    await page.keyboard.press('F2');
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'sun-time');
    await page.keyboard.press('F2');
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'Text1');
  }]);

  // The native program's answer, or its refusal; a page built without ERFA refuses what the native
  // program answers with the precise opinion's own message, and makes every other refusal alike.
  const compare = async (name, fields, time, compass, variation) => {
    const answer = await panelAnswer(page, fields, time, compass, variation);
    const native = h.runProgram(program, sunOptions(fields, time, compass, variation));
    if (native.status === 2) {
      // The command line's usage error of a text that is no number: the page's field refuses it with
      // the message of its range.
      h.assert.match(native.err, /--variation «восток»/);
      h.assert.deepEqual(answer.lines, ['Магнитное склонение должно быть от 180° W до 180° E!'], name);
      h.assert.deepEqual(answer.said, answer.lines, name);
      return;
    }
    if (native.status !== 0 || unavailable) {
      h.assert.equal(unavailable, unavailable ? WithoutErfa : '');
      const refusal = native.status === 0 ? WithoutErfa : native.err.trim();
      h.assert.deepEqual(answer.lines, [refusal], name);
      h.assert.deepEqual(answer.said, [refusal], name);
      return;
    }
    h.assert.deepEqual(answer.lines, native.out.toString('utf8').trimEnd().split('\n'), name);
    const compassLine = answer.lines.find((line) => line.startsWith('Поправка компаса ΔK = '));
    h.assert.deepEqual(answer.said, compassLine ? [compassLine] : [], `${name}: said ${answer.said}`);
  };
  for (const [name, fields, time, compass, variation] of Cases) {
    checks.push([name, () => compare(name, fields, time, compass, variation)]);
  }
  const random = h.randomSequence(20091215);
  for (let i = 0; i < 12; ++i) {
    const fields = { ...Moscow, Text1: String(1 + random(28)), Text2: String(1 + random(12)),
      Text3: String(1990 + random(40)), Text4: String(random(80)), Text7: String(random(60)),
      Text9: random(2) ? 'n' : 's', Text5: String(random(180)), Text8: String(random(60)),
      Text10: random(2) ? 'e' : 'w' };
    fields.Text6 = String(Math.round(Number(fields.Text5) / 15) * (fields.Text10 === 'e' ? 1 : -1));
    const time = `${String(random(24)).padStart(2, '0')}:${String(random(60)).padStart(2, '0')}`;
    const compass = `${random(360)},${random(10)}`;
    const variation = random(2) ? `${random(30)}E` : '';
    checks.push([`random case ${i}`, () => compare(`random ${i}`, fields, time, compass, variation)]);
  }

  await h.runChecks(checks);
  h.assert.deepEqual(page.errors, []);
  await browser.close();
}

main().catch((error) => {
  console.log('FAILED', error);
  process.exitCode = 1;
});
