// The page in headless Chromium, timed: the start-up (navigation until the form takes input) and
// the longest run (r = 100, N = 2147483647) from the click to both results, on threads (served
// cross-origin isolated) and on one thread; and the sizes of each program's .wasm and .js, plain
// and gzipped. Not a test: run it by hand on an otherwise idle machine, after
// scripts/web/make-site.sh and npm ci in tests/ui/web:
//   node bench/page_bench.mjs [build/montecarlo-pi-web] [runs]
import fs from 'node:fs';
import os from 'node:os';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { serveFolder } from '../scripts/web/static_server.mjs';

const sourceDir = path.resolve(fileURLToPath(import.meta.url), '../..');
const { chromium } = createRequire(path.join(sourceDir, 'tests/ui/web/package.json'))('playwright-core');
const site = path.resolve(process.argv[2] ?? path.join(sourceDir, 'build/montecarlo-pi-web'));
const runs = Number(process.argv[3] ?? 5);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function pageScripts() {
  return fs.readdirSync(path.join(site, 'script')).map((file) => `script/${file}`);
}

function size(files) {
  const bytes = files.map((file) => fs.readFileSync(path.join(site, file)));
  const plain = bytes.reduce((sum, b) => sum + b.length, 0);
  const gzipped = bytes.reduce((sum, b) => sum + zlib.gzipSync(b, { level: 9 }).length, 0);
  return `${(plain / 1024).toFixed(0)} KB (${(gzipped / 1024).toFixed(0)} KB gzipped)`;
}

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic'],
});
for (const isolated of [true, false]) {
  const server = await serveFolder(site, { isolated });
  const url = `http://127.0.0.1:${server.address().port}/montecarlo-pi.html`;
  const startUps = [];
  const longest = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('.window:not([hidden])');
    // From the start of the navigation to the first focus in the form, in the page's own clock.
    startUps.push(await page.evaluate(() => new Promise((resolve) => {
      const check = () => (document.activeElement?.dataset.name
        ? resolve(performance.now()) : requestAnimationFrame(check));
      check();
    })));
    await page.fill('[data-name="Edit1"]', '100');
    await page.fill('[data-name="Edit2"]', '2147483647');
    const clickToLabels = page.evaluate(() => new Promise((resolve) => {
      const button = document.querySelector('[data-name="Button1"]');
      const label = document.querySelector('[data-name="Label2"]');
      let clicked = 0;
      button.addEventListener('click', () => { clicked = performance.now(); }, { capture: true, once: true });
      new MutationObserver(() => resolve(performance.now() - clicked))
        .observe(label, { childList: true, characterData: true, subtree: true });
    }));
    await page.click('[data-name="Button1"]');
    longest.push(await clickToLabels);
    await context.close();
  }
  const threads = isolated ? 'threads' : 'one thread';
  console.log(`${threads}: start-up ${median(startUps).toFixed(0)} ms (of ${startUps.map((t) => t.toFixed(0)).join(', ')}), ` +
    `longest run ${(median(longest) / 1000).toFixed(2)} s (of ${longest.map((t) => (t / 1000).toFixed(2)).join(', ')})`);
  await new Promise((resolve) => server.close(resolve));
}
await browser.close();
console.log(`one thread: ${size(['montecarlo-pi.wasm', 'montecarlo-pi.js'])}; ` +
  `threads: ${size(['threads/montecarlo-pi.wasm', 'threads/montecarlo-pi.js', 'threads/montecarlo-pi.worker.js'])}; ` +
  `page: ${size(['montecarlo-pi.html', ...pageScripts(), 'program_worker.js', 'window.css'])}; ` +
  `fonts: ${size(['fonts/LiberationSans-Regular.ttf', 'fonts/LiberationSans-Bold.ttf'])}`);
console.log(`on ${navigatorCores()} cores`);

function navigatorCores() {
  return String(os.availableParallelism());
}
