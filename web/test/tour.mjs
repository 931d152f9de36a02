// The browser version in Debian's chromium, against the headless render:
// after every step of a tour the canvas must equal, pixel for pixel, what
// `zentavo-cli render` draws for the same actions. Then a draw is entered,
// the page reloaded and the draw found again; a second tab must take no
// input while the first holds the lock. Ctrl+C copies the open window's
// figures and Ctrl+S downloads the screen; the draws go out and come back in
// as CSV, and the newest entered draw is removed with the Delete key. In a
// browser profile of its own, the page's copy of the screen in words is used
// as a screen reader's user would: by role and name, with the page's keys,
// its live region heard; and in another, Tab from the words walks the
// program's buttons step for step with the program's own Tab, and axe-core
// finds nothing to fault in any window.
//
//   node tour.mjs SITE_DIR ZENTAVO_CLI WORK_DIR
//
// The chromium to drive is $ZENTAVO_CHROMIUM.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {chromium} from 'playwright-core';

import {decodePng} from './png.mjs';
import {serveFolder} from './site_server.mjs';

const require = createRequire(import.meta.url);
const [site, cli, work] = process.argv.slice(2);
const kClock = 4321234;  // hundredths of a second since midnight: fixes the random pick
const kJournalKey = 'zentavo/draws.journal';
const kWidth = 640;
const kHeight = 480;

let renders = 0;
let steps = 0;

function fail(message) {
  throw new Error(message);
}

// The native program run with args in folders of its own, over the given
// journal text (none when null); what it prints, and its folder.
function runNative(args, journal) {
  renders += 1;
  const home = path.join(work, `render${renders}`);
  const data = path.join(home, 'data');
  const runtime = path.join(home, 'run');
  fs.mkdirSync(path.join(data, 'zentavo'), {recursive: true, mode: 0o700});
  fs.mkdirSync(runtime, {recursive: true, mode: 0o700});
  if (journal !== null) {
    fs.writeFileSync(path.join(data, 'zentavo', 'draws.journal'), journal, {mode: 0o600});
  }
  const out = execFileSync(cli, args(home), {
    env: {...process.env, XDG_DATA_HOME: data, XDG_RUNTIME_DIR: runtime, HOME: home},
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return {home, out: out.toString()};
}

// A render of actions by the native program over the given journal.
function render(actions, journal) {
  const {home} = runNative((h) => ['render', '--actions', actions.join(' '), '--clock', String(kClock),
                                   path.join(h, 'expected.png')], journal);
  const file = path.join(home, 'expected.png');
  return {file, image: decodePng(fs.readFileSync(file))};
}

function nativeOutput(args, journal) {
  return runNative(() => args, journal).out;
}

// zlib's CRC-32, bit by bit: the Node.js of Debian 12 has no zlib.crc32.
function crc32(text) {
  let crc = 0xffffffff;
  for (const byte of Buffer.from(text)) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit += 1) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// The figures of `zentavo-cli report` for the built-in history.
function report(args) {
  return JSON.parse(nativeOutput(['report', ...args], null));
}

// The journal line that the native program writes.
function journalLine(kind, index, numbers) {
  const body = `${kind} ${index} ${numbers.join(' ')}`;
  return `${body} ${crc32(body).toString(16).padStart(8, '0')}\n`;
}

// One tab of the program, with the actions it has been given since it was
// last loaded.
class Tab {
  constructor(page) {
    this.page = page;
    this.actions = [];
    this.journal = null;
  }

  async open(url) {
    await this.page.goto(url);
    await this.settle();
  }

  async reload() {
    await this.page.reload();
    await this.settle();
  }

  // Waits for the program to decide whether it takes input.
  async settle() {
    await this.page.waitForFunction(() => document.body.dataset.state !== 'starting');
    this.actions = [];
    this.box = await this.page.$eval('#screen', (c) => {
      const r = c.getBoundingClientRect();
      return {left: r.left, top: r.top, scale: r.width / c.width};
    });
  }

  state() {
    return this.page.evaluate(() => document.body.dataset.state);
  }

  at(x, y) {
    return [this.box.left + (x + 0.5) * this.box.scale, this.box.top + (y + 0.5) * this.box.scale];
  }

  async click(x, y) {
    this.actions.push(`click:${x},${y}`);
    await this.page.mouse.click(...this.at(x, y));
  }

  async drag(x0, y0, x1, y1) {
    this.actions.push(`drag:${x0},${y0},${x1},${y1}`);
    await this.page.mouse.move(...this.at(x0, y0));
    await this.page.mouse.down();
    await this.page.mouse.move(...this.at(x1, y1));
    await this.page.mouse.up();
  }

  async key(word, browserKey) {
    this.actions.push(`key:${word}`);
    await this.page.keyboard.press(browserKey);
  }

  canvas() {
    return this.page.$eval('#screen', (c) => {
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let s = '';
      for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode(...d.subarray(i, i + 8192));
      return btoa(s);
    }).then((b64) => Buffer.from(b64, 'base64'));
  }

  // The canvas must come to equal the render of this tab's actions.
  async expectRender(name) {
    steps += 1;
    const expected = render(this.actions, this.journal);
    let difference = '';
    for (let tries = 0; tries < 50; ++tries) {
      difference = firstDifference(await this.canvas(), expected.image);
      if (!difference) break;
      await new Promise((r) => setTimeout(r, 100));
    }
    if (difference) {
      const shown = path.join(work, `step${steps}-canvas.png`);
      const url = await this.page.$eval('#screen', (c) => c.toDataURL('image/png'));
      fs.writeFileSync(shown, Buffer.from(url.split(',')[1], 'base64'));
      fail(`step ${steps} (${name}): the canvas differs from the render of ` +
           `"${this.actions.join(' ')}": ${difference}; see ${shown} and ${expected.file}`);
    }
    console.log(`ok: step ${steps} (${name})`);
  }
}

function firstDifference(rgba, expected) {
  if (expected.width !== kWidth || expected.height !== kHeight) {
    return `the render is ${expected.width} x ${expected.height}`;
  }
  if (rgba.length !== expected.rgba.length) return `the canvas holds ${rgba.length} bytes`;
  let count = 0;
  let first = -1;
  for (let i = 0; i < rgba.length; ++i) {
    if (rgba[i] !== expected.rgba[i]) {
      if (first < 0) first = i;
      count += 1;
    }
  }
  if (count === 0) return '';
  const p = first >> 2;
  return `${count} bytes differ, the first at (${p % kWidth}, ${Math.floor(p / kWidth)})`;
}

// Screen points: every window stands at the origin with its client area at
// (1, 39); the main window's buttons are those of the main window's table.
async function tour(tab) {
  await tab.expectRender('first frame');
  await tab.click(510, 316);
  await tab.expectRender('Patterns');
  await tab.drag(300, 10, 340, 60);
  await tab.expectRender('the Patterns window dragged by its caption');
  await tab.drag(340, 60, 300, 10);
  await tab.click(320, 454);
  await tab.expectRender('Exit from Patterns');
  await tab.click(430, 456);
  await tab.expectRender('Random Generator');
  await tab.click(212, 450);
  await tab.expectRender('a new pick');
  await tab.click(525, 450);
  await tab.click(200, 456);
  await tab.expectRender('Frequency Chart: the select-date window');
  await tab.key('PageUp', 'PageUp');
  await tab.key('Home', 'Home');
  await tab.key('End', 'End');
  await tab.key('Left', 'ArrowLeft');
  await tab.expectRender('the calendar keys');
  await tab.click(86, 409);
  await tab.expectRender('8 Draws Back');
  await tab.click(474, 379);
  await tab.expectRender('View Chart');
  await tab.click(620, 29);
  await tab.expectRender('Help on the menu bar');
  await tab.key('Escape', 'Escape');
  await tab.key('Escape', 'Escape');
  await tab.expectRender('Escape closes the menu');
  await tab.click(509, 455);
  await tab.click(474, 439);
  await tab.expectRender('back to the main window');
  await tab.click(125, 316);
  await tab.click(268, 454);
  await tab.expectRender('Frequency Analyses over 6 Months');
  await hostKeys(tab);
  await tab.key('F10', 'F10');
  await tab.expectRender('F10 opens the menu bar');
  await tab.key('Escape', 'Escape');
  await tab.click(580, 454);
  await tab.expectRender('Exit');
  await tab.click(145, 351);
  await tab.click(320, 454);
  await tab.expectRender('Regression Analyses, Number UP');
  await tab.click(528, 454);
  await tab.click(165, 386);
  await tab.click(164, 454);
  await tab.expectRender('Conjunction Analyses over 1 Year');
  await tab.key('Up', 'ArrowUp');
  await tab.key('Plus', '+');
  await tab.key('Minus', '-');
  await tab.expectRender('Conjunction: the keys choose the number');
  await tab.click(580, 454);
  await tab.click(180, 420);
  await tab.expectRender("'OVERDUE' Chart");
  await tab.click(320, 454);
  await tab.click(490, 351);
  await tab.click(320, 454);
  await tab.expectRender('Skipping Habit Table, Number UP');
  await tab.click(528, 454);
  await tab.click(470, 386);
  await tab.click(236, 409);
  await tab.click(474, 379);
  await tab.expectRender('Trend Graph from 8 draws ahead of the first');
  await tab.click(528, 454);
  await tab.click(474, 439);
  await tab.click(450, 420);  // Enter New or Change Old Data
  await tab.click(236, 369);  // 1 Draw Ahead: the next draw
  await tab.click(474, 379);  // Enter/Change Data
  await tab.key('1', '1');
  await tab.key('7', '7');
  await tab.key('Return', 'Enter');
  await tab.key('Down', 'ArrowDown');
  await tab.key('Space', 'Space');
  await tab.expectRender('the data entry keys');
  await tab.click(493, 399);  // Exit without Saving
  await tab.click(474, 439);  // Exit
  await tab.click(620, 29);
  await tab.click(560, 48);
  await tab.expectRender('the first help dialog');
  await tab.key('Return', 'Enter');
  await tab.expectRender('Return closes the dialog');
}

// Ctrl+C: the window's counts on the clipboard as the report gives them.
// Ctrl+S: the screen downloaded, pixel for pixel the render, as an
// indexed-colour PNG like the render's. Neither changes the screen.
async function hostKeys(tab) {
  await tab.page.evaluate(() => navigator.clipboard.writeText(''));
  await tab.page.keyboard.press('Control+c');
  let text = '';
  for (let tries = 0; tries < 50 && !text; ++tries) {
    text = await tab.page.evaluate(() => navigator.clipboard.readText());
    if (!text) await new Promise((r) => setTimeout(r, 100));
  }
  const lines = text.split('\n');
  const counts = JSON.parse(nativeOutput(['report', 'frequency', '--period', '3'], tab.journal)).counts;
  const table = lines.slice(lines.indexOf('Number  Drawn') + 1, lines.indexOf('Number  Drawn') + 43);
  if (lines[0] !== 'Frequency Analyzer' || !lines.includes('Period: Past 6 Months (52 draws)') ||
      JSON.stringify(table.map((l) => Number(l.trim().split(/ +/)[1]))) !== JSON.stringify(counts)) {
    fail(`the clipboard holds ${JSON.stringify(text)}`);
  }
  console.log('ok: Ctrl+C copied the figures of the window');

  const [download] = await Promise.all([tab.page.waitForEvent('download'),
                                        tab.page.keyboard.press('Control+s')]);
  const name = download.suggestedFilename();
  if (!/^zentavo-frequency-analyzer-\d{4}-\d\d-\d\d-\d{6}\.png$/.test(name)) {
    fail(`the screen is downloaded as ${name}`);
  }
  const saved = decodePng(fs.readFileSync(await download.path()));
  if (saved.colorType !== 3 || saved.depth !== 4) {
    fail(`the screen is downloaded with colour type ${saved.colorType}, depth ${saved.depth}`);
  }
  const difference = firstDifference(Buffer.from(saved.rgba), render(tab.actions, tab.journal).image);
  if (difference) fail(`the downloaded screen differs from the render: ${difference}`);
  console.log(`ok: Ctrl+S downloaded the screen as ${name}`);
  await tab.expectRender('Ctrl+C and Ctrl+S leave the screen as it was');
}

// The CSV controls: the download is the native export of the same draws; a
// row added to it comes back as a draw of the journal; a faulty file, or a
// file added while a window is open, is named and adds nothing.
async function csvRoundTrip(tab) {
  const [download] = await Promise.all([tab.page.waitForEvent('download'),
                                        tab.page.click('#download-csv')]);
  const csv = fs.readFileSync(await download.path(), 'latin1');
  if (csv !== nativeOutput(['export', 'csv'], tab.journal)) fail('the downloaded CSV is not the export');
  console.log(`ok: the draws download as ${download.suggestedFilename()}, as zentavo-cli exports them`);

  const next = csv.trimEnd().split('\r\n').length - 1;
  const date = JSON.parse(nativeOutput(['report', 'dates', '--from', String(next), '--to', String(next)],
                                       tab.journal)).dates[0];
  const iso = `${date.year}-${String(date.month).padStart(2, '0')}-${String(date.day).padStart(2, '0')}`;
  const numbers = [5, 11, 23, 31, 38, 42];
  const added = csv + `${next},${iso},${date.weekday},42,5,11,23,31,38\r\n`;
  const before = await storedJournal(tab);

  async function upload(name, text) {
    await tab.page.evaluate(() => { document.getElementById('page-message').textContent = ''; });
    await tab.page.setInputFiles('#import-csv', {name, mimeType: 'text/csv', buffer: Buffer.from(text, 'latin1')});
    await tab.page.waitForFunction(() => document.getElementById('page-message').textContent !== '');
    return tab.page.$eval('#page-message', (m) => ({text: m.textContent, ok: m.dataset.ok}));
  }

  await tab.click(510, 316);  // Patterns: the history must not change under it
  let answer = await upload('added.csv', added);
  if (answer.ok !== 'no' || !answer.text.includes('close the open window first') ||
      (await storedJournal(tab)) !== before) {
    fail(`an import over an open window: ${JSON.stringify(answer)}`);
  }
  await tab.click(320, 454);  // Exit

  const faulty = csv + `${next},${iso},${date.weekday},1,2,3,4,5,43\r\n`;
  answer = await upload('faulty.csv', faulty);
  if (answer.ok !== 'no' || !answer.text.startsWith('faulty.csv: line ') ||
      !answer.text.endsWith('nothing was added.') || (await storedJournal(tab)) !== before) {
    fail(`a faulty file: ${JSON.stringify(answer)}`);
  }
  console.log(`ok: a faulty file is named and adds nothing: ${answer.text}`);

  answer = await upload('added.csv', added);
  const expected = before + journalLine('append', next, numbers);
  if (answer.ok !== 'yes' || !answer.text.startsWith('Added 1 draw from added.csv') ||
      (await storedJournal(tab)) !== expected) {
    fail(`the import: ${JSON.stringify(answer)}, localStorage ${JSON.stringify(await storedJournal(tab))}`);
  }
  console.log(`ok: ${answer.text}`);
  const words = await tab.page.$eval('#mirror', (m) => m.textContent);
  if (!words.includes(`Draws held: ${next + 1},`)) fail(`after the import the screen in words says ${words}`);
  tab.journal = expected;
  tab.actions = [];
  await tab.click(450, 420);
  await tab.expectRender('the added draw is the newest in the data entry calendar');
  await tab.click(474, 439);
  await tab.reload();
  await tab.click(450, 420);
  await tab.expectRender('and is there after a reload');
  await tab.click(474, 439);

  // Delete on the newest draw, Tab to "Remove", Space: the draw goes, by a
  // removal record in the stored journal.
  await tab.click(450, 420);
  await tab.key('Delete', 'Delete');
  await tab.key('Tab', 'Tab');
  await tab.key('Space', 'Space');
  await tab.expectRender('Delete and Remove take the added draw away');
  const removed = expected + journalLine('remove', next, numbers);
  if ((await storedJournal(tab)) !== removed) {
    fail(`after the removal localStorage holds ${JSON.stringify(await storedJournal(tab))}`);
  }
  console.log('ok: the removal is a record of the stored journal');
  await tab.click(474, 439);
}

// The client point of number n's cell in the data entry grid, on the screen.
function gridPoint(n) {
  const column = Math.floor((n - 1) / 7);
  const row = (n - 1) % 7;
  return [1 + 41 * column + 79, 39 + 39 * row + 158];
}

async function openEntryForNextDraw(tab, numbers) {
  await tab.click(450, 420);  // Enter New or Change Old Data
  await tab.click(236, 369);  // 1 Draw Ahead: the next draw
  await tab.click(474, 379);  // Enter/Change Data
  await tab.expectRender('the data entry window for the next draw');
  for (const n of numbers) await tab.click(...gridPoint(n));
  await tab.expectRender('six numbers chosen');
}

// A storage that refuses the write must change nothing: the window stays
// open with a message, and after it everything is as if no save was tried.
async function refusedSave(tab, numbers) {
  await openEntryForNextDraw(tab, numbers);
  await tab.page.evaluate(() => {
    window.zentavoSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  const before = await tab.canvas();
  await tab.page.mouse.click(...tab.at(493, 219));  // Save New Data and Exit
  if (Buffer.compare(before, await tab.canvas()) === 0) fail('a refused save shows no message');
  await tab.page.keyboard.press('Enter');  // closes the message
  await tab.page.evaluate(() => { Storage.prototype.setItem = window.zentavoSetItem; });
  if ((await storedJournal(tab)) !== null) fail('a refused save left a journal behind');
  await tab.click(493, 399);  // Exit without Saving
  await tab.expectRender('after a refused save nothing has changed');
  await tab.click(474, 439);  // Exit
  console.log('ok: a refused save changes nothing');
}

// Stored text that cannot be read back as it was written (a NUL, which
// would end the text for C++; a lone surrogate, which UTF-8 cannot carry
// and whose encoding swallows the next character) is refused as a whole:
// nothing of it replays, a save is refused with a message, and the text
// stays as it was.
async function refusedStoredText(tab, text, why) {
  await tab.page.evaluate(([key, t]) => window.localStorage.setItem(key, t), [kJournalKey, text]);
  const warnings = [];
  const listen = (m) => warnings.push(m.text());
  tab.page.on('console', listen);
  await tab.reload();
  tab.page.off('console', listen);
  if (!warnings.some((w) => w.includes('cannot be read as it was written') && w.includes(why))) {
    fail(`no warning says the stored text is refused for ${why}: ${JSON.stringify(warnings)}`);
  }
  tab.journal = null;  // nothing replays: the built-in history alone
  await openEntryForNextDraw(tab, [5, 6, 7, 40, 41, 42]);
  const before = await tab.canvas();
  await tab.page.mouse.click(...tab.at(493, 219));  // Save New Data and Exit
  if (Buffer.compare(before, await tab.canvas()) === 0) fail(`${why}: a refused save shows no message`);
  await tab.page.keyboard.press('Enter');  // closes the message
  if ((await storedJournal(tab)) !== text) fail(`${why}: the stored text was changed`);
  await tab.click(493, 399);  // Exit without Saving
  await tab.expectRender(`${why}: after the refused save nothing has changed`);
  await tab.click(474, 439);  // Exit
  console.log(`ok: stored text with ${why} is refused whole and kept`);
}

async function enterDraw(tab, numbers) {
  await openEntryForNextDraw(tab, numbers);
  await tab.click(493, 219);  // Save New Data and Exit
  await tab.expectRender('saved: the select-date window shows the new draw');
}

async function storedJournal(tab) {
  return tab.page.evaluate((key) => window.localStorage.getItem(key), kJournalKey);
}

// The page's accessibility tree, as Playwright's ARIA snapshot writes it.
async function tree(tab) {
  return tab.page.locator('#mirror').ariaSnapshot();
}

async function expectInTree(tab, lines, what) {
  const snapshot = await tree(tab);
  for (const line of lines) {
    if (!snapshot.includes(line)) fail(`${what}: the tree lacks ${line}:\n${snapshot}`);
  }
}

async function expectAnnouncement(tab, sentence) {
  try {
    await tab.page.waitForFunction(
        (t) => document.getElementById('announcement').textContent === t, sentence, {timeout: 5000});
  } catch (e) {
    const heard = await tab.page.$eval('#announcement', (a) => a.textContent);
    fail(`the live region says "${heard}", not "${sentence}"`);
  }
  console.log(`ok: heard "${sentence}"`);
}

async function focusedText(tab) {
  return tab.page.evaluate(() => document.activeElement && document.activeElement.textContent);
}

// A key of the page while its focus is in the copy of the screen; word is
// what the program sees of it, when it sees it as that key.
async function pageKey(tab, browserKey, word) {
  if (word) tab.actions.push(word);
  await tab.page.keyboard.press(browserKey);
}

// Tab or Shift+Tab in the page until the focus is on the button named
// name; each is the program's Tab or Shift+Tab too.
async function tabTo(tab, browserKey, name) {
  for (let i = 0; i < 12 && (await focusedText(tab)) !== name; ++i) {
    await pageKey(tab, browserKey, `key:${browserKey}`);
  }
  if ((await focusedText(tab)) !== name) fail(`${browserKey} does not reach "${name}"`);
}

const kMainButtons = [
  'Frequency Analyses', 'Regression Analyses', 'Conjunction Analyses', "'OVERDUE' Chart",
  'Frequency Chart', 'Patterns', 'Skipping Habit Table', 'Archives and Trend Analyses',
  'Enter New or Change Old Data', 'Random Generator', 'Exit Program',
];

async function screenInWords(tab) {
  await expectInTree(tab, [
    `heading "Calvoria 'Zentavo' Lottery Analyzer" [level=1]`,
    ...kMainButtons.map((name) => `button "${name}"`),
    'navigation "Menu bar"', 'text: About', `button "About Calv 'Zentavo' Lottery Analyzer"`,
    'text: Help', 'button "Frequency Analyzer Help"', 'button "Random Generator Help"',
  ], 'the main window');
  const names = await tab.page.locator('#mirror [role=group] button').allTextContents();
  if (names.join('|') !== kMainButtons.join('|')) fail(`the buttons in words are ${names}`);
  console.log('ok: the main window in words: its title, its eleven buttons, its menu items');

  // Activated by role and name from the page's keyboard, as a screen
  // reader's user does.
  await tab.page.getByRole('button', {name: 'Frequency Analyses', exact: true}).focus();
  await pageKey(tab, 'Enter', 'button:1000');
  await tab.expectRender('Frequency Analyses activated by its role and name');
  await expectAnnouncement(tab, 'Frequency Analyzer opened.');
  const counts = report(['frequency', '--period', '1']).counts;
  await expectInTree(tab, [
    'heading "Frequency Analyzer" [level=1]', 'region "Figures"',
    'paragraph: "Period: Past 2 Years (208 draws)"', 'columnheader "Number"',
    `row "1 ${counts[0]}"`, `row "42 ${counts[41]}"`,
  ], 'the frequency window');
  console.log('ok: the frequency window\'s figures in the tree, as the report gives them');

  // A click as a screen reader sends it, on a button that has no focus.
  tab.actions.push('button:1013');
  await tab.page.getByRole('button', {name: 'Exit', exact: true}).dispatchEvent('click');
  await expectAnnouncement(tab, "Frequency Analyzer closed, back to Calvoria 'Zentavo' Lottery Analyzer.");
  tab.actions.push('button:1001');
  await tab.page.getByRole('button', {name: 'Regression Analyses', exact: true}).dispatchEvent('click');
  await expectAnnouncement(tab, 'Regression Analyzer opened.');

  // Tab in the page is Tab in the program, and the reverse.
  if ((await focusedText(tab)) !== 'Regression Analyzer') fail('the new window\'s title has no focus');
  await pageKey(tab, 'Tab', 'key:Tab');
  await pageKey(tab, 'Tab', 'key:Tab');
  await tab.expectRender('Tab in the page moves the program\'s focus');
  if ((await focusedText(tab)) !== 'Number UP') fail(`the page's focus is on ${await focusedText(tab)}`);
  await pageKey(tab, 'Enter', 'key:Return');
  await expectAnnouncement(tab, 'Tested number 2.');
  await expectInTree(tab, ['paragraph: "Tested number: 2"'], 'the regression window');
  await tab.expectRender('Number UP pressed from the page');
  await tab.page.focus('#screen');
  await tab.key('Tab', 'Tab');
  if ((await focusedText(tab)) !== 'Exit') fail('the program\'s Tab does not move the page\'s focus');
  await tab.expectRender('Tab in the program moves the page\'s focus');
  await pageKey(tab, 'Enter', 'key:Return');
  await expectAnnouncement(tab, "Regression Analyzer closed, back to Calvoria 'Zentavo' Lottery Analyzer.");
  console.log('ok: the page\'s focus and the program\'s follow each other');

  await tab.click(635, 8);  // the minimize box
  await tab.expectRender('minimized');
  await expectAnnouncement(tab, "Calvoria 'Zentavo' Lottery Analyzer minimized.");
  await expectInTree(tab, ['button "Frequency Analyses" [disabled]'], 'the minimized screen');
  await tab.page.focus('#mirror h1');
  await pageKey(tab, 'Enter', 'key:Return');
  await expectAnnouncement(tab, "Calvoria 'Zentavo' Lottery Analyzer restored.");
  await tab.expectRender('restored with Enter from the window\'s title');

  // A draw entered with the keyboard alone.
  const numbers = [5, 12, 19, 26, 33, 40];
  await tabTo(tab, 'Tab', 'Enter New or Change Old Data');
  await pageKey(tab, 'Enter', 'key:Return');
  await expectAnnouncement(tab, 'Enter New or Change Old Data - Select Date opened.');
  await tabTo(tab, 'Tab', '1 Draw Ahead');
  await pageKey(tab, 'Enter', 'key:Return');  // the next draw
  await tabTo(tab, 'Shift+Tab', 'Enter/Change Data');
  await pageKey(tab, 'Enter', 'button:1020');
  await expectAnnouncement(tab, 'Enter New Data opened.');
  for (const n of numbers) {
    for (const digit of String(n)) await pageKey(tab, digit, `key:${digit}`);
    await pageKey(tab, 'Enter', 'key:Return');
  }
  await tab.expectRender('six numbers typed while the page\'s focus is on the window\'s title');
  await pageKey(tab, 'Tab', 'key:Tab');
  await pageKey(tab, 'Enter', 'key:Return');  // Save New Data and Exit
  await expectAnnouncement(tab, 'Enter New Data closed, back to Enter New or Change Old Data - Select Date.');
  await tab.expectRender('the draw saved from the keyboard alone');
  const journal = await storedJournal(tab);
  if (journal !== 'zentavo-journal 1\n' + journalLine('append', 1380, numbers)) {
    fail(`after the keyboard's save localStorage holds ${JSON.stringify(journal)}`);
  }
  console.log('ok: a draw entered with the keyboard alone is saved');
  await pageControlsNamedAndReached(tab);
}

// Tab from the window's title in words walks the window's buttons as the
// program's Tab does, the canvas showing at every step the button that has
// the page's focus; past the last one it leaves the copy for a control the
// page shows, never for a menu item that no one sees. F10 there lights the
// program's menu bar, as in the real window.
async function tabWalk(tab) {
  await tab.page.focus('#mirror h1');
  for (let step = 1; step <= kMainButtons.length + 1; ++step) {
    await tab.page.keyboard.press('Tab');
    const at = await tab.page.evaluate(() => {
      const a = document.activeElement;
      const r = a.getBoundingClientRect();
      return {inMirror: document.getElementById('mirror').contains(a), text: a.textContent,
              group: !!a.closest('#mirror [role=group]'), seen: r.width > 1 && r.height > 1};
    });
    if (step <= kMainButtons.length) {
      tab.actions.push('key:Tab');
      if (!at.group || at.text !== kMainButtons[step - 1]) {
        fail(`Tab ${step} in the page went to "${at.text}", not the button "${kMainButtons[step - 1]}"`);
      }
      await tab.expectRender(`Tab ${step} in the page is the program's Tab`);
    } else if (at.inMirror || !at.seen) {
      fail(`Tab past the last button went to "${at.text}", which the page does not show`);
    }
  }
  await tab.expectRender('past the last button the program keeps its focus');
  await tab.page.focus('#mirror h1');
  await pageKey(tab, 'F10', 'key:F10');
  await tab.expectRender('F10 from the copy in words lights the program\'s menu bar');
  await pageKey(tab, 'Escape', 'key:Escape');
  console.log('ok: Tab in the page walks the buttons the canvas shows, and no further');
}

// axe-core over the page in every window: the main window, each analysis
// window and the windows after its calendar, and a help dialog.
async function accessibilityChecked(tab) {
  await tab.page.addScriptTag({path: require.resolve('axe-core/axe.min.js')});
  const check = async (what) => {
    const result = await tab.page.evaluate(() => window.axe.run(document));
    const violations = result.violations.map((v) => `${v.id} (${v.nodes.length}): ${v.help}`);
    if (violations.length) fail(`axe-core in ${what}: ${violations.join('; ')}`);
  };
  const activate = async (name, title) => {
    await tab.page.getByRole('button', {name, exact: true}).dispatchEvent('click');
    await tab.page.waitForFunction((t) => document.querySelector('#mirror h1')?.textContent === t,
                                   title);
  };
  const main = "Calvoria 'Zentavo' Lottery Analyzer";
  await check('the main window');
  const windows = [
      ['Frequency Analyses', 'Frequency Analyzer'], ['Regression Analyses', 'Regression Analyzer'],
      ['Conjunction Analyses', 'Conjunction Analyzer'], ["'OVERDUE' Chart", "'OVERDUE' Chart"],
      ['Frequency Chart', 'Frequency Chart - Select Date', 'View Chart', 'Frequency Chart'],
      ['Patterns', 'Patterns'], ['Skipping Habit Table', 'Skipping Habit Table'],
      ['Archives and Trend Analyses', 'Archives - Trend Graph Select Date', 'View Graph', 'Trend Graph'],
      ['Enter New or Change Old Data', 'Enter New or Change Old Data - Select Date', 'Enter/Change Data',
       'Enter New Data'],
      ['Random Generator', 'Random Numbers Generator'],
  ];
  for (const [button, title, following, followingTitle] of windows) {
    await activate(button, title);
    await check(title);
    if (following) {
      await activate(following, followingTitle);
      await check(followingTitle);
      await activate(followingTitle === 'Enter New Data' ? 'Exit without Saving' : 'Exit', title);
    }
    await activate('Exit', main);
  }
  await tab.page.getByRole('button', {name: 'Frequency Analyzer Help', exact: true}).dispatchEvent('click');
  await tab.page.waitForFunction((t) => document.querySelector('#mirror h1')?.textContent !== t, main);
  await check('a help dialog');
  console.log(`ok: axe-core finds no violation in the main window, ${windows.length} analysis windows, ` +
              'the windows after their calendars and a help dialog');
}

// The page's own controls beside the screen: each has a name, and Tab from
// the screen in words reaches each of them.
async function pageControlsNamedAndReached(tab) {
  const page = tab.page;
  const controls = await page.$$eval('button, input, select, textarea, a[href]', (all) => all
      .filter((c) => !document.getElementById('mirror').contains(c))
      .map((c, i) => { c.dataset.pageControl = String(i); return i; }));
  const unnamed = (await page.locator('body').ariaSnapshot()).split('\n')
      .filter((l) => /^\s*- (button|link|textbox|combobox|checkbox)\s*(\[[^\]]*\])?$/.test(l));
  if (unnamed.length) fail(`the page has controls without a name: ${unnamed.join(', ')}`);
  await page.locator('#mirror button').last().focus();
  const reached = new Set();
  for (let i = 0; i < controls.length + 2; ++i) {
    await page.keyboard.press('Tab');
    const at = await page.evaluate(() => document.activeElement.dataset.pageControl ?? 'none');
    if (at === 'none') break;  // round to the canvas, where Tab is the program's
    reached.add(Number(at));
  }
  const missed = controls.filter((c) => !reached.has(c));
  if (missed.length) fail(`Tab does not reach ${missed.length} of the page's controls`);
  console.log(`ok: the page's ${controls.length} controls of its own have names and Tab reaches them`);
}

// Opened as a file the page cannot load its WebAssembly; it must say how
// to serve it rather than wait.
async function openedAsFile(context) {
  const page = await context.newPage();
  await page.goto(pathToFileURL(path.join(site, 'index.html')).href);
  const state = await page.evaluate(() => document.body.dataset.state);
  const line = await page.$eval('#status', (s) => s.textContent);
  if (state !== 'unserved' || !line.includes('make web-serve')) {
    fail(`opened as a file the page is ${state} and says "${line}"`);
  }
  await page.close();
  console.log('ok: opened as a file, the page says it must be served with make web-serve');
}

// A server that sends zentavo.wasm as some other type than application/wasm
// keeps the browser from compiling it as it arrives; the page compiles it
// whole and starts all the same.
async function servedWithoutTheWasmType(browser) {
  const plain = await serveFolder(site, {'.wasm': 'application/octet-stream'});
  const context = await browser.newContext({viewport: {width: 1400, height: 1040}});
  try {
    const page = await context.newPage();
    const said = [];
    page.on('console', (m) => said.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => said.push(`page error: ${e.message}`));
    const tab = new Tab(page);
    await tab.open(`${plain.url}/index.html?clock=${kClock}`);
    if ((await tab.state()) !== 'running') fail(`served as octet-stream the page is ${await tab.state()}`);
    await tab.expectRender('the first frame with zentavo.wasm served as octet-stream');
    if (!said.some((s) => s.startsWith('warning: zentavo.wasm is compiled whole'))) {
      fail(`no warning says the module was compiled whole: ${JSON.stringify(said)}`);
    }
    const wrong = said.filter((s) => /^(error|page error)/.test(s));
    if (wrong.length) fail(`served as octet-stream: ${wrong.join('; ')}`);
    console.log('ok: served as octet-stream, zentavo.wasm is compiled whole and the page starts');
  } finally {
    await context.close();
    plain.close();
  }
}

async function main() {
  const server = await serveFolder(site);
  const url = `${server.url}/index.html?clock=${kClock}`;
  const browser = await chromium.launch({
    executablePath: process.env.ZENTAVO_CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--force-device-scale-factor=1'],
  });
  try {
    const context = await browser.newContext({viewport: {width: 1400, height: 1100}, acceptDownloads: true});
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: server.url});
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('console', (m) => {
      if (m.type() === 'error') problems.push(`console: ${m.text()}`);
    });
    const tab = new Tab(page);
    await tab.open(url);
    if ((await tab.state()) !== 'running') fail(`the page is ${await tab.state()}, not running`);
    if (tab.box.scale !== 2) fail(`the canvas is drawn at scale ${tab.box.scale}, not 2`);
    const firstFrame = await page.$eval('#screen', (c) => c.dataset.firstFrameMs);
    console.log(`first frame ${firstFrame} ms after the page started loading`);

    await tour(tab);

    const numbers = [3, 9, 17, 22, 30, 41];
    await refusedSave(tab, numbers);
    await enterDraw(tab, numbers);
    const journal = await storedJournal(tab);
    const expectedJournal = 'zentavo-journal 1\n' + journalLine('append', 1380, numbers);
    if (journal !== expectedJournal) fail(`localStorage holds ${JSON.stringify(journal)}`);
    console.log('ok: localStorage holds the journal line of the draw');

    await tab.reload();
    tab.journal = journal;
    await tab.expectRender('first frame after a reload');
    await tab.click(450, 420);
    await tab.expectRender('after the reload the select-date window shows the draw');
    await tab.click(474, 379);
    await tab.expectRender('its numbers in the data entry window');
    await tab.click(493, 399);  // Exit without Saving
    await tab.click(474, 439);  // Exit

    // A second tab shows the screen and takes no input.
    const second = new Tab(await context.newPage());
    second.journal = journal;
    await second.open(url);
    if ((await second.state()) !== 'watching') fail(`the second tab is ${await second.state()}`);
    const line = await second.page.$eval('#status', (s) => s.textContent);
    if (!line.includes('another tab')) fail(`the second tab says "${line}"`);
    await second.page.mouse.click(...second.at(510, 316));
    second.actions = [];
    await second.expectRender('a second tab ignores a click');
    console.log('ok: a second tab takes no input and says why');

    // Closing the first tab lets the second start.
    await page.close();
    await second.page.waitForFunction(() => document.body.dataset.state === 'running');
    await second.settle();
    await second.click(510, 316);
    await second.expectRender('the second tab runs once the first has closed');
    await second.click(320, 454);

    // A damaged line is skipped on replay as the native program skips it.
    const damaged = journal + 'append 1381 1 2 3 4 5 7 deadbeef\n' +
        journalLine('append', 1381, [4, 8, 15, 16, 23, 42]);
    await second.page.evaluate(([key, text]) => window.localStorage.setItem(key, text),
                               [kJournalKey, damaged]);
    const warnings = [];
    second.page.on('console', (m) => warnings.push(m.text()));
    await second.reload();
    if (!warnings.some((w) => w.includes('skipped line 3: CRC'))) {
      fail(`no warning names the damaged line: ${JSON.stringify(warnings)}`);
    }
    second.journal = damaged;
    await second.click(450, 420);
    await second.expectRender('a damaged line is skipped, the next one replays');
    await second.click(474, 439);

    const sound = 'zentavo-journal 1\n' + journalLine('append', 1380, numbers);
    await refusedStoredText(second, sound + 'x\0' + journalLine('append', 1381, [1, 2, 3, 4, 5, 6]),
                            'a NUL character');
    await refusedStoredText(second, sound + 'x\uD800\n' + journalLine('append', 1381, [1, 2, 3, 4, 5, 6]),
                            'a lone UTF-16 surrogate');
    await second.page.evaluate(([key, text]) => window.localStorage.setItem(key, text),
                               [kJournalKey, damaged]);
    await second.reload();

    // Exit Program ends it and frees the lock for the next tab.
    await second.click(320, 334);
    await second.page.waitForFunction(() => document.body.dataset.state === 'ended');
    const third = new Tab(await context.newPage());
    await third.open(url);
    const after = await third.state();
    if (after !== 'running') fail(`after Exit Program a new tab is ${after}`);
    console.log('ok: Exit Program ends the program and frees the lock');

    third.journal = damaged;
    await csvRoundTrip(third);

    await openedAsFile(context);
    await servedWithoutTheWasmType(browser);

    // A profile of its own: its own storage and tab lock.
    const reading = await browser.newContext({viewport: {width: 1400, height: 1040}});
    const reader = new Tab(await reading.newPage());
    reader.page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    await reader.open(url);
    await screenInWords(reader);
    await reading.close();

    // Again in a profile of its own, from the first frame.
    const walking = await browser.newContext({viewport: {width: 1400, height: 1040}});
    const walker = new Tab(await walking.newPage());
    walker.page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    await walker.open(url);
    await tabWalk(walker);
    await accessibilityChecked(walker);
    await walking.close();

    if (problems.length) fail(problems.join('\n'));
    console.log(`ok: ${steps} screens equal their renders`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(`FAIL: ${e.message}`);
  process.exit(1);
});
