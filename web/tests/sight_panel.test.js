// The panel «Обсервация по Солнцу» beside the window: outside the window's frame, which keeps its
// place, to its left on a wide screen and below it on a narrow one and a phone; its fields named
// for a screen reader; its lines, typed from the keyboard, equal the lines of `ortivo sight` and
// its plotting sheet the bytes of `ortivo sight --format svg`, for a table of cases and for random
// ones; the intercept (or the refusal) said once through the live region. Screenshots at desktop
// and phone sizes go into the folder named by ORTIVO_SCREENS.
'use strict';

const path = require('path');
const h = require('./harness');

const Moscow = { Text1: '15', Text2: '12', Text3: '2009', Text4: '55', Text7: '45', Text9: 'n', Text5: '37',
  Text8: '37', Text10: 'e', Text6: '3', Text11: '', Text12: '-6' };
const WithoutErfa = 'Эта сборка программы сделана без библиотеки ERFA: точного расчета в ней нет!';
const Phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

const Sight = { time: '', altitude: '', limb: 'lower', index: '', height: '', temperature: '', pressure: '',
  noon: false };
// [name, the window's fields, the panel's fields]
const Cases = [
  ['Moscow, a forenoon sight with every correction', Moscow,
    { ...Sight, time: '12:00', altitude: '10:30,0', index: '-1,2', height: '12', temperature: '-5',
      pressure: '1030' }],
  ['Moscow, the noon sight at the meridian passage', Moscow, { ...Sight, altitude: '11°00′', height: '12',
    noon: true }],
  ['Moscow, the upper limb in the afternoon', Moscow, { ...Sight, time: '13:40', altitude: '7:05.5',
    limb: 'upper', height: '3' }],
  ['Sydney in summer, the centre from the beach', { ...Moscow, Text1: '1', Text2: '1', Text3: '2010',
    Text4: '33', Text7: '52', Text9: 's', Text5: '151', Text8: '12', Text10: 'e', Text6: '10' },
  { ...Sight, time: '16:20:30', altitude: '40 12.3', limb: 'centre' }],
  ['A low Sun: warned, and computed', Moscow, { ...Sight, time: '15:10', altitude: '3:30', height: '12' }],
  ['Refused: the Sun below the horizon', Moscow, { ...Sight, time: '02:00', altitude: '10:00' }],
  ['Refused: an altitude of no degrees', Moscow, { ...Sight, time: '12:00', altitude: '95' }],
  ['Refused: the window\'s own refusal', { ...Moscow, Text6: '' }, { ...Sight, time: '12:00', altitude: '10:30' }],
];

function sightOptions(fields, sight) {
  const options = ['sight', ...h.dayOptions(fields), '--separator', ',', '--limb', sight.limb];
  if (sight.noon) options.push('--noon');
  for (const [key, option] of [['time', '--time'], ['altitude', '--hs'], ['index', '--index-error'],
    ['height', '--height'], ['temperature', '--temperature'], ['pressure', '--pressure']]) {
    if (sight[key]) options.push(option, sight[key]);
  }
  return options;
}

async function listen(page) {
  await page.evaluate(() => {
    window.sightSaid = [];
    if (window.sightListening) return;
    window.sightListening = true;
    const status = document.getElementById('sight-status');
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const node of change.addedNodes) if (node.textContent) window.sightSaid.push(node.textContent);
      }
    }).observe(status, { childList: true, characterData: true, subtree: true });
  });
}

async function panelAnswer(page, fields, sight) {
  await h.typeFields(page, fields);
  for (const [id, key] of [['sight-time', 'time'], ['sight-altitude', 'altitude'], ['sight-index', 'index'],
    ['sight-height', 'height'], ['sight-temperature', 'temperature'], ['sight-pressure', 'pressure']]) {
    await page.$eval('#' + id, (input) => { input.value = ''; });
    await page.focus('#' + id);
    await page.keyboard.type(sight[key]);
  }
  await page.select('#sight-limb', sight.limb);
  if (await page.$eval('#sight-noon', (box) => box.checked) !== sight.noon) {
    await page.focus('#sight-noon');
    await page.keyboard.press('Space');
  }
  await listen(page);
  await page.$eval('#sight-lines', (list) => list.replaceChildren());
  await page.focus('#sight-compute');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('#sight-lines li').length > 0);
  await new Promise((resolve) => setTimeout(resolve, 50));
  return page.evaluate(() => {
    const sheet = document.getElementById('sight-sheet');
    const prefix = 'data:image/svg+xml;charset=utf-8,';
    return {
      lines: [...document.querySelectorAll('#sight-lines li')].map((item) => item.textContent),
      sheet: sheet.hidden ? null : decodeURIComponent(sheet.getAttribute('src').slice(prefix.length)),
      said: window.sightSaid,
    };
  });
}

async function main() {
  const { pageFolder, program } = h.testArguments();
  const browser = await h.launch('ru-RU');
  const page = await h.openPage(browser, h.pageUrl(pageFolder), { width: 1500, height: 1000 });
  const unavailable = await page.$eval('.sight-unavailable', (note) => (note.hidden ? '' : note.textContent));
  const screens = process.env.ORTIVO_SCREENS;
  const checks = [];

  const boxesOf = (p) => p.evaluate(() => {
    const rect = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
    return { window: rect('Form1'), panel: rect('sight-panel'), sun: rect('sun-panel'),
      inside: document.getElementById('Form1').contains(document.getElementById('sight-panel')) };
  });
  const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;

  checks.push(['the panel lies outside the window and the other panel, to the window\'s left', async () => {
    const boxes = await boxesOf(page);
    h.assert.equal(boxes.inside, false);
    h.assert.ok(boxes.panel.right <= boxes.window.left, `left of the window: ${JSON.stringify(boxes)}`);
    h.assert.ok(boxes.panel.left >= 0, JSON.stringify(boxes.panel));
    h.assert.ok(apart(boxes.panel, boxes.sun), JSON.stringify(boxes));
    h.assert.ok(Math.abs((boxes.window.left + boxes.window.right) / 2 - 750) <= 1, JSON.stringify(boxes.window));
    for (const [name, viewport] of [['narrow', { width: 800, height: 600 }], ['phone', Phone]]) {
      const other = await h.openPage(browser, h.pageUrl(pageFolder), viewport);
      const below = await boxesOf(other);
      h.assert.ok(below.panel.top >= below.window.bottom && below.panel.top >= below.sun.bottom,
        `${name}: below the window and the panel «Пеленг Солнца»: ${JSON.stringify(below)}`);
      h.assert.ok(below.panel.right <= viewport.width + 1, `${name}: within the screen ${JSON.stringify(below.panel)}`);
      if (name === 'phone') {
        await h.typeFields(other, Moscow);
        for (const [id, text] of [['sight-time', '12:00'], ['sight-altitude', '10:30,0'], ['sight-height', '12']]) {
          await other.focus('#' + id);
          await other.keyboard.type(text);
        }
        await other.tap('#sight-compute');
        await other.waitForFunction(() => document.querySelectorAll('#sight-lines li').length > 0);
        const sizes = await other.evaluate(() => ({ width: document.documentElement.scrollWidth,
          low: [...document.querySelectorAll('#sight-form input:not([type=checkbox]), #sight-form button, '
            + '#sight-form select, #sight-form .sight-noon')].filter((e) => e.offsetHeight < 40).map((e) => e.id) }));
        h.assert.ok(sizes.width <= Phone.width, `no sideways scrolling: ${sizes.width}`);
        h.assert.deepEqual(sizes.low, [], 'every control of the panel at least 40 px high');
        if (screens) {
          await other.$eval('#sight-panel', (panel) => panel.scrollIntoView());
          await other.screenshot({ path: path.join(screens, 'sight-phone.png') });
        }
      }
      await other.close();
    }
  }]);

  checks.push(['every field, the box and the button have an accessible name', async () => {
    for (const id of ['sight-time', 'sight-altitude', 'sight-limb', 'sight-index', 'sight-height',
      'sight-temperature', 'sight-pressure', 'sight-noon', 'sight-compute']) {
      const named = await page.accessibility.snapshot({ root: await page.$('#' + id) });
      h.assert.ok(named && named.name && named.name.length > 5, `${id}: ${JSON.stringify(named)}`);
    }
    const region = await page.accessibility.snapshot({ root: await page.$('#sight-panel') });
    h.assert.equal(region.name, 'Обсервация по Солнцу');
    h.assert.equal(await page.$eval('#sight-status', (s) => s.getAttribute('aria-live')), 'polite');
  }]);

  checks.push(['Tab comes to the panel after the panel «Пеленг Солнца» and goes on to the precise switch', async () => {
    await page.focus('#sun-compute');
    await page.keyboard.press('Tab');
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'sight-time');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'sun-compute');
    await page.focus('#sight-pressure');
    for (const id of ['sight-noon', 'sight-compute', 'precise-switch']) {
      await page.keyboard.press('Tab');
      h.assert.equal(await page.evaluate(() => document.activeElement.id), id);
    }
  }]);

  checks.push(['F2 goes back from the panel to the window', async () => {
    await page.focus('#sight-altitude');
    await page.keyboard.press('F2');
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'Text1');
  }]);

  const outcomes = [];
  const compare = async (name, fields, sight) => {
    const answer = await panelAnswer(page, fields, sight);
    const native = h.runProgram(program, sightOptions(fields, sight));
    outcomes.push(`${name}: ${native.status === 0 ? 'computed' : native.err.trim()}`);
    if (native.status !== 0 || unavailable) {
      const refusal = native.status === 0 ? WithoutErfa : native.err.trim();
      h.assert.deepEqual(answer.lines, [refusal], name);
      h.assert.deepEqual(answer.said, [refusal], name);
      h.assert.equal(answer.sheet, null, name);
      return;
    }
    const lines = native.out.toString('utf8').trimEnd().split('\n');
    h.assert.deepEqual(answer.lines, lines, name);
    const sheet = h.runProgram(program, [...sightOptions(fields, sight), '--format', 'svg']);
    h.assert.equal(answer.sheet, sheet.out.toString('utf8'), `${name}: the plotting sheet`);
    // Said once: the intercept of the line, or the noon latitude.
    const said = sight.noon ? lines.find((line) => line.startsWith('Широта по полуденной высоте: '))
      : 'Перенос: ' + lines.find((line) => line.startsWith('Перенос n = Ho − Hc: ')).split(': ')[1];
    h.assert.deepEqual(answer.said, [said], `${name}: said ${answer.said}`);
  };
  for (const [name, fields, sight] of Cases) checks.push([name, () => compare(name, fields, sight)]);

  checks.push(['a screenshot of the desktop with a sight', async () => {
    await panelAnswer(page, Moscow, Cases[0][2]);
    if (screens) await page.screenshot({ path: path.join(screens, 'sight-desktop.png'), fullPage: true });
  }]);

  // Random places and moments of daylight: the window's fields and a sextant altitude near the
  // Sun's, as a navigator would read it.
  const random = h.randomSequence(36036);
  for (let i = 0; i < 10; ++i) {
    const fields = { ...Moscow, Text1: String(1 + random(28)), Text2: String(1 + random(12)),
      Text3: String(1990 + random(40)), Text4: String(random(60)), Text7: String(random(60)),
      Text9: random(2) ? 'n' : 's', Text5: String(random(180)), Text8: String(random(60)),
      Text10: random(2) ? 'e' : 'w' };
    fields.Text6 = String(Math.round(Number(fields.Text5) / 15) * (fields.Text10 === 'e' ? 1 : -1));
    const sight = { ...Sight, time: `${String(9 + random(7)).padStart(2, '0')}:${String(random(60)).padStart(2, '0')}`,
      altitude: `${5 + random(60)}:${random(60)},${random(10)}`, height: String(random(20)),
      limb: ['lower', 'upper', 'centre'][random(3)] };
    checks.push([`random case ${i}`, () => compare(`random ${i}`, fields, sight)]);
  }

  await h.runChecks(checks);
  console.log(outcomes.join('\n'));
  h.assert.deepEqual(page.errors, []);
  await browser.close();
}

main().catch((error) => {
  console.log('FAILED', error);
  process.exitCode = 1;
});
