// "Add draws from a CSV file" under the bounds of `zentavo-cli import csv`,
// in Debian's chromium: a file past 16 MiB is refused unread, a faulty one
// names its first 20 faults and counts the rest, and while a large faulty
// file is read and checked the page says how far it got and goes on
// answering.
//
//   node upload.mjs SITE_DIR
//
// The chromium to drive is $ZENTAVO_CHROMIUM.
import {chromium} from 'playwright-core';

import {serveFolder} from './site_server.mjs';

const [site] = process.argv.slice(2);
const kJournalKey = 'zentavo/draws.journal';
const kMiB = 1024 * 1024;
// Far longer than any check takes: the waits below end on what the page
// shows, never on time.
const kPatience = {timeout: 600000};

function fail(message) {
  throw new Error(message);
}

// Rows that are each a fault: draw 1380 is not dated 1997-03-01 twice, and
// 99 is no number of a draw.
function faultyCsv(bytes) {
  const header = 'date,n1,n2,n3,n4,n5,n6\r\n';
  const row = '1997-03-01,1,2,3,4,5,99\r\n';
  return header + row.repeat(Math.floor((bytes - header.length) / row.length));
}

async function upload(page, name, text) {
  await page.evaluate(() => { document.getElementById('page-message').textContent = ''; });
  await page.setInputFiles('#import-csv', {name, mimeType: 'text/csv', buffer: Buffer.from(text, 'latin1')});
}

async function outcome(page) {
  await page.waitForFunction(() => document.getElementById('page-message').textContent !== '', null,
                             kPatience);
  return page.$eval('#page-message', (m) => ({text: m.textContent, ok: m.dataset.ok}));
}

function storedJournal(page) {
  return page.evaluate((key) => window.localStorage.getItem(key), kJournalKey);
}

// A click at a point of the 640 x 480 screen.
async function click(page, x, y) {
  const box = await page.$eval('#screen', (c) => {
    const r = c.getBoundingClientRect();
    return {left: r.left, top: r.top, scale: r.width / c.width};
  });
  await page.mouse.click(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale);
}

async function main() {
  const server = await serveFolder(site);
  const browser = await chromium.launch({
    executablePath: process.env.ZENTAVO_CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--force-device-scale-factor=1'],
  });
  try {
    const page = await (await browser.newContext({viewport: {width: 1400, height: 1100}})).newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    await page.goto(`${server.url}/index.html`);
    await page.waitForFunction(() => document.body.dataset.state === 'running');
    const before = await storedJournal(page);

    // Past the bound: refused before it is read, in the words of the import.
    const large = faultyCsv(20 * kMiB);
    await upload(page, 'large.csv', large);
    let answer = await outcome(page);
    if (answer.ok !== 'no' ||
        answer.text !== `large.csv: it is larger than 16 MiB (${large.length} bytes); nothing was added.`) {
      fail(`a 20 MB file: ${JSON.stringify(answer).slice(0, 300)}`);
    }
    console.log(`ok: ${answer.text}`);

    // 25 rows, 49 faults (every row but the first is out of order too): 20
    // named, the rest counted.
    await upload(page, 'faulty.csv', faultyCsv(24 + 25 * 25));
    answer = await outcome(page);
    const lines = answer.text.split('\n');
    if (answer.ok !== 'no' || lines.length !== 21 || !lines[0].startsWith('faulty.csv: line 2: ') ||
        !lines.slice(1, 20).every((l) => l.startsWith('line ')) ||
        lines[20] !== 'and 29 more faults; nothing was added.') {
      fail(`49 faults: ${JSON.stringify(answer).slice(0, 300)}`);
    }
    console.log(`ok: 49 faults: ${lines.length - 1} named, then "${lines[20]}"`);

    // Just under the bound, a fault on every row. The page says how far it
    // got, and goes on answering while the rows are checked: a click opens
    // a window before the check has ended.
    await page.evaluate(() => {
      window.progressSeen = [];
      new MutationObserver(() => {
        const line = document.getElementById('csv-progress');
        if (line && line.textContent) window.progressSeen.push(line.textContent);
      }).observe(document.body, {subtree: true, childList: true, characterData: true});
    });
    const title = () => page.$eval('#mirror h1', (h) => h.textContent);
    const mainTitle = await title();
    await upload(page, 'rows.csv', faultyCsv(16 * kMiB - 1024));
    await page.waitForFunction(() => {
      const line = document.getElementById('csv-progress');
      return (line && line.textContent.startsWith('Checking')) ||
          document.getElementById('page-message').textContent !== '';
    }, null, kPatience);
    await click(page, 510, 316);  // Patterns
    await page.waitForFunction((main) => document.querySelector('#mirror h1').textContent !== main,
                               mainTitle, kPatience);
    const during = await page.evaluate(() => ({
      progress: document.getElementById('csv-progress')?.textContent,
      message: document.getElementById('page-message').textContent,
    }));
    if (during.message !== '' || !during.progress.startsWith('Checking the rows of rows.csv')) {
      fail(`the page did not answer while the rows were checked: ${JSON.stringify(during).slice(0, 300)}`);
    }
    const opened = await title();
    answer = await outcome(page);
    const named = answer.text.split('\n');
    if (answer.ok !== 'no' || named.length !== 21 || !named[20].endsWith(' more faults; nothing was added.') ||
        (await storedJournal(page)) !== before) {
      fail(`a large faulty file: ${JSON.stringify(answer).slice(0, 300)}`);
    }
    const seen = await page.evaluate(() => window.progressSeen);
    const reading = seen.filter((s) => /^Reading rows\.csv: [0-9.]+ of 16\.0 MiB$/.test(s));
    if (reading.length < 2 || !reading.includes('Reading rows.csv: 16.0 of 16.0 MiB')) {
      fail(`the page did not say how far the reading got: ${JSON.stringify(seen)}`);
    }
    console.log(`ok: ${reading.length} steps of reading shown, then "${during.progress}"; meanwhile ` +
                `"${opened}" opened; then "${named[20]}"`);
    await click(page, 320, 454);  // Exit

    if (problems.length) fail(problems.join('\n'));
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(`FAIL: ${e.message}`);
  process.exit(1);
});
