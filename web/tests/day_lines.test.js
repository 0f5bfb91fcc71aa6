// The page's result lines, typed from the keyboard, equal the lines of `ortivo day` for a table of
// cases (ordinary days, polar days and nights, every twilight kind, every refusal) and for random
// ones; the pictures of each kind of day stand as the window sets them.
'use strict';

const h = require('./harness');

const Moscow = { Text4: '55', Text7: '45', Text9: 'n', Text5: '37', Text8: '37', Text10: 'e', Text6: '3' };
const Empty = { Text1: '', Text2: '', Text3: '', Text4: '', Text7: '', Text9: '', Text5: '', Text8: '',
  Text10: '', Text6: '', Text11: '', Text12: '-6' };

// pictures: the result pictures shown afterwards (the others hidden); none for a refusal.
const Cases = [
  ['Moscow in December', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow }, []],
  ['Moscow in June, summer time: a twilight night', { Text1: '15', Text2: '6', Text3: '2009', ...Moscow, Text11: '1' },
    ['Image7', 'Image9']],
  ['Murmansk, polar day', { Text1: '15', Text2: '6', Text3: '2009', Text4: '68', Text7: '58', Text9: 'n',
    Text5: '33', Text8: '05', Text10: 'e', Text6: '3' }, ['Image1', 'Image8']],
  ['Murmansk, polar night', { Text1: '15', Text2: '12', Text3: '2009', Text4: '68', Text7: '58', Text9: 'n',
    Text5: '33', Text8: '05', Text10: 'e', Text6: '3' }, ['Image2', 'Image9']],
  ['Petersburg in June: white nights', { Text1: '21', Text2: '6', Text3: '2009', Text4: '59', Text7: '57',
    Text9: 'n', Text5: '30', Text8: '19', Text10: 'e', Text6: '3', Text11: '1' }, ['Image7', 'Image9']],
  ['Sydney, civil twilight at -7', { Text1: '1', Text2: '1', Text3: '2010', Text4: '33', Text7: '52',
    Text9: 's', Text5: '151', Text8: '12', Text10: 'e', Text6: '10', Text12: '-7' }, []],
  ['South of the equator: the azimuth reads S', { Text1: '15', Text2: '6', Text3: '2009', Text4: '34',
    Text7: '0', Text9: 's', Text5: '18', Text8: '25', Text10: 'e', Text6: '2' }, []],
  ['Far west, a zone of -12', { Text1: '3', Text2: '3', Text3: '2011', Text4: '10', Text7: '', Text9: 'n',
    Text5: '179', Text8: '59', Text10: 'w', Text6: '-12' }, []],
  ['Nautical twilight all night', { Text1: '15', Text2: '6', Text3: '2009', Text4: '52', Text7: '30',
    Text9: 'n', Text5: '13', Text8: '24', Text10: 'e', Text6: '1', Text11: '1' }, null],
  ['White twilight day', { Text1: '10', Text2: '12', Text3: '2009', Text4: '66', Text7: '30', Text9: 'n',
    Text5: '25', Text8: '0', Text10: 'e', Text6: '2' }, null],
  ['Twilight day near the pole', { Text1: '20', Text2: '12', Text3: '2009', Text4: '67', Text7: '20',
    Text9: 'n', Text5: '26', Text8: '0', Text10: 'e', Text6: '2' }, null],
  ['Southern winter: the Sun grazes the north', { Text1: '21', Text2: '6', Text3: '2009', Text4: '66',
    Text7: '40', Text9: 's', Text5: '25', Text8: '0', Text10: 'e', Text6: '2' }, null],
  ['Equinox on the equator', { Text1: '20', Text2: '3', Text3: '2009', Text4: '0', Text7: '0', Text9: 'n',
    Text5: '0', Text8: '0', Text10: 'e', Text6: '0' }, []],
  // Every refusal, in the order the validation tests them.
  ['Refused: no date', { ...Moscow }, null],
  ['Refused: no latitude', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text4: '', Text7: '', Text9: '' }, null],
  ['Refused: no longitude', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text5: '', Text8: '', Text10: '' }, null],
  ['Refused: no zone', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text6: '' }, null],
  ['Refused: no latitude letter', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text9: '' }, null],
  ['Refused: no longitude letter', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text10: '' }, null],
  ['Refused: a zone of -13', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text6: '-13' }, null],
  ['Refused: zone 12 with summer time', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text6: '12', Text11: '1' }, null],
  ['Refused: civil twilight of 67', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text12: '67' }, null],
  ['Refused: 30 February', { Text1: '30', Text2: '2', Text3: '2009', ...Moscow }, null],
  ['Refused: 31 April', { Text1: '31', Text2: '4', Text3: '2009', ...Moscow }, null],
  ['Refused: 31 June', { Text1: '31', Text2: '6', Text3: '2009', ...Moscow }, null],
  ['Refused: 31 September', { Text1: '31', Text2: '9', Text3: '2009', ...Moscow }, null],
  ['Refused: 31 November', { Text1: '31', Text2: '11', Text3: '2009', ...Moscow }, null],
  ['Refused: latitude 90 30', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text4: '90', Text7: '30' }, null],
  ['Refused: longitude 180 30', { Text1: '15', Text2: '12', Text3: '2009', ...Moscow, Text5: '180', Text8: '30' }, null],
  ['Refused: day 99 of month 99', { Text1: '99', Text2: '99', Text3: '2009', ...Moscow }, null],
  ['Refused: 29 February of a common year', { Text1: '29', Text2: '2', Text3: '2009', ...Moscow }, null],
];

// What the page shows where the command line answers in its own words, or where a line must read
// as written: the first line, and one line more that must stand among the others.
const PageCases = [
  ['Day 0 is no date', { Text1: '0', Text2: '1', Text3: '2020', ...Moscow }, 'Введите правильно дату!', null],
  ['Month 0 is no date', { Text1: '15', Text2: '0', Text3: '2020', ...Moscow }, 'Введите правильно дату!',
    null],
  ['Southern winter: the rising azimuth is the north point', { Text1: '5', Text2: '6', Text3: '2009',
    Text4: '67', Text7: '34', Text9: 's', Text5: '68', Text8: '08', Text10: 'w', Text6: '-5' }, null,
  'Азимут восхода N 0 град E'],
];

const RandomCases = Number(process.env.ORTIVO_RANDOM_CASES || 300);
const ParallelBrowsers = 3;

// Mostly places whose zone lies near their longitude's, which the validation takes; some others.
function randomFields(next) {
  const pick = (items) => items[next(items.length)];
  const longitude = next(180);
  const east = next(2) === 0;
  const nearZone = Math.round(longitude / 15) * (east ? 1 : -1) + next(3) - 1;
  const zone = next(10) === 0 ? next(25) - 12 : Math.max(-12, Math.min(12, nearZone));
  return {
    Text1: String(1 + next(28)), Text2: String(1 + next(12)), Text3: String(1901 + next(199)),
    Text4: String(next(90)), Text7: pick(['', String(next(60))]), Text9: pick(['n', 's', 'N', 'S']),
    Text5: String(longitude), Text8: pick(['', String(next(60))]),
    Text10: east ? pick(['e', 'E']) : pick(['w', 'W']),
    Text6: String(zone), Text11: pick(['', '1']), Text12: pick(['-6', '-7']),
  };
}

// What the page answered, against the command line: 'computed' and 'refused' alike, or 'warned'
// where the command line refuses what the window only warns about.
async function compareDay(page, program, fields, lang) {
  page.warnings.length = 0;
  await h.typeFields(page, { ...Empty, ...fields });

  await page.focus('#Command1');
  await page.keyboard.press('Enter');
  const lines = await h.resultLines(page);
  const native = h.runProgram(program, ['day', ...h.dayOptions({ ...Empty, ...fields })], lang);
  const typed = await page.$$eval('input.field', (inputs) => inputs.map((input) => input.value));
  const label = `${JSON.stringify(fields)}, typed ${JSON.stringify(typed)}`;
  const alert = await page.$eval('#announcement', (line) => line.textContent);
  if (native.status === 0) {
    const expected = native.out.toString('utf8').split('\n').slice(0, -1);
    h.assert.deepEqual(lines, expected, label);
    return 'computed';
  }
  if (native.status === 2 || native.err.trimEnd().includes('\n')) {
    // The command line refuses what the window only warns about while typing: a value beyond a
    // field's range, with that warning as its message (status 1), or a civil altitude but -6
    // and -7 (a usage error). The page showed that warning while the value was typed, and then
    // gives the window's answer: the whole day from the rising line on, or the validation's
    // message, announced, with every other line empty.
    if (native.status === 1) h.assert.ok(page.warnings.includes(native.err.trimEnd()), `${label}: ${page.warnings}`);
    const rest = lines.slice(1).filter((line) => line !== '');
    if (/^Восход солнца в \d+ час \d+ мин$/.test(lines[0])) {
      h.assert.ok(rest.length > 0, `${label}: a day of one line`);
    } else {
      h.assert.ok(lines[0] !== '', label);
      h.assert.deepEqual(rest, [], `${label}: a refusal with more lines`);
      h.assert.equal(alert, lines[0], `${label}: the refusal is not announced`);
    }
    return 'warned';
  }
  h.assert.equal(native.status, 1, `${label}: ${native.err}`);
  if (native.err.trimEnd() === 'Введите правильно долготу!' && lines[0] !== native.err.trimEnd()) {
    // The command line refuses a longitude past 180 as such; the window, and so the page, test
    // the zone against it first and refuse the zone.
    h.assert.equal(lines[0], 'Вы ошиблись в поправках времени!', label);
    h.assert.equal(alert, lines[0]);
    return 'refused';
  }
  h.assert.equal(lines[0], native.err.trimEnd(), label);
  h.assert.equal(alert, native.err.trimEnd());
  return 'refused';
}

async function main() {
  const { pageFolder, program } = h.testArguments();
  const checks = [];
  // ar-EG: the browser's decimal separator «٫» is no ASCII character, and the lines take a point.
  for (const lang of ['ru-RU', 'en-US', 'ar-EG']) {
    let browser = null;
    let page = null;
    checks.push([`start the page (${lang})`, async () => {
      browser = await h.launch(lang);
      page = await h.openPage(browser, h.pageUrl(pageFolder));
    }]);
    const answers = { computed: 0, refused: 0, warned: 0 };
    for (const [name, fields, pictures] of Cases) {
      checks.push([`${name} (${lang})`, async () => {
        answers[await compareDay(page, program, fields, lang)] += 1;
        if (pictures) {
          for (const id of ['Image1', 'Image2', 'Image7', 'Image8', 'Image9']) {
            h.assert.equal(await h.visible(page, id), pictures.includes(id), id);
          }
        }
        await page.keyboard.press('F1');  // the next case starts from the pictures of start-up
      }]);
    }
    for (const [name, fields, first, among] of PageCases) {
      checks.push([`${name} (${lang})`, async () => {
        await h.typeFields(page, { ...Empty, ...fields });
        await page.focus('#Command1');
        await page.keyboard.press('Enter');
        const lines = await h.resultLines(page);
        if (first) {
          h.assert.equal(lines[0], first, name);
          h.assert.deepEqual(lines.slice(1).filter((line) => line !== ''), [], name);
        }
        if (among) h.assert.ok(lines.includes(among), `${name}: ${lines}`);
        await page.keyboard.press('F1');
      }]);
    }
    if (lang === 'ru-RU') {
      checks.push([`${RandomCases} random cases`, async () => {
        const next = h.randomSequence(20091215);
        const cases = Array.from({ length: RandomCases }, () => randomFields(next));
        console.log(`  the cases: ${answers.computed} computed, ${answers.refused} refused, ${answers.warned} refused by the command line alone`);
        const statuses = { computed: 0, refused: 0, warned: 0 };
        // A few browsers at once, each with its share of the cases: a page in the background of a
        // browser waits for input.
        const others = [];
        for (let i = 1; i < ParallelBrowsers; ++i) others.push(await h.launch(lang));
        const pages = [page];
        for (const other of others) pages.push(await h.openPage(other, h.pageUrl(pageFolder)));
        await Promise.all(pages.map(async (own, k) => {
          for (let i = k; i < cases.length; i += pages.length) {
            statuses[await compareDay(own, program, cases[i], lang)] += 1;
          }
        }));
        for (const own of pages.slice(1)) h.assert.deepEqual(own.errors, []);
        for (const other of others) await other.close();
        console.log(`  ${statuses.computed} computed, ${statuses.refused} refused, ${statuses.warned} refused by the command line alone`);
      }]);
    }
    checks.push([`no script error (${lang})`, async () => {
      h.assert.deepEqual(page.errors, []);
      await browser.close();
    }]);
  }
  await h.runChecks(checks);
}

main();
