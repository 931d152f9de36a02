// Page load to first frame in Debian's chromium, for pages that note the
// time of their first frame in the canvas's data-first-frame-ms (ms since
// navigation started): each round loads every site once, in turn, in a new
// browser context, so that nothing is cached from one load to the next.
// Also reports the gzipped size of the .wasm files each site fetches before
// its first frame, and of all its .wasm files: a module fetched only later
// (the page's CSV check) costs the start nothing.
//
//   node web_first_frame.mjs RUNS OUT.json NAME=SITE_DIR...
//
// The chromium to drive is $ZENTAVO_CHROMIUM.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {chromium} from 'playwright-core';

import {serveFolder} from './site_server.mjs';

const [runsText, out, ...named] = process.argv.slice(2);
const runs = Number(runsText);
const sites = named.map((n) => {
  const at = n.indexOf('=');
  return {name: n.slice(0, at), folder: n.slice(at + 1), first_frame_ms: [], fetched: new Set()};
});

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  const n = v.length;
  return n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The gzipped size of the .wasm files of folder for which keep(name) is true.
function wasmGzipBytes(folder, keep) {
  let total = 0;
  for (const file of fs.readdirSync(folder)) {
    if (!file.endsWith('.wasm') || !keep(file)) continue;
    total += zlib.gzipSync(fs.readFileSync(path.join(folder, file)), {level: 9}).length;
  }
  return total;
}

// The time of the site's first frame; the names of the .wasm files it
// fetched until then go into site.fetched.
async function firstFrame(browser, site) {
  const context = await browser.newContext({viewport: {width: 1400, height: 1040}});
  try {
    const page = await context.newPage();
    page.on('request', (request) => {
      const name = path.basename(new URL(request.url()).pathname);
      if (name.endsWith('.wasm')) site.fetched.add(name);
    });
    await page.goto(`${site.server.url}/index.html`);
    await page.waitForFunction(() => document.getElementById('screen').dataset.firstFrameMs);
    return Number(await page.$eval('#screen', (c) => c.dataset.firstFrameMs));
  } finally {
    await context.close();
  }
}

async function main() {
  for (const site of sites) site.server = await serveFolder(site.folder);
  const browser = await chromium.launch({
    executablePath: process.env.ZENTAVO_CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--force-device-scale-factor=1'],
  });
  try {
    const warmup = 2;
    for (let round = 0; round < warmup + runs; ++round) {
      for (let k = 0; k < sites.length; ++k) {
        const site = sites[(round + k) % sites.length];
        const ms = await firstFrame(browser, site);
        if (round >= warmup) site.first_frame_ms.push(ms);
      }
    }
  } finally {
    await browser.close();
    for (const site of sites) site.server.close();
  }
  const result = {runs, sites: sites.map((s) => ({
    name: s.name,
    first_frame_ms: s.first_frame_ms,
    median_ms: median(s.first_frame_ms),
    wasm_gzip_bytes: wasmGzipBytes(s.folder, (file) => s.fetched.has(file)),
    all_wasm_gzip_bytes: wasmGzipBytes(s.folder, () => true),
  }))};
  fs.writeFileSync(out, JSON.stringify(result, null, 1) + '\n');
  for (const s of result.sites) {
    console.log(`${s.name.padEnd(28)} first frame median ${s.median_ms.toFixed(1)} ms   ` +
                `wasm ${s.wasm_gzip_bytes} bytes gzipped before it, ${s.all_wasm_gzip_bytes} in all`);
  }
}

await main();
