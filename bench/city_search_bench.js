// The city page's search on a phone-class processor: Chromium's CPU throttled 4 times (the
// DevTools protocol's Emulation.setCPUThrottlingRate), the time from the end of the typing pause
// to the found rows shown (the next frame after the table changed), for searches in Russian, in
// English, with a slip of a letter and one that finds thousands. It fails when one takes more
// than 50 ms.
// Usage: node bench/city_search_bench.js BUILD/web BUILD/app/ortivo
'use strict';

const path = require('node:path');
const h = require('../web/tests/harness');

const Throttling = 4;
const GoalMilliseconds = 50;  // a search answers within this of the pause
const Rounds = 7;
const PauseMilliseconds = 300;  // the page's pause before it searches
const Searches = ['мурманск', 'Мурманкс', 'Arkhangelsk', 'Петропавловск Камчатский', 'Cape Town', 'тикси',
  'а', 'saint petersburg'];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Types the text at once and gives the milliseconds from the pause's end to the frame that shows
// the rows found.
async function searchTime(page, text) {
  return page.evaluate((typed, pause) => new Promise((resolve) => {
    const field = document.getElementById('search');
    let typedAt = 0;
    const watch = new MutationObserver(() => {
      watch.disconnect();
      requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - typedAt - pause), 0));
    });
    watch.observe(document.querySelector('table'), { childList: true, subtree: true });
    field.value = typed;
    typedAt = performance.now();
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }), text, PauseMilliseconds);
}

const Viewports = [['a phone', { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
  ['a desktop', { width: 1280, height: 800 }]];

async function main() {
  const { pageFolder } = h.testArguments();
  const browser = await h.launch('ru-RU');
  for (const [name, viewport] of Viewports) await measure(browser, pageFolder, name, viewport);
  await browser.close();
}

async function measure(browser, pageFolder, name, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto('file://' + path.join(pageFolder, 'cities.html?calculator'));
  await page.waitForFunction(() => /^мест: \d+$/.test(document.getElementById('found').textContent));
  const places = await page.$eval('#found', (found) => found.textContent);
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: Throttling });
  await page.bringToFront();
  console.log(`The city page's search on ${name} (${places}), CPU throttled ${Throttling}x, ` +
    `median and slowest of ${Rounds}:`);
  const times = Object.fromEntries(Searches.map((text) => [text, []]));
  const found = {};
  // The first search from the whole table, as a user's first (typed key by key, the table goes at
  // the first key); then each after another.
  await page.focus('#search');
  await page.keyboard.type('архангельс');
  const first = await searchTime(page, 'архангельск');
  for (let round = 0; round < Rounds; ++round) {
    for (const text of Searches) {
      times[text].push(await searchTime(page, text));
      found[text] = await page.$eval('#found', (count) => count.textContent);
    }
  }
  console.log(`  the first search after the page opened: ${first.toFixed(1)} ms`);
  let slowest = first;
  for (const text of Searches) {
    const worst = Math.max(...times[text]);
    slowest = Math.max(slowest, worst);
    console.log(`  ${JSON.stringify(text).padEnd(28)} ${median(times[text]).toFixed(1).padStart(6)} ms` +
      `  ${worst.toFixed(1).padStart(6)} ms  (${found[text]})`);
  }
  console.log(`  slowest of all: ${slowest.toFixed(1)} ms after the pause`);
  if (slowest > GoalMilliseconds) {
    console.log(`  MISSED: the goal is ${GoalMilliseconds} ms`);
    process.exitCode = 1;
  }
  await page.close();
}

main();
