// The switch «Точный расчет» shows the precise lines beside the window's, below its frame: for a
// table of days and heights of eye, typed from the keyboard, they equal the precise lines of
// `ortivo day --precise --height` (ERFA compiled to WebAssembly against Debian's liberfa); the
// window's frame and lines stay as they are; the switch and the height field have their names.
'use strict';

const path = require('node:path');
const h = require('./harness');

const Empty = { Text1: '', Text2: '', Text3: '', Text4: '', Text7: '', Text9: '', Text5: '', Text8: '',
  Text10: '', Text6: '', Text11: '', Text12: '-6' };
const Moscow = { Text4: '55', Text7: '45', Text9: 'n', Text5: '37', Text8: '37', Text10: 'e', Text6: '3' };
const MoscowInDecember = { Text1: '15', Text2: '12', Text3: '2009', ...Moscow };

// name, fields, height of eye as typed
const Cases = [
  ['Moscow in December', MoscowInDecember, '0'],
  ['Moscow in June, summer time, 12 m', { Text1: '15', Text2: '6', Text3: '2009', ...Moscow, Text11: '1' }, '12'],
  ['Murmansk, polar night: the next rising', { Text1: '15', Text2: '12', Text3: '2009', Text4: '68', Text7: '58',
    Text9: 'n', Text5: '33', Text8: '05', Text10: 'e', Text6: '3' }, '2,5'],
  ['Murmansk, polar day', { Text1: '15', Text2: '6', Text3: '2009', Text4: '68', Text7: '58', Text9: 'n',
    Text5: '33', Text8: '05', Text10: 'e', Text6: '3' }, '16'],
  ['Petersburg, white nights', { Text1: '21', Text2: '6', Text3: '2009', Text4: '59', Text7: '57', Text9: 'n',
    Text5: '30', Text8: '19', Text10: 'e', Text6: '3', Text11: '1' }, '1.5'],
  ['Sydney, civil twilight at -7, 30 m', { Text1: '1', Text2: '1', Text3: '2010', Text4: '33', Text7: '52',
    Text9: 's', Text5: '151', Text8: '12', Text10: 'e', Text6: '10', Text12: '-7' }, '30'],
  ['Antarctica in December', { Text1: '21', Text2: '12', Text3: '2012', Text4: '78', Text7: '24', Text9: 's',
    Text5: '106', Text8: '54', Text10: 'e', Text6: '7' }, '0'],
  ['Equinox on the equator', { Text1: '20', Text2: '3', Text3: '2009', Text4: '0', Text7: '0', Text9: 'n',
    Text5: '0', Text8: '0', Text10: 'e', Text6: '0' }, '3'],
  ['Far west, a zone of -12', { Text1: '3', Text2: '3', Text3: '2011', Text4: '10', Text7: '', Text9: 'n',
    Text5: '179', Text8: '59', Text10: 'w', Text6: '-12' }, '0'],
  ['1901, early in the ephemeris', { Text1: '2', Text2: '1', Text3: '1901', ...Moscow }, '0'],
  ['2099, late in it', { Text1: '30', Text2: '12', Text3: '2099', ...Moscow }, '100'],
];

async function preciseLines(page) {
  return page.$$eval('#precise-lines p', (lines) => lines.map((line) => line.textContent));
}

async function box(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
}

async function setSwitch(page, on) {
  if (await page.$eval('#precise-switch', (e) => e.checked) !== on) {
    await page.focus('#precise-switch');
    await page.keyboard.press('Space');
  }
  h.assert.equal(await page.$eval('#precise-switch', (e) => e.checked), on);
}

async function compute(page) {
  await page.focus('#Command1');
  await page.keyboard.press('Enter');
}

// `ortivo day --precise`: the window's lines, a blank one, the precise lines.
function nativePreciseLines(program, fields, height, lang) {
  const native = h.runProgram(program,
    ['day', ...h.dayOptions({ ...Empty, ...fields }), '--precise', '--height', height], lang);
  h.assert.equal(native.status, 0, native.err);
  const lines = native.out.toString('utf8').split('\n').slice(0, -1);
  const plain = h.runProgram(program, ['day', ...h.dayOptions({ ...Empty, ...fields })], lang);
  const windowLines = plain.out.toString('utf8').split('\n').slice(0, -1).length;
  h.assert.equal(lines[windowLines], '', 'a blank line between the two opinions');
  return { window: lines.slice(0, windowLines), precise: lines.slice(windowLines + 1) };
}

async function main() {
  const { pageFolder, program } = h.testArguments();
  const screens = process.env.ORTIVO_SCREENS;
  const checks = [];
  for (const lang of ['ru-RU', 'en-US']) {
    let browser = null;
    let page = null;
    checks.push([`start the page (${lang}): the switch is off`, async () => {
      browser = await h.launch(lang);
      page = await h.openPage(browser, h.pageUrl(pageFolder), { width: 800, height: 900 });
      h.assert.equal(await page.$eval('#precise-switch', (e) => e.checked), false);
      h.assert.equal(await h.visible(page, 'precise-lines'), false);
      h.assert.equal(await page.$eval('.precise-height', (e) => e.hidden), true);
    }]);
    for (const [name, fields, height] of Cases) {
      checks.push([`${name} (${lang})`, async () => {
        await setSwitch(page, true);
        await h.typeInto(page, 'precise-height', height);
        await h.typeFields(page, { ...Empty, ...fields });
        await compute(page);
        const expected = nativePreciseLines(program, fields, height, lang);
        h.assert.deepEqual(await h.resultLines(page), expected.window);
        h.assert.deepEqual(await preciseLines(page), expected.precise);
      }]);
    }
    checks.push([`the switch leaves the window's frame and lines as they are (${lang})`, async () => {
      await setSwitch(page, false);
      await h.typeFields(page, { ...Empty, ...MoscowInDecember });
      await compute(page);
      const frame = await box(page, '#Form1');
      const lines = await h.resultLines(page);
      if (screens) await page.screenshot({ path: path.join(screens, `precise-off-${lang}.png`) });
      await setSwitch(page, true);
      h.assert.deepEqual(await box(page, '#Form1'), frame);
      h.assert.deepEqual(await h.resultLines(page), lines);
      const panel = await box(page, '#precise');
      h.assert.ok(panel.top >= frame.top + frame.height, `the panel at ${panel.top}, the frame to ${frame.top + frame.height}`);
      h.assert.ok((await preciseLines(page)).length > 0, 'switched on, the lines of the shown day');
      if (screens) await page.screenshot({ path: path.join(screens, `precise-on-${lang}.png`) });
      await setSwitch(page, false);
      h.assert.equal(await h.visible(page, 'precise-lines'), false);
      h.assert.deepEqual(await preciseLines(page), []);
    }]);
    checks.push([`a height the dip does not hold is refused; the window's lines stay (${lang})`, async () => {
      await setSwitch(page, true);
      await h.typeInto(page, 'precise-height', '20000');
      const lines = await preciseLines(page);
      h.assert.equal(lines.length, 1);
      h.assert.match(lines[0], /10000/);
      h.assert.equal(await page.$eval('#precise-lines', (e) => e.classList.contains('refused')), true);
      await h.typeInto(page, 'precise-height', '0');
      h.assert.deepEqual(await preciseLines(page), nativePreciseLines(program, MoscowInDecember, '0', lang).precise);
    }]);
    checks.push([`a refused input and F1 leave no precise lines (${lang})`, async () => {
      await h.typeFields(page, { ...Empty, ...Moscow });  // no date
      await compute(page);
      h.assert.notEqual((await h.resultLines(page))[0], '');
      h.assert.deepEqual(await preciseLines(page), []);
      await h.typeFields(page, { ...Empty, ...MoscowInDecember });
      await compute(page);
      h.assert.ok((await preciseLines(page)).length > 0);
      await page.keyboard.press('F1');
      h.assert.deepEqual(await preciseLines(page), []);
    }]);
    checks.push([`the switch and the height of eye by name, from the keyboard (${lang})`, async () => {
      const tree = await page.accessibility.snapshot({ interestingOnly: true });
      const named = [];
      const walk = (node) => { named.push(`${node.role}: ${node.name}`); (node.children || []).forEach(walk); };
      walk(tree);
      h.assert.ok(named.includes('checkbox: Точный расчет'), named.join('\n'));
      h.assert.ok(named.includes('textbox: Высота глаза, м'), named.join('\n'));
      // Tab from the last of the window's controls reaches the switch, then the height, then the
      // window's first field again.
      await page.focus('#Image4');
      await page.keyboard.press('Tab');
      h.assert.equal(await page.evaluate(() => document.activeElement.id), 'precise-switch');
      await page.keyboard.press('Tab');
      h.assert.equal(await page.evaluate(() => document.activeElement.id), 'precise-height');
      await page.keyboard.press('Tab');
      h.assert.equal(await page.evaluate(() => document.activeElement.id), 'Text1');
    }]);
    checks.push([`Tab selects the height, so 15 typed over 12 is 15; the lines are said once a change (${lang})`, async () => {
      await setSwitch(page, false);
      await h.typeFields(page, { ...Empty, ...MoscowInDecember });
      await compute(page);
      await h.typeInto(page, 'precise-height', '0');
      await page.evaluate(() => {
        window.preciseSaid = [];
        const region = document.getElementById('precise-said');
        new MutationObserver(() => { if (region.textContent) window.preciseSaid.push(region.textContent); })
          .observe(region, { childList: true, characterData: true, subtree: true });
      });
      const pause = () => new Promise((resolve) => setTimeout(resolve, 1000));  // past the pause
      await setSwitch(page, true);
      await pause();
      await h.typeInto(page, 'precise-height', '12');
      await pause();
      await page.focus('#precise-switch');
      await page.keyboard.press('Tab');
      await page.keyboard.type('15');
      h.assert.equal(await page.$eval('#precise-height', (input) => input.value), '15');
      await pause();
      await compute(page);  // the same lines again: not said again
      await pause();
      const said = (height) => nativePreciseLines(program, MoscowInDecember, height, lang).precise.join('\n');
      h.assert.deepEqual(await page.evaluate(() => window.preciseSaid), [said('0'), said('12'), said('15')]);
      h.assert.equal(await page.$eval('#precise-lines', (e) => e.getAttribute('aria-live')), null);
    }]);
    checks.push([`no script error (${lang})`, async () => {
      h.assert.deepEqual(page.errors, []);
      await browser.close();
    }]);
  }
  await h.runChecks(checks);
}

main();
