// Page load to first frame in Debian's chromium, for pages that note the
// time of their first frame in the canvas's data-first-frame-ms (ms since
// navigation started): each round loads every site once, in turn, in a new
// browser context, so that nothing is cached from one load to the next.
// Also reports the gzipped size of every site's .wasm files.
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
  return {name: n.slice(0, at), folder: n.slice(at + 1), first_frame_ms: []};
});

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  const n = v.length;
  return n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

function wasmGzipBytes(folder) {
  let total = 0;
  for (const file of fs.readdirSync(folder)) {
    if (!file.endsWith('.wasm')) continue;
    total += zlib.gzipSync(fs.readFileSync(path.join(folder, file)), {level: 9}).length;
  }
  return total;
}

async function firstFrame(browser, url) {
  const context = await browser.newContext({viewport: {width: 1400, height: 1040}});
  try {
    const page = await context.newPage();
    await page.goto(url);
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
        const ms = await firstFrame(browser, `${site.server.url}/index.html`);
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
    wasm_gzip_bytes: wasmGzipBytes(s.folder),
  }))};
  fs.writeFileSync(out, JSON.stringify(result, null, 1) + '\n');
  for (const s of result.sites) {
    console.log(`${s.name.padEnd(28)} first frame median ${s.median_ms.toFixed(1)} ms   ` +
                `wasm ${s.wasm_gzip_bytes} bytes gzipped`);
  }
}

await main();
