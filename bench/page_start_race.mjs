// Fresh starts of the threaded page in Firefox ESR (puppeteer-core over WebDriver BiDi) with every
// core kept busy, counted: those that show the form, and those still at "Starting…" after the
// wait. A start whose threads' workers are started from the program's own worker now and then
// never comes up there; this shows whether one still hangs. Not a test: it loads the whole
// machine for the duration, so run it by hand, after scripts/web/make-site.sh and npm ci in
// tests/ui/web:
//   node bench/page_start_race.mjs [build/montecarlo-pi-web] [starts] [wait in ms]
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serveFolder } from '../scripts/web/static_server.mjs';

const sourceDir = path.resolve(fileURLToPath(import.meta.url), '../..');
const requireTool = createRequire(path.join(sourceDir, 'tests/ui/web/package.json'));
const { default: puppeteer } = await import(requireTool.resolve('puppeteer-core'));

const [folder = path.join(sourceDir, 'build/montecarlo-pi-web'), starts = '25', wait = '15000'] =
  process.argv.slice(2);
const server = await serveFolder(folder, { isolated: true });
let threadedLoads = 0;
server.on('request', (request) => {
  threadedLoads += request.url.endsWith('/threads/montecarlo-pi.wasm');
});
const address = `http://127.0.0.1:${server.address().port}/montecarlo-pi.html`;

// A busy loop a core, for as long as the starts go on.
const busy = Array.from({ length: os.availableParallelism() },
  () => spawn(process.execPath, ['-e', 'for (;;);'], { stdio: 'ignore' }));
const counts = { shown: 0, starting: 0, other: 0 };
try {
  for (let i = 0; i < Number(starts); ++i) {
    const browser = await puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr',
      headless: true,
    });
    const page = await browser.newPage();
    await page.goto(address);
    const status = await page.waitForFunction(
      () => (document.querySelector('.window:not([hidden])') ? 'shown'
        : document.getElementById('status').textContent !== 'Starting…' && 'other'),
      { timeout: Number(wait) }).then((handle) => handle.jsonValue(), () => 'starting');
    ++counts[status];
    await browser.close();
  }
} finally {
  busy.forEach((child) => child.kill());
  server.close();
}
console.log(`${starts} fresh starts with ${busy.length} cores busy: ${counts.shown} showed the ` +
  `form (${threadedLoads} on threads), ${counts.starting} stayed at "Starting…" past ` +
  `${wait} ms, ${counts.other} said they could not start`);
