// The window as a page: it builds the controls from the layout the compiled core gives, passes
// every keystroke, text and click to the core and shows what comes back. No number, text or rule
// is made here.
'use strict';

(function () {
  const TwipsPerPixel = 15;
  const PixelsPerPoint = 96 / 72;
  const TickMilliseconds = 1000;
  const AnnouncementMilliseconds = 3000;
  const BuildCheckMilliseconds = 60 * 60 * 1000;  // an open tab asks for a new build this often

  let core = null;
  let layout = null;
  const controls = {};  // object name -> element
  const fieldElements = [];  // by field index
  const pictureElements = [];  // by picture index
  let resultElements = [];  // by result line
  let computedTexts = null;  // the field texts of the day the result lines show
  let greetingTicks = 0;
  let greetingTimer = null;
  let offeredFiles = [];  // the object URLs of the year files on offer

  function px(twips) { return twips / TwipsPerPixel; }

  // The browser's regional decimal separator, as the window takes the desktop's.
  function decimalSeparator() {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  }

  function place(element, left, top) {
    element.style.setProperty('--left', px(left) + 'px');
    element.style.setProperty('--top', px(top) + 'px');
  }

  function styleText(element, entry) {
    element.style.setProperty('--font-size', (entry.font.points * PixelsPerPoint) + 'px');
    element.style.setProperty('--colour', entry.colour);
    if (entry.font.italic) element.classList.add('italic');
  }

  function label(entry, tag) {
    const element = document.createElement(tag || 'div');
    element.id = entry.name;
    element.className = 'label';
    element.textContent = entry.text;
    place(element, entry.left, entry.top);
    styleText(element, entry);
    if (entry.toolTip) element.title = entry.toolTip;
    if (entry.hiddenAtStart) element.hidden = true;
    controls[entry.name] = element;
    return element;
  }

  // A message box of the window: the program's title, the exclamation icon and one OK button, or
  // the question's Yes and No. Resolves with the pressed button.
  function messageBox(text, buttons) {
    return new Promise((resolve) => {
      const box = document.getElementById('message-box');
      box.querySelector('.box-title').textContent = layout.messageTitle;
      box.querySelector('.box-text').textContent = text;
      box.querySelector('.box-icon').className = 'box-icon ' + (buttons.length > 1 ? 'question' : 'exclamation');
      box.setAttribute('role', 'dialog');
      const row = box.querySelector('.box-buttons');
      row.replaceChildren();
      // The focus goes back at once, as the window's box gives it back: the dialog's close event
      // comes a task later, and a key pressed meanwhile would land on no field.
      const returnTo = document.activeElement;
      // Only a focus still in the box, or nowhere, is given back: the user may have moved on.
      const giveFocusBack = () => {
        const focus = document.activeElement;
        if (returnTo && (!focus || focus === document.body || box.contains(focus))) returnTo.focus();
      };
      for (const caption of buttons) {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = caption;
        button.addEventListener('click', () => { box.close(); giveFocusBack(); resolve(caption); });
        row.appendChild(button);
      }
      box.addEventListener('close', giveFocusBack, { once: true });
      silenceAnnouncements();
      box.showModal();
      row.firstChild.focus();
    });
  }

  // One text spoken once: the live region is emptied a moment later, so that nothing is left in
  // it to be read again when a box closes or the focus moves.
  // The page's own region, or the panel «Пеленг Солнца»'s.
  const announcementTimers = new Map();
  function announce(text, regionId = 'announcement') {
    const region = document.getElementById(regionId);
    clearTimeout(announcementTimers.get(regionId));
    region.textContent = text;
    announcementTimers.set(regionId, setTimeout(() => { region.textContent = ''; }, AnnouncementMilliseconds));
  }

  // A box opens: what was announced before it has been spoken, and nothing is left in a live
  // region for the screen reader to read again when the box closes, however soon that is.
  function silenceAnnouncements() {
    for (const [regionId, timer] of announcementTimers) {
      clearTimeout(timer);
      document.getElementById(regionId).textContent = '';
    }
  }

  // --- the fields ----------------------------------------------------------------------------

  function warnIfOutOfRange(field) {
    const warning = core.rangeWarning(field.index, fieldElements[field.index].value);
    if (warning) messageBox(warning, [layout.okText]);
  }

  function insertText(input, text) {
    const limit = input.maxLength > 0 ? input.maxLength : Infinity;
    const start = input.selectionStart;
    const end = input.selectionEnd;
    const room = limit - (input.value.length - (end - start));
    const kept = Array.from(text).slice(0, Math.max(0, room)).join('');
    if (!kept) return;
    input.setRangeText(kept, start, end, 'end');
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }

  // A typed character by the physical key, as a US keyboard writes it, so that a Russian layout
  // still types N, S, E, W; the key's own character where the key has no US meaning.
  function typedCode(event) {
    const us = core.usKeyCharacter(event.code, event.shiftKey);
    return us || event.key.codePointAt(0);
  }

  function onFieldKey(field, event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === 'Enter' || event.key.length === 0 || Array.from(event.key).length !== 1) return;
    event.preventDefault();
    const code = core.filterKey(field.index, typedCode(event));
    if (code) insertText(event.target, String.fromCodePoint(code));
  }

  // Text that arrives otherwise (pasted, dropped, from a phone's keyboard) passes the same filter.
  function onFieldBeforeInput(field, event) {
    if (!event.inputType.startsWith('insert') || event.data === null && !event.dataTransfer) return;
    const text = event.data !== null ? event.data : event.dataTransfer.getData('text/plain');
    event.preventDefault();
    insertText(event.target, core.filterText(field.index, text));
  }

  function fieldTexts() { return fieldElements.map((input) => input.value); }

  function setFieldText(index, text) {
    fieldElements[index].value = text;
    warnIfOutOfRange(layout.fields[index]);
  }

  // --- the pictures and the result lines -------------------------------------------------------

  function setPictureVisible(index, visible) { pictureElements[index].hidden = !visible; }

  function applyEvents(events) {
    for (const event of events) {
      if (event.kind === 'field') setFieldText(event.control, event.text);
      else if (event.kind === 'picture') setPictureVisible(event.control, event.visible);
      else if (event.kind === 'firstLine') {
        resultElements[0].textContent = event.text;
        if (event.text) announce(event.text);
      } else if (event.kind === 'status') {
        const status = controls[layout.statusLine.name];
        status.textContent = event.text;
        status.hidden = false;
      } else if (event.kind === 'failure') messageBox(event.text, [layout.okText]);
      else if (event.kind === 'greeting') startGreeting();
    }
  }

  function compute() {
    const texts = fieldTexts();
    const result = core.compute(texts, decimalSeparator());
    applyEvents(result.events);
    computedTexts = result.lines ? texts : null;
    showPrecise();
    if (!result.lines) return;
    result.lines.forEach((text, i) => { resultElements[i].textContent = text; });
    if (result.twilightToolTip) resultElements[resultElements.length - 1].title = result.twilightToolTip;
    for (const shown of result.pictures) setPictureVisible(shown.picture, shown.visible);
    // As the window speaks it: the first line (the rising, or the kind of day), once.
    if (result.lines[0]) announce(result.lines[0]);
  }

  function clearResults() {
    computedTexts = null;
    showPrecise();
    for (const line of resultElements) line.textContent = '';
    for (const index of layout.resultPictures) setPictureVisible(index, layout.pictures[index].shown);
  }

  function download(name, bytes, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), TickMilliseconds);
  }

  function offerTables(report) {
    const offer = document.getElementById('year-files');
    const base = report.fileName.replace(/\.html$/, '');
    const files = [
      [report.fileName, report.page, 'text/html'],
      [base + '.csv', report.csv, 'text/csv'],
      [base + '.ics', report.ics, 'text/calendar'],
      [base + '.svg', report.svg, 'image/svg+xml'],
    ];
    offer.replaceChildren();
    // The files of the report replaced are let go, so that reports do not pile up in memory.
    for (const url of offeredFiles) URL.revokeObjectURL(url);
    offeredFiles = [];
    for (const [name, content, type] of files) {
      if (content === undefined) continue;
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([content], { type }));
      offeredFiles.push(link.href);
      link.download = name;
      const format = layout.fileFormats.find((f) => name.endsWith(f.ending));
      link.textContent = format ? `${name} (${format.word})` : name;
      item.appendChild(link);
      offer.appendChild(item);
    }
    offer.hidden = false;
  }

  function runYearReport() {
    const report = core.yearReport(fieldTexts(), decimalSeparator());
    applyEvents(report.events);
    if (report.outcome !== 'written') return;
    download(report.fileName, report.page, 'text/html');
    offerTables(report);
  }

  function startGreeting() {
    greetingTicks = 0;
    clearInterval(greetingTimer);
    greetingTimer = setInterval(greetingTick, TickMilliseconds);
  }

  function greetingTick() {
    const step = core.greetingStep(++greetingTicks);
    const status = controls[layout.statusLine.name];
    if (step.text) status.textContent = step.text;
    if (step.hide) {
      status.hidden = true;
      clearInterval(greetingTimer);
    }
  }

  // --- the precise opinion beside the window -------------------------------------------------

  // With the switch on, the lines of both opinions for the day the window shows, at the typed
  // height of eye, or the message that refuses them.
  function showPrecise() {
    const on = document.getElementById('precise-switch').checked;
    const panel = document.getElementById('precise-lines');
    document.querySelector('.precise-height').hidden = !on;
    panel.hidden = !on;
    panel.replaceChildren();
    if (!on || !computedTexts) return;
    const height = document.getElementById('precise-height').value;
    const result = core.precise(computedTexts, height, decimalSeparator());
    const lines = result.lines || (result.error ? [result.error] : []);
    for (const text of lines) {
      const line = document.createElement('p');
      line.textContent = text;
      panel.appendChild(line);
    }
    panel.classList.toggle('refused', !result.lines);
  }

  function buildPrecisePanel() {
    const texts = core.preciseTexts();
    const section = document.getElementById('precise');
    section.setAttribute('aria-label', texts.switchText);
    const toggle = document.getElementById('precise-switch');
    toggle.nextElementSibling.textContent = texts.switchText;
    toggle.addEventListener('change', showPrecise);
    document.getElementById('precise-height-caption').textContent = texts.heightCaption;
    const height = document.getElementById('precise-height');
    height.value = texts.heightStart;
    height.addEventListener('input', showPrecise);
    document.getElementById('precise-lines').setAttribute('aria-label', texts.switchText);
    controls.preciseSwitch = toggle;
    controls.preciseHeight = height;
  }

  // --- the date and clock lines ----------------------------------------------------------------

  function dateAndClock() {
    const now = new Date();
    controls[layout.dateLine.name].textContent =
      core.dateLine(new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(now));
    const tick = () => {
      controls[layout.clockLine.name].textContent =
        core.clockLine(new Intl.DateTimeFormat(undefined, { timeStyle: 'medium' }).format(new Date()));
    };
    tick();
    setInterval(tick, TickMilliseconds);
  }

  // --- building the window ---------------------------------------------------------------------

  function pictureElement(entry) {
    const image = document.createElement('img');
    image.src = entry.file;
    image.alt = entry.description;
    image.width = entry.width;
    image.height = entry.height;
    image.draggable = false;
    if (entry.toolTip) image.title = entry.toolTip;
    if (!entry.clickable && !entry.inactiveButton) {
      image.id = entry.name;
      image.className = 'picture';
      place(image, entry.left, entry.top);
      return image;
    }
    const button = document.createElement('button');
    button.type = 'button';
    button.id = entry.name;
    button.className = 'picture picture-button';
    button.setAttribute('aria-label', entry.accessibleName);
    if (entry.toolTip) button.title = entry.toolTip;
    image.alt = '';
    image.removeAttribute('title');
    button.appendChild(image);
    place(button, entry.left, entry.top);
    if (entry.inactiveButton) button.setAttribute('aria-disabled', 'true');
    return button;
  }

  // A picture button shows its pressed face from the press to the release, then runs its command.
  function pictureButton(button, pressed, command) {
    const release = () => {
      window.removeEventListener('pointerup', release);
      setPictureVisible(pressed, false);
      setPictureVisible(button, true);
      command();
    };
    pictureElements[button].addEventListener('pointerdown', (event) => {
      event.preventDefault();
      setPictureVisible(button, false);
      setPictureVisible(pressed, true);
      window.addEventListener('pointerup', release);
    });
    pictureElements[button].addEventListener('click', (event) => {
      if (event.detail === 0) command();  // Space or Enter on the focused button
    });
  }

  function openAboutBox() {
    const box = document.getElementById(layout.about.name);
    if (!box.open) {
      aboutOpener = document.activeElement;
      box.show();
      centreAboutNotice(box);
    }
    box.querySelector('button').focus();
  }

  let aboutOpener = null;
  function closeAboutBox() {
    const box = document.getElementById(layout.about.name);
    if (!box.open) return;
    const focusInBox = box.contains(document.activeElement);
    box.close();
    if (focusInBox && aboutOpener && !aboutOpener.hidden) aboutOpener.focus();
  }

  // While the about box is open its button keeps the focus on Tab, and Escape closes it.
  function onAboutKey(event) {
    const box = document.getElementById(layout.about.name);
    if (!box.open || !box.contains(document.activeElement)) return;
    if (event.key === 'Escape') {
      event.preventDefault();
      closeAboutBox();
    } else if (event.key === 'Tab') {
      event.preventDefault();
      box.querySelector('button').focus();
    }
  }

  async function askToLeave() {
    const answer = await messageBox(layout.leaveQuestion, [layout.yesText, layout.noText]);
    if (answer !== layout.yesText) return;
    document.getElementById(layout.about.name).close();
    window.close();
    // Where the page cannot close its tab, it says so in place of the window.
    document.getElementById(layout.name).hidden = true;
    const left = document.getElementById('left');
    left.textContent = layout.leftText;
    left.hidden = false;
    left.focus();
  }

  function buildCaption() {
    const caption = document.getElementById('caption');
    const highlight = getComputedStyle(document.getElementById('highlight')).backgroundColor;
    const [r, g, b] = highlight.match(/\d+/g).map(Number);
    const paint = core.caption(document.getElementById(layout.name).offsetWidth, r, g, b);
    caption.style.setProperty('--caption-height', paint.height + 'px');
    caption.style.setProperty('--caption-end', highlight);
    for (const band of paint.bands) {
      const element = document.createElement('div');
      element.className = 'band';
      element.style.cssText =
        `left:${band.left}px;top:${band.top}px;width:${band.width}px;height:${band.height}px;background:${band.colour}`;
      caption.appendChild(element);
    }
    const title = caption.querySelector('.caption-title');
    title.textContent = layout.title;
    title.style.left = paint.title.left + 'px';
    const icon = caption.querySelector('.caption-icon');
    icon.style.cssText =
      `left:${paint.icon.left}px;top:${paint.icon.top}px;width:${paint.icon.width}px;height:${paint.icon.height}px`;
  }

  // The about box: modeless, so the window stays usable; OK dismisses it.
  function buildAboutBox() {
    const about = layout.about;
    const box = document.getElementById(about.name);
    box.querySelector('.box-title').textContent = about.title;
    const body = box.querySelector('.about-body');
    for (const entry of about.labels) {
      const element = label(entry);
      element.id = about.name + '-' + entry.name;
      if (entry.width) {
        element.classList.add('wrapped');
        element.style.setProperty('--width', px(entry.width) + 'px');
        element.style.setProperty('--height', px(entry.height) + 'px');
      }
      body.appendChild(element);
    }
    const ok = box.querySelector('button');
    ok.id = about.name + '-' + about.ok.name;
    ok.textContent = about.ok.text;
    place(ok, about.ok.left, about.ok.top);
    ok.style.setProperty('--width', px(about.ok.width) + 'px');
    ok.style.setProperty('--height', px(about.ok.height) + 'px');
    ok.addEventListener('click', closeAboutBox);
    box.setAttribute('aria-describedby', about.labels.map((entry) => about.name + '-' + entry.name).join(' '));
  }

  // Whatever the notice says, it stands in the middle of the box: placed once the box is shown.
  function centreAboutNotice(box) {
    const body = box.querySelector('.about-body');
    for (const entry of layout.about.labels) {
      if (!entry.centred) continue;
      const element = document.getElementById(layout.about.name + '-' + entry.name);
      element.style.setProperty('--left', (body.clientWidth - element.offsetWidth) / 2 + 'px');
    }
  }

  // A field with its caption, the keystroke filter and the live range check.
  function fieldCell(cell) {
    const field = layout.fields[cell.field];
    const wrapper = document.createElement('div');
    wrapper.className = 'field-cell';
    const fieldCaption = label(cell.caption, 'label');
    fieldCaption.htmlFor = field.name;
    const input = document.createElement('input');
    input.id = field.name;
    input.className = 'field';
    input.type = 'text';
    input.value = field.initialText;
    if (field.maxLength > 0) input.maxLength = field.maxLength;
    input.inputMode = field.digitsOnly ? 'numeric' : 'text';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('autocapitalize', 'characters');
    input.setAttribute('aria-label', field.accessibleName);
    place(input, field.left, field.top);
    input.addEventListener('keydown', (event) => onFieldKey(field, event));
    input.addEventListener('beforeinput', (event) => onFieldBeforeInput(field, event));
    input.addEventListener('input', () => warnIfOutOfRange(field));
    fieldElements[field.index] = input;
    controls[field.name] = input;
    wrapper.append(fieldCaption, input);
    return wrapper;
  }

  // A row of fields under its caption, a group named by it; the latitude's caption opens the
  // coordinates page.
  function fieldRow(row) {
    const group = document.createElement('div');
    group.className = 'field-row';
    group.setAttribute('role', 'group');
    const caption = label(row.caption);
    group.setAttribute('aria-label', row.caption.text);
    if (row.caption.opensCoordinatesPage) {
      const link = document.createElement('a');
      link.href = layout.citiesPage + '?calculator';  // its rows then offer «В расчет»
      link.target = '_blank';
      link.rel = 'noopener';
      link.textContent = caption.textContent;
      link.setAttribute('aria-label', layout.coordinatesLinkName);
      link.title = caption.title;
      caption.removeAttribute('title');
      caption.replaceChildren(link);
      caption.classList.add('link');
      link.id = 'coordinates-link';
      controls.coordinatesLink = link;
    }
    group.appendChild(caption);
    for (const cell of row.cells) group.appendChild(fieldCell(cell));
    return group;
  }

  function computeButton() {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = layout.computeButton.name;
    button.className = 'compute';
    button.textContent = layout.computeButton.text;
    place(button, layout.computeButton.left, layout.computeButton.top);
    button.addEventListener('click', compute);
    controls[button.id] = button;
    return button;
  }

  // The result lines, read out whole when they change.
  function resultsSection() {
    const results = document.createElement('section');
    results.id = 'results';
    results.setAttribute('aria-label', layout.resultsName);
    resultElements = layout.resultLines.map((entry) => {
      const line = label(entry, 'p');
      results.appendChild(line);
      return line;
    });
    return results;
  }

  // The pictures, the picture buttons' commands, the date and clock lines, the maker's notice and
  // the list of the year's files.
  function picturesAndLines(client) {
    for (const entry of layout.pictures) {
      const element = pictureElement(entry);
      element.hidden = !entry.shown;
      pictureElements[entry.index] = element;
      controls[entry.name] = element;
      client.appendChild(element);
    }
    client.appendChild(label(layout.dateLine));
    client.appendChild(label(layout.clockLine));
    const notice = label(layout.notice);
    notice.style.setProperty('--width', px(layout.notice.width) + 'px');
    client.appendChild(notice);

    const files = document.createElement('ul');
    files.id = 'year-files';
    files.hidden = true;
    files.setAttribute('aria-label', layout.filesName);
    client.appendChild(files);

    const p = layout.pictureIndex;
    pictureElements[p.report].addEventListener('click', () => runYearReport());
    pictureButton(p.about, p.aboutPressed, openAboutBox);
    pictureButton(p.exit, p.exitPressed, askToLeave);
  }

  function buildWindow() {
    const client = document.getElementById('client');
    document.title = layout.title;
    client.appendChild(label(layout.heading, 'h1'));
    for (const row of layout.rows) client.appendChild(fieldRow(row));
    client.appendChild(computeButton());
    client.appendChild(label(layout.statusLine));
    controls[layout.statusLine.name].setAttribute('role', 'status');
    client.appendChild(resultsSection());
    picturesAndLines(client);
  }

  // --- the panel «Пеленг Солнца», outside the window ------------------------------------------

  function twoDigits(value) { return String(value).padStart(2, '0'); }

  function buildSunPanel() {
    const texts = core.sunPanel();
    const panel = document.getElementById('sun-panel');
    panel.querySelector('#sun-title').textContent = texts.title;
    panel.querySelector('.sun-hint').textContent = texts.hint;
    for (const [id, text] of [['sun-time', texts.time], ['sun-compass', texts.compass],
      ['sun-variation', texts.variation]]) {
      panel.querySelector(`label[for="${id}"]`).textContent = text;
    }
    panel.querySelector('#sun-compute').textContent = texts.button;
    if (texts.unavailable) {
      const note = panel.querySelector('.sun-unavailable');
      note.textContent = texts.unavailable;
      note.hidden = false;
    }
    const now = new Date();
    document.getElementById('sun-time').value = twoDigits(now.getHours()) + ':' + twoDigits(now.getMinutes());
    document.getElementById('sun-form').addEventListener('submit', (event) => {
      event.preventDefault();
      computeSun();
    });
  }

  // The answer's lines shown, and the compass error (or the refusal) said once.
  function computeSun() {
    const value = (id) => document.getElementById(id).value;
    const result = core.sunBearing(fieldTexts(), value('sun-time'), value('sun-compass'),
      value('sun-variation'), decimalSeparator());
    const list = document.getElementById('sun-lines');
    list.replaceChildren(...(result.lines || [result.error]).map((text) => {
      const item = document.createElement('li');
      item.textContent = text;
      return item;
    }));
    announce(result.error || result.compassLine || '', 'sun-status');
  }

  // --- the panel «Обсервация по Солнцу», after the panel «Пеленг Солнца» ----------------------

  const SightFields = [['sight-time', 'time'], ['sight-altitude', 'altitude'], ['sight-limb', 'limb'],
    ['sight-index', 'indexCorrection'], ['sight-height', 'height'], ['sight-temperature', 'temperature'],
    ['sight-pressure', 'pressure']];

  function buildSightPanel() {
    const texts = core.sightPanel();
    const panel = document.getElementById('sight-panel');
    panel.querySelector('#sight-title').textContent = texts.title;
    panel.querySelector('.sight-hint').textContent = texts.hint;
    for (const [id, key] of SightFields) panel.querySelector(`label[for="${id}"]`).textContent = texts[key];
    panel.querySelector('.sight-noon span').textContent = texts.noon;
    for (const [value, text] of texts.limbs) panel.querySelector('#sight-limb').add(new Option(text, value));
    panel.querySelector('#sight-compute').textContent = texts.button;
    panel.querySelector('#sight-sheet').alt = texts.sheet;
    if (texts.unavailable) {
      const note = panel.querySelector('.sight-unavailable');
      note.textContent = texts.unavailable;
      note.hidden = false;
    }
    document.getElementById('sight-form').addEventListener('submit', (event) => {
      event.preventDefault();
      computeSight();
    });
  }

  // The answer's lines and its plotting sheet shown, and the intercept (or the refusal) said once.
  function computeSight() {
    const fields = { noon: document.getElementById('sight-noon').checked };
    for (const [id, key] of SightFields) fields[key] = document.getElementById(id).value;
    const result = core.sightLine(fieldTexts(), fields, decimalSeparator());
    document.getElementById('sight-lines').replaceChildren(...(result.lines || [result.error]).map((text) => {
      const item = document.createElement('li');
      item.textContent = text;
      return item;
    }));
    const sheet = document.getElementById('sight-sheet');
    sheet.hidden = !result.sheet;
    sheet.src = result.sheet ? 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(result.sheet) : '';
    announce(result.error || result.interceptLine || '', 'sight-status');
  }

  // The panel comes after the panel «Пеленг Солнца» in the Tab order, and the precise switch after
  // it, wherever the page lays them out.
  const SightTabLinks = { forward: { 'sun-compute': 'sight-time', 'sight-compute': 'precise-switch' },
    backward: { 'sight-time': 'sun-compute' } };
  function onSightTab(event) {
    if (event.key !== 'Tab' || event.ctrlKey || event.altKey || document.querySelector('dialog[open]')) return;
    const next = SightTabLinks[event.shiftKey ? 'backward' : 'forward'][document.activeElement.id];
    if (!next) return;
    event.preventDefault();
    document.getElementById(next).focus();
  }

  // F2 moves between the window and the panel, whose fields lie outside the window's Tab order;
  // from either panel it goes back to the window.
  function onPanelKey(event) {
    if (event.key !== 'F2' || document.querySelector('dialog[open]')) return;
    event.preventDefault();
    if (document.activeElement.closest('#sun-panel, #sight-panel')) {
      fieldElements[0].focus();
    } else {
      document.getElementById('sun-time').focus();
    }
  }

  // --- a place from the city page ----------------------------------------------------------------

  // The fields a city page's row fills, in the order of its address: index.html#place=55,45,N,
  // 37,37,E,3&name=Москва&note=…
  const PlaceFields = ['Text4', 'Text7', 'Text9', 'Text5', 'Text8', 'Text10', 'Text6'];

  // Each text goes through the field's keystroke filter, its length limit and its range check, as
  // if typed; the row's note (what to add to the times where the zone is not the place's own)
  // is shown once the fields are filled.
  async function fillPlace(hash) {
    const parameters = new URLSearchParams(hash.replace(/^#/, ''));
    const place = parameters.get('place');
    if (place === null) return;
    history.replaceState(null, '', location.pathname + location.search);
    const texts = place.split(',');
    for (const [i, name] of PlaceFields.entries()) {
      const field = layout.fields.find((f) => f.name === name);
      const input = fieldElements[field.index];
      const filtered = Array.from(core.filterText(field.index, texts[i] || ''));
      input.value = (field.maxLength > 0 ? filtered.slice(0, field.maxLength) : filtered).join('');
      const warning = core.rangeWarning(field.index, input.value);
      if (warning) await messageBox(warning, [layout.okText]);
    }
    const placeName = parameters.get('name') || '';
    const note = parameters.get('note') || '';
    if (note) await messageBox(placeName ? `${placeName}: ${note}` : note, [layout.okText]);
    else if (placeName) announce(placeName);
  }

  // The window's Tab order, whatever the order of the page's elements.
  function onTab(event) {
    if (event.key !== 'Tab' || event.ctrlKey || event.altKey) return;
    if (document.querySelector('dialog[open]')) return;
    // The year table's files, once offered, come after the seagull that wrote them.
    const [report, ...others] = layout.pictureFocusOrder.map((index) => pictureElements[index]);
    const files = Array.from(document.querySelectorAll('#year-files:not([hidden]) a'));
    const order = layout.focusOrder.map((name) => controls[name])
      .concat([controls.coordinatesLink, report], files, others)
      .concat([controls.preciseSwitch, controls.preciseHeight])
      .filter((element) => element && !element.closest('[hidden]')
        && element.getAttribute('aria-disabled') !== 'true');
    const at = order.indexOf(document.activeElement);
    if (at < 0) return;
    event.preventDefault();
    const next = (at + (event.shiftKey ? order.length - 1 : 1)) % order.length;
    order[next].focus();
    // A field reached by Tab or Shift+Tab has its text selected, as the window's, so that what is
    // typed replaces it.
    if (order[next].classList.contains('field')) order[next].select();
  }

  // F1 empties the results, F10 shows the portrait while it is held: whatever has the focus.
  function onWindowKey(event) {
    if (event.key === 'F1') {
      event.preventDefault();
      if (event.type === 'keydown') clearResults();
    } else if (event.key === 'F10') {
      event.preventDefault();
      if (!event.repeat) setPictureVisible(layout.pictureIndex.portrait, event.type === 'keydown');
    }
  }

  async function start() {
    core = await createOrtivo();
    layout = core.layout();
    buildWindow();
    buildCaption();
    buildAboutBox();
    buildSunPanel();
    buildSightPanel();
    buildPrecisePanel();
    dateAndClock();
    window.addEventListener('keydown', onAboutKey);
    window.addEventListener('keydown', onTab);
    window.addEventListener('keydown', onWindowKey);
    window.addEventListener('keydown', onPanelKey);
    window.addEventListener('keydown', onSightTab);
    window.addEventListener('keyup', onWindowKey);
    window.addEventListener('help', (event) => event.preventDefault());
    fieldElements[0].focus();
    // The fields are filled before the page is ready; a warning or the row's note waits for OK.
    fillPlace(location.hash);
    window.addEventListener('hashchange', () => fillPlace(location.hash));
    document.body.dataset.ready = 'true';
    // Served, the page installs as an offline web app; from file:// it needs neither.
    if (location.protocol !== 'file:') {
      const manifest = document.createElement('link');
      manifest.rel = 'manifest';
      manifest.href = 'manifest.webmanifest';
      document.head.appendChild(manifest);
      if ('serviceWorker' in navigator) watchForNewBuilds();
    }
  }

  // The worker of a new build takes over at once (sw.js), with the new files in its cache; a page
  // that an older worker served then offers to reload into the new build.
  function watchForNewBuilds() {
    const served = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (served) offerReload();
    });
    navigator.serviceWorker.register('sw.js').then((registration) => {
      const check = () => registration.update().catch(() => {});
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') check();
      });
      setInterval(check, BuildCheckMilliseconds);
    }).catch(() => {});
  }

  function offerReload() {
    if (document.getElementById('new-build')) return;
    const offer = document.createElement('div');
    offer.id = 'new-build';
    offer.setAttribute('role', 'status');
    const text = document.createElement('span');
    text.textContent = layout.newBuild.text;
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = layout.newBuild.reload;
    button.addEventListener('click', () => location.reload());
    offer.append(text, ' ', button);
    document.body.appendChild(offer);
  }

  start();
})();
