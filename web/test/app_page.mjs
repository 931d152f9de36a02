// The page as a user's browser shows it, in Debian's chromium: at the
// common viewports and device-pixel ratios the canvas takes the room (the
// expected scale, no page scrolling, the controls in sight and clear of
// the canvas) and what the browser paints of it is the render enlarged by
// that whole number; it follows resizes and ratio changes; the page is an
// installable app that starts offline with its stored draws, and a new
// build served replaces the one it keeps.
//
//   node app_page.mjs SITE_DIR ZENTAVO_CLI WORK_DIR
//
// The chromium to drive is $ZENTAVO_CHROMIUM.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {chromium} from 'playwright-core';

import {decodePng} from './png.mjs';
import {serveFolder} from './site_server.mjs';

const [site, cli, work] = process.argv.slice(2);
const kClock = 4321234;
const kJournalKey = 'zentavo/draws.journal';
// A draw appended after the built-in 1380, as the page stores it.
const kJournal = 'zentavo-journal 1\nappend 1380 3 9 17 22 30 41 ' +
    crc32('append 1380 3 9 17 22 30 41').toString(16).padStart(8, '0') + '\n';

let renders = 0;

function fail(message) {
  throw new Error(message);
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

// The native render of actions over journal (none when null).
function render(actions, journal) {
  renders += 1;
  const home = path.join(work, `app-render${renders}`);
  const data = path.join(home, 'data');
  const runtime = path.join(home, 'run');
  fs.mkdirSync(path.join(data, 'zentavo'), {recursive: true, mode: 0o700});
  fs.mkdirSync(runtime, {recursive: true, mode: 0o700});
  if (journal !== null) fs.writeFileSync(path.join(data, 'zentavo', 'draws.journal'), journal);
  const file = path.join(home, 'expected.png');
  execFileSync(cli, ['render', '--actions', actions.join(' '), '--clock', String(kClock), file], {
    env: {...process.env, XDG_DATA_HOME: data, XDG_RUNTIME_DIR: runtime, HOME: home},
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  return decodePng(fs.readFileSync(file));
}

// image (RGBA) with every pixel an n x n block.
function enlarge(image, n) {
  const width = image.width * n;
  const rgba = Buffer.alloc(width * image.height * n * 4);
  for (let y = 0; y < image.height * n; ++y) {
    for (let x = 0; x < width; ++x) {
      const from = (Math.floor(y / n) * image.width + Math.floor(x / n)) * 4;
      image.rgba.copy(rgba, (y * width + x) * 4, from, from + 4);
    }
  }
  return {width, height: image.height * n, rgba};
}

function firstDifference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `${actual.width} x ${actual.height}, expected ${expected.width} x ${expected.height}`;
  }
  let count = 0;
  let first = -1;
  for (let i = 0; i < actual.rgba.length; i += 4) {
    if (actual.rgba.compare(expected.rgba, i, i + 3, i, i + 3) !== 0) {
      if (first < 0) first = i / 4;
      count += 1;
    }
  }
  if (!count) return '';
  return `${count} pixels differ, the first at (${first % actual.width}, ${Math.floor(first / actual.width)})`;
}

async function started(page) {
  await page.waitForFunction(() => document.body.dataset.state === 'running' &&
                             document.getElementById('screen').dataset.firstFrameMs);
}

// What the page looks like: the canvas's box, the device pixel ratio, the
// layout, whether the page scrolls, and each page control that is hidden
// from sight, out of the viewport or under the canvas.
function measure(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const r = canvas.getBoundingClientRect();
    const root = document.documentElement;
    const blocked = [];
    document.querySelectorAll('#controls button, #controls input').forEach((c) => {
      if (c.hidden) return;
      const b = c.getBoundingClientRect();
      const x = b.left + b.width / 2;
      const y = b.top + b.height / 2;
      const hit = document.elementFromPoint(x, y);
      if (b.width === 0 || !hit || !(c === hit || c.contains(hit) || hit.contains(c))) {
        blocked.push(c.id || c.textContent);
      }
    });
    return {left: r.left, top: r.top, width: r.width, height: r.height,
            ratio: window.devicePixelRatio, layout: document.body.dataset.layout,
            smooth: document.body.dataset.smooth,
            scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
            blocked};
  });
}

// The canvas as the browser painted it, in device pixels.
async function painted(page, box) {
  const shot = await page.screenshot({clip: {x: box.left, y: box.top, width: box.width,
                                             height: box.height}});
  return decodePng(shot);
}

async function expectPainted(page, name, actions, journal, scale) {
  const box = await measure(page);
  const expected = enlarge(render(actions, journal), scale);
  let difference = '';
  for (let tries = 0; tries < 30; ++tries) {
    difference = firstDifference(await painted(page, box), expected);
    if (!difference) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  if (difference) {
    const shown = path.join(work, `${name.replace(/\W+/g, '-')}.png`);
    fs.writeFileSync(shown, await page.screenshot());
    fail(`${name}: the painted canvas differs from the render at scale ${scale}: ${difference}; see ${shown}`);
  }
}

// Each case: the viewport in CSS pixels, the device pixel ratio, and the
// canvas expected: whole device pixels per screen pixel, or a width fitted
// to a phone's.
const kViewports = [
  {width: 1920, height: 970, ratio: 1, devicePixels: 2, layout: 'beside'},
  {width: 1366, height: 657, ratio: 1, devicePixels: 1},
  {width: 1400, height: 1100, ratio: 1, devicePixels: 2, layout: 'below'},
  {width: 1920, height: 970, ratio: 1.25, devicePixels: 2},
  {width: 1366, height: 657, ratio: 2, devicePixels: 2},
  {width: 3840, height: 2000, ratio: 1, devicePixels: 4},
  {width: 390, height: 844, ratio: 1, fitsWidth: true},
  {width: 390, height: 844, ratio: 3, fitsWidth: true},
];

function checkBox(m, c, name) {
  if (m.scrolls) fail(`${name}: the page scrolls`);
  if (m.blocked.length) fail(`${name}: controls out of reach: ${m.blocked.join(', ')}`);
  if (c.layout && m.layout !== c.layout) fail(`${name}: the controls are ${m.layout}, not ${c.layout}`);
  if (c.fitsWidth) {
    if (m.smooth !== 'yes' || Math.abs(m.width - c.width) > 1 || Math.abs(m.height - m.width * 0.75) > 1) {
      fail(`${name}: the canvas is ${m.width} x ${m.height} (smooth ${m.smooth}), not fitted to the width`);
    }
    return;
  }
  const width = 640 * c.devicePixels / c.ratio;
  if (Math.abs(m.width - width) > 1e-6 || Math.abs(m.height - width * 0.75) > 1e-6 || m.smooth !== 'no') {
    fail(`${name}: the canvas is ${m.width} x ${m.height} CSS pixels, not ${width} x ${width * 0.75} ` +
         `(${c.devicePixels} device pixels per screen pixel)`);
  }
  // Whole device pixels from the viewport's corner, so that each screen
  // pixel covers the same square of them; the browser keeps positions in
  // 64ths of a CSS pixel.
  for (const v of [m.left, m.top]) {
    if (Math.abs(v * c.ratio - Math.round(v * c.ratio)) > c.ratio / 64) {
      fail(`${name}: the canvas is at ${v}, between device pixels`);
    }
  }
}

// How many times the page lays itself out in half a second of nothing
// happening: each layout tries the controls under and beside the canvas,
// so it shows as changes of body's data-layout. A layout that moved the
// controls' box would wake their resize observer, and lay out again for
// ever, keeping the processor busy.
function layoutsWhileStill(page) {
  return page.evaluate(() => new Promise((resolve) => {
    let changes = 0;
    const observer = new MutationObserver((records) => { changes += records.length; });
    observer.observe(document.body, {attributes: true, attributeFilter: ['data-layout']});
    setTimeout(() => {
      observer.disconnect();
      resolve(changes);
    }, 500);
  }));
}

async function viewports(browser, url) {
  for (const c of kViewports) {
    const name = `${c.width}x${c.height} at ratio ${c.ratio}`;
    const context = await browser.newContext({viewport: {width: c.width, height: c.height},
                                              deviceScaleFactor: c.ratio});
    const page = await context.newPage();
    await page.goto(url);
    await started(page);
    const m = await measure(page);
    checkBox(m, c, name);
    if (!c.fitsWidth) await expectPainted(page, name, [], null, c.devicePixels);
    if (await layoutsWhileStill(page)) fail(`${name}: the page keeps laying itself out while nothing changes`);
    console.log(`ok: ${name}: ${c.fitsWidth ? 'fitted to the width' :
      c.devicePixels + ' device pixels per screen pixel'}, no scrolling, controls in reach, still when idle`);
    await context.close();
  }
}

// A resize and the browser's zoom lay the page out again.
async function follows(browser, url) {
  const context = await browser.newContext({viewport: {width: 1366, height: 657}});
  const page = await context.newPage();
  await page.goto(url);
  await started(page);
  await page.setViewportSize({width: 1920, height: 970});
  await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width === 1280);
  checkBox(await measure(page), {width: 1920, ratio: 1, devicePixels: 2}, 'resized to 1920 x 970');
  await expectPainted(page, 'resized to 1920 x 970', [], null, 2);
  // The browser's zoom to 125 %: a quarter more device pixels per CSS
  // pixel, and as many fewer CSS pixels in the window. (Playwright sets its
  // own metrics again for a screenshot, so this one is measured, not shot.)
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride',
                 {width: 1536, height: 776, deviceScaleFactor: 1.25, mobile: false});
  await page.waitForFunction(() => window.devicePixelRatio === 1.25 &&
                             document.getElementById('screen').getBoundingClientRect().width === 1024);
  checkBox(await measure(page), {width: 1536, ratio: 1.25, devicePixels: 2, layout: 'beside'},
           'zoomed to 125 %');
  console.log('ok: a resize and the browser\'s zoom lay the page out again');
  await cdp.send('Emulation.clearDeviceMetricsOverride');

  const button = page.getByRole('button', {name: 'Fullscreen'});
  await button.click();
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  await page.getByRole('button', {name: 'Leave fullscreen'}).click();
  await page.waitForFunction(() => document.fullscreenElement === null);
  console.log('ok: the Fullscreen button makes the page fullscreen and back');
  await context.close();
}

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// Installable, then started with no network, its draws intact. context is
// a browser profile on disk: Chromium installs no app from a private one.
async function offline(context, live) {
  const page = await context.newPage();
  await page.goto(`${live.url}/index.html?clock=${kClock}`);
  await started(page);
  // The first visit's worker takes charge of the page it was installed from.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null)
      .catch(() => fail('no service worker takes charge of the page'));
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  if (manifest.errors.length) fail(`the manifest has errors: ${JSON.stringify(manifest.errors)}`);
  const parsed = JSON.parse(manifest.data);
  if (parsed.display !== 'standalone' || !parsed.short_name) fail(`the manifest is ${manifest.data}`);
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) fail(`not installable: ${JSON.stringify(installabilityErrors)}`);
  console.log('ok: the manifest and the service worker are found, and the page is installable');
  const icons = await page.evaluate(async () => Promise.all(['icon-192.png', 'icon-512.png'].map(
      async (name) => {
        const bitmap = await createImageBitmap(await (await fetch(name)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        c.getContext('2d').drawImage(bitmap, 0, 0);
        return [bitmap.width, c.getContext('2d').getImageData(0, 0, 1, 1).data[3]];
      })));
  if (JSON.stringify(icons) !== '[[192,0],[512,0]]') fail(`the icons (size, corner alpha) are ${icons}`);
  console.log('ok: the icons are 192 and 512 pixels, clear around the ball');

  // A draw entered before going offline.
  await page.evaluate(([key, text]) => window.localStorage.setItem(key, text), [kJournalKey, kJournal]);
  await context.setOffline(true);
  await page.reload();
  await started(page);
  await expectPainted(page, 'offline: the first frame', [], kJournal, 1);
  const box = await measure(page);
  await page.mouse.click(box.left + 450.5, box.top + 420.5);  // Enter New or Change Old Data
  await expectPainted(page, 'offline: the entered draw is there', ['click:450,420'], kJournal, 1);
  console.log('ok: offline, a reload shows the first frame and the draw entered before');
  // An upload starts the checker's worker only then: it must be kept too.
  const checker = await page.evaluate(async () => {
    const files = ['zentavo-csv-check.js', 'zentavo-csv-check.wasm'];
    return Promise.all(files.map((f) => fetch(f).then((r) => `${f} ${r.ok}`, () => `${f} failed`)));
  });
  if (checker.some((line) => !line.endsWith('true'))) fail(`offline, the CSV checker is not kept: ${checker}`);
  console.log('ok: offline, the CSV checker of an upload is kept');
  await context.setOffline(false);
  return {context, page};
}

// The next build served at the same address takes the place of the kept
// one: its own cache, the old one gone, its page shown at the next load
// and offline.
async function newBuild(live, {context, page}) {
  const before = await cacheNames(page);
  if (before.length !== 1) fail(`the caches before the new build are ${before}`);
  const index = path.join(live.folder, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(
      '<title>', '<meta name="zentavo-test-build" content="next"><title>'));
  const worker = path.join(live.folder, 'service-worker.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/kVersion = '[0-9a-f]+'/,
                                                                   "kVersion = '0000000000000001'"));
  await page.reload();
  await started(page);
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === 'zentavo-0000000000000001';
  });
  await page.waitForFunction(
      () => document.getElementById('page-message').textContent.includes('new version'));
  await context.setOffline(true);
  await page.reload();
  await started(page);
  if (!(await page.$('meta[name="zentavo-test-build"]'))) fail('offline, the page is still the old build');
  console.log('ok: a new build served replaces the kept one, and says so until the reload');
}

async function main() {
  const server = await serveFolder(site);
  const url = `${server.url}/index.html?clock=${kClock}`;
  const liveFolder = path.join(work, 'live-site');
  fs.cpSync(site, liveFolder, {recursive: true});
  const live = {...(await serveFolder(liveFolder)), folder: liveFolder};
  const browser = await chromium.launch({
    executablePath: process.env.ZENTAVO_CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
  });
  const profile = await chromium.launchPersistentContext(path.join(work, 'profile'), {
    executablePath: process.env.ZENTAVO_CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
    viewport: {width: 1366, height: 657},
  });
  try {
    await viewports(browser, url);
    await follows(browser, url);
    await newBuild(live, await offline(profile, live));
  } finally {
    await profile.close();
    await browser.close();
    server.close();
    live.close();
  }
}

main().catch((e) => {
  console.error(`FAIL: ${e.message}`);
  process.exit(1);
});
