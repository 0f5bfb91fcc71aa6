// The fields as the window has them: keystroke filters by the physical key (a Russian layout still
// types N, S, E, W), length limits, pasted text filtered, live range warnings with their texts, the
// Tab order; F1, F10, Enter, the about box and the exit question.
'use strict';

const h = require('./harness');

// Keys typed into an emptied field, and the text it holds afterwards.
const Typed = [
  ['Text1', 'a1b2c3', '12'],
  ['Text2', '1-2', '12'],
  ['Text3', '20091', '2009'],
  ['Text4', '5 5', '55'],
  ['Text7', '4.5', '45'],
  ['Text9', 'en', 'N'],
  ['Text9', 's', 'S'],
  ['Text10', 'nw', 'W'],
  ['Text10', 'e', 'E'],
  ['Text5', '1800', '180'],
  ['Text6', '-1-2x3', '-1-23'],
  ['Text11', '21', '1'],
  ['Text12', '7-6', '7-'],
  ['Text12', '--', '--'],
];

// Keys of a Russian layout: the character the layout types and the physical key it lies on.
const RussianKeys = [
  ['Text9', [['т', 'KeyN']], 'N'],
  ['Text9', [['ы', 'KeyS']], 'S'],
  ['Text10', [['у', 'KeyE']], 'E'],
  ['Text10', [['ц', 'KeyW']], 'W'],
  ['Text1', [['1', 'Digit1'], ['5', 'Digit5']], '15'],
];

const Pasted = [
  ['Text1', '3x1', '31'],
  ['Text9', 'sn', 'S'],
  ['Text6', '-12 ч', '-12'],
  ['Text10', 'щ', ''],
];

// Texts typed into an emptied field and the warning each step shows (null: none).
const Warnings = [
  ['Text1', '35', [null, 'Полундра!\nВ месяце не более 31 дня!']],
  ['Text1', '31', [null, null]],
  ['Text1', '32', [null, 'Полундра!\nВ месяце не более 31 дня!']],
  ['Text2', '13', [null, 'Карамба!\nВ году 12 месяцев!']],
  ['Text2', '12', [null, null]],
  ['Text4', '91', [null, 'Гром и молния!\nШирота не может быть более 90 градусов!']],
  ['Text4', '90', [null, null]],
  ['Text5', '181', [null, null, 'Гром и молния!\nДолгота не может быть более 180 градусов!']],
  ['Text5', '180', [null, null, null]],
  ['Text6', '-13', [null, null, 'Гром и молния!\nЧасовой пояс не может быть более 12!']],
  ['Text6', '13', [null, 'Гром и молния!\nЧасовой пояс не может быть более 12!']],
  ['Text6', '-12', [null, null, null]],
  ['Text6', '1-2', [null, null, null]],
  ['Text7', '60', [null, 'Три тысячи чертей!\nВ 1 градусе не более 60 минут!']],
  ['Text7', '59', [null, null]],
  ['Text8', '60', [null, 'Гром и молния!\nВ 1 градусе не более 60 минут!']],
];

const TabOrder = ['Text1', 'Text2', 'Text3', 'Text4', 'Command1', 'Text5', 'Text6', 'Text7', 'Text8',
  'Text9', 'Text10', 'Text11', 'Text12', 'coordinates', 'Image8', 'Image3', 'Image4',
  'precise-switch', 'Text1'];  // then the switch of the precise lines below the window

async function empty(page, id) {
  await h.typeInto(page, id, '');
}

async function value(page, id) { return page.$eval('#' + id, (input) => input.value); }

async function russianKey(page, character, code) {
  const session = await page.createCDPSession();
  const keyCode = code.startsWith('Key') ? code.charCodeAt(3) : code.charCodeAt(5);
  for (const type of ['keyDown', 'keyUp']) {
    await session.send('Input.dispatchKeyEvent', {
      type, key: character, code, text: type === 'keyDown' ? character : undefined,
      unmodifiedText: type === 'keyDown' ? character : undefined, windowsVirtualKeyCode: keyCode,
    });
  }
}

async function main() {
  const { pageFolder } = h.testArguments();
  const browser = await h.launch('ru-RU');
  const page = await h.openPage(browser, h.pageUrl(pageFolder));
  const checks = [];
  checks.push(['start texts and the focus in Text1', async () => {
    const texts = await page.$$eval('input.field', (inputs) => Object.fromEntries(inputs.map((i) => [i.id, i.value])));
    h.assert.deepEqual(texts, { Text1: '', Text2: '', Text3: '', Text4: '', Text7: '', Text9: '', Text5: '',
      Text8: '', Text10: '', Text6: '', Text11: '', Text12: '-6' });
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'Text1');
  }]);
  for (const [id, keys, expected] of Typed) {
    checks.push([`typing ${JSON.stringify(keys)} into ${id} gives ${JSON.stringify(expected)}`, async () => {
      await empty(page, id);
      await page.keyboard.type(keys);
      h.assert.equal(await value(page, id), expected);
      h.assert.equal(await h.messageBoxText(page), null);
    }]);
  }
  for (const [id, keys, expected] of RussianKeys) {
    checks.push([`a Russian layout types ${JSON.stringify(expected)} into ${id}`, async () => {
      await empty(page, id);
      for (const [character, code] of keys) await russianKey(page, character, code);
      h.assert.equal(await value(page, id), expected);
    }]);
  }
  for (const [id, text, expected] of Pasted) {
    checks.push([`pasting ${JSON.stringify(text)} into ${id} keeps ${JSON.stringify(expected)}`, async () => {
      await empty(page, id);
      await page.evaluate((field, pasted) => {
        const data = new DataTransfer();
        data.setData('text/plain', pasted);
        document.getElementById(field).dispatchEvent(new InputEvent('beforeinput', {
          inputType: 'insertFromPaste', dataTransfer: data, bubbles: true, cancelable: true,
        }));
      }, id, text);
      h.assert.equal(await value(page, id), expected);
    }]);
  }
  checks.push(['Enter and the clipboard controls type nothing', async () => {
    await empty(page, 'Text1');
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    h.assert.equal(await value(page, 'Text1'), '1');
    h.assert.equal(await page.$eval('#Label1', (line) => line.textContent), '');
  }]);
  for (const [id, text, expected] of Warnings) {
    checks.push([`warnings while typing ${text} into ${id}`, async () => {
      await empty(page, id);
      const shown = [];
      for (const character of text) {
        await page.keyboard.type(character);
        const box = await h.messageBoxText(page);
        shown.push(box);
        if (box !== null) {
          // A dialog, not an alert dialog: a screen reader reads it once as it takes the focus.
          h.assert.deepEqual(await page.$eval('#message-box', (b) => [b.getAttribute('role'), b.matches(':modal')]),
            ['dialog', true]);
          await page.keyboard.press('Enter');
        }
      }
      h.assert.deepEqual(shown, expected);
      h.assert.equal(await value(page, id), text, 'a warning leaves the text as it is');
      h.assert.equal(await page.evaluate(() => document.activeElement.id), id);
    }]);
  }
  checks.push(['a backspace after a warning does not warn again', async () => {
    await empty(page, 'Text1');
    await page.keyboard.type('3');
    await page.keyboard.type('5');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Backspace');
    h.assert.equal(await value(page, 'Text1'), '3');
    h.assert.equal(await h.messageBoxText(page), null);
  }]);
  checks.push(['the Tab order', async () => {
    await page.focus('#Text1');
    const order = ['Text1'];
    for (let i = 1; i < TabOrder.length; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() =>
        (document.activeElement.closest('.link') ? 'coordinates' : document.activeElement.id)));
    }
    h.assert.deepEqual(order, TabOrder);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'precise-switch');
  }]);
  checks.push(['Enter on the Compute button computes; F1 empties the results', async () => {
    await h.typeFields(page, { Text1: '15', Text2: '12', Text3: '2009', Text4: '55', Text7: '45', Text9: 'n',
      Text5: '37', Text8: '37', Text10: 'e', Text6: '3', Text11: '', Text12: '-6' });
    await page.focus('#Command1');
    await page.keyboard.press('Enter');
    h.assert.equal(await page.$eval('#Label1', (line) => line.textContent), 'Восход солнца в 8 час 53 мин');
    h.assert.equal(await h.visible(page, 'Image8'), false);
    await page.focus('#Text5');
    await page.keyboard.press('F1');
    h.assert.deepEqual(new Set(await h.resultLines(page)), new Set(['']));
    h.assert.equal(await h.visible(page, 'Image1'), true);
    h.assert.equal(await h.visible(page, 'Image8'), true);
    h.assert.equal(await value(page, 'Text5'), '37', 'F1 leaves the fields');
  }]);
  checks.push(['F10 shows the portrait while it is held', async () => {
    await page.keyboard.down('F10');
    h.assert.equal(await h.visible(page, 'Image10'), true);
    await page.keyboard.press('Shift');
    h.assert.equal(await h.visible(page, 'Image10'), true);
    await page.keyboard.up('F10');
    h.assert.equal(await h.visible(page, 'Image10'), false);
  }]);
  checks.push(['the about button shows the shark while pressed, then the about box', async () => {
    const fish = await page.$('#Image3');
    const box = await fish.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    h.assert.equal(await h.visible(page, 'Image6'), true);
    h.assert.equal(await h.visible(page, 'Image3'), false);
    await page.mouse.up();
    h.assert.equal(await h.visible(page, 'Image6'), false);
    h.assert.equal(await page.$eval('#spr', (about) => about.open), true);
    const texts = await page.$$eval('#spr .label', (labels) => labels.map((l) => l.textContent));
    h.assert.equal(texts[0], 'Расчет восхода и захода Солнца');
    h.assert.match(texts[2], /^В данной автономной программе .* электронный адрес .+\. {3}$/);
    await page.click('#spr button');
    h.assert.equal(await page.$eval('#spr', (about) => about.open), false);
  }]);
  checks.push(['the exit question: No leaves everything as it was', async () => {
    const before = await page.$$eval('input.field', (inputs) => inputs.map((i) => i.value));
    await page.focus('#Image4');
    await page.keyboard.press('Space');
    h.assert.equal(await h.messageBoxText(page), 'Хотите сойти с борта ?');
    const buttons = await page.$$eval('#message-box button', (all) => all.map((b) => b.textContent));
    h.assert.deepEqual(buttons, ['Да', 'Нет']);
    await page.click('#message-box button:last-child');
    h.assert.equal(await h.visible(page, 'Form1'), true);
    h.assert.deepEqual(await page.$$eval('input.field', (inputs) => inputs.map((i) => i.value)), before);
  }]);
  checks.push(['Tab and Shift+Tab select a field\'s text, so typing replaces it; a click does not', async () => {
    await h.typeFields(page, { Text1: '15', Text2: '12', Text3: '2009' });
    await page.focus('#Text1');
    await page.keyboard.press('Tab');
    await page.keyboard.type('6');
    h.assert.equal(await value(page, 'Text2'), '6');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await page.keyboard.type('14');
    h.assert.equal(await value(page, 'Text1'), '14');
    await page.click('#Text3');
    await page.keyboard.type('1');
    h.assert.equal(await value(page, 'Text3'), '2009', 'a click leaves the full year as it is');
  }]);
  checks.push(['the about box: Escape closes it, Tab stays in it, the focus goes back', async () => {
    await page.focus('#Image3');
    await page.keyboard.press('Enter');
    h.assert.equal(await page.$eval('#spr', (about) => about.open), true);
    h.assert.deepEqual(await page.$eval('#spr', (about) => about.getAttribute('aria-describedby').split(' ')
      .map((id) => document.getElementById(id).textContent.slice(0, 30))),
    ['Расчет восхода и захода Солнца', 'v 2.0.0', 'В данной автономной программе ',
      await page.$eval('#spr-Label3', (notice) => notice.textContent.slice(0, 30))]);
    for (const key of ['Tab', 'Tab']) {
      await page.keyboard.press(key);
      h.assert.equal(await page.evaluate(() => document.activeElement.closest('#spr') !== null), true, key);
    }
    await page.keyboard.press('Escape');
    h.assert.equal(await page.$eval('#spr', (about) => about.open), false);
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'Image3');
  }]);
  checks.push(['every field, button and link shows a focus ring of at least 2 px', async () => {
    const ids = ['Text1', 'Text2', 'Text3', 'Text4', 'Command1', 'Text5', 'Text6', 'Text7', 'Text8', 'Text9',
      'Text10', 'Text11', 'Text12', 'coordinates-link', 'Image8', 'Image3', 'Image4'];
    await page.focus('#Text1');
    for (const id of ids) {
      const ring = await page.$eval('#' + id, (element) => {
        const style = getComputedStyle(element);
        return [document.activeElement === element, style.outlineStyle, parseFloat(style.outlineWidth)];
      });
      h.assert.equal(ring[0], true, id + ' has the focus');
      h.assert.notEqual(ring[1], 'none', id);
      h.assert.ok(ring[2] >= 2, `${id}: ${ring[2]} px`);
      await page.keyboard.press('Tab');
    }
  }]);
  checks.push(['the panels\' controls show the focus ring too', async () => {
    await page.focus('#Text1');
    await page.keyboard.press('F2');
    const rings = [];
    for (let i = 0; i < 4; i++) {
      rings.push(await page.evaluate(() => {
        const style = getComputedStyle(document.activeElement);
        return `${document.activeElement.id} ${style.outlineStyle} ${parseFloat(style.outlineWidth)}`;
      }));
      await page.keyboard.press('Tab');
    }
    h.assert.deepEqual(rings, ['sun-time solid 2', 'sun-compass solid 2', 'sun-variation solid 2',
      'sun-compute solid 2']);
  }]);
  checks.push(['F2 and Tab select the panel\'s text, so that typing replaces it; a click does not', async () => {
    await page.$eval('#sun-compass', (input) => { input.value = '123'; });
    await page.$eval('#sun-variation', (input) => { input.value = '4'; });
    const selection = () => page.evaluate(() => {
      const e = document.activeElement;
      return [e.id, e.selectionStart, e.selectionEnd];
    });
    await page.focus('#Text1');
    await page.keyboard.press('F2');
    const time = await page.$eval('#sun-time', (input) => input.value.length);
    h.assert.deepEqual(await selection(), ['sun-time', 0, time]);
    await page.keyboard.press('Tab');
    h.assert.deepEqual(await selection(), ['sun-compass', 0, 3]);
    await page.keyboard.type('15');
    h.assert.equal(await value(page, 'sun-compass'), '15');
    await page.click('#sun-variation');
    const [, start, end] = await selection();
    h.assert.equal(start, end, 'a click puts the caret, as in any field');
    await page.keyboard.press('F2');
    h.assert.equal(await page.evaluate(() => document.activeElement.id), 'Text1');
  }]);
  checks.push(['the coordinates link opens the city page shipped with the page', async () => {
    const href = await page.$eval('.link a', (link) => link.href);
    h.assert.match(href, /\/cities\.html\?calculator$/);
    const opened = await browser.newPage();
    await opened.goto(href);
    h.assert.match(await opened.title(), /Координаты/);
    await opened.close();
  }]);
  checks.push(['no script error', async () => {
    h.assert.deepEqual(page.errors, []);
  }]);
  checks.push(['«Да» to the exit question says what happened where the tab stays open', async () => {
    const left = await browser.newPage();
    await left.goto('about:blank');  // a tab with history, which a page may not close
    await left.goto(h.pageUrl(pageFolder));
    await left.waitForSelector('body[data-ready]');
    await left.focus('#Image4');
    await left.keyboard.press('Enter');
    await left.keyboard.press('Enter');
    h.assert.equal(await h.visible(left, 'Form1'), false);
    h.assert.deepEqual(await left.$eval('#left', (text) => [!text.hidden, text.textContent, document.activeElement === text]),
      [true, 'Вы сошли с борта: программа закрыта. Чтобы начать снова, обновите страницу.', true]);
  }]);
  await h.runChecks(checks);
  await browser.close();
}

main();
