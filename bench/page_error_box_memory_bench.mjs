// What an error box leaves behind on the page, in headless Chromium: the page with both boxes
// empty, "Пуск" pressed with Enter and each error box closed with Enter once it shows, again and
// again; after a warm-up, the page's JavaScript heap after a collection, its DOM nodes and event
// listeners, the memory the browser measures for the page and its program's worker, and the top
// of the program's own heap in its WebAssembly memory (where a block larger than any free one is
// put), before and after the boxes that follow. Not a test: run it by hand, after building the
// page (the web preset's montecarlo-pi, or scripts/web/make-site.sh) and npm ci in tests/ui/web:
//   node bench/page_error_box_memory_bench.mjs [page folder] [boxes]
// (the folder build/web/src/app and 1000 boxes unless told).
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serveFolder } from '../scripts/web/static_server.mjs';

const sourceDir = path.resolve(fileURLToPath(import.meta.url), '../..');
const { chromium } = createRequire(path.join(sourceDir, 'tests/ui/web/package.json'))('playwright-core');
const site = path.resolve(process.argv[2] ?? path.join(sourceDir, 'build/web/src/app'));
const boxes = Number(process.argv[3] ?? 1000);
const kWarmUpBoxes = 200;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  // The browser's measurement of the page at once, rather than at its next collection.
  args: ['--enable-blink-features=ForceEagerMeasureMemory', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
// Served cross-origin isolated, which the browser's measurement of the page asks for.
const server = await serveFolder(site, { isolated: true });
const page = await browser.newPage();
await page.goto(`http://127.0.0.1:${server.address().port}/montecarlo-pi.html`);
await page.waitForSelector('.window:not([hidden])');
const cdp = await page.context().newCDPSession(page);

async function pressWithEmptyBoxes(count) {
  for (let i = 0; i < count; ++i) {
    await page.keyboard.press('Enter');
    await page.waitForSelector('#error-box[open]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#error-box:not([open])', { state: 'attached' });
  }
}

async function use() {
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const dom = await cdp.send('Memory.getDOMCounters');
  const measured = await page.evaluate(async () => {
    const result = await performance.measureUserAgentSpecificMemory();
    const worker = result.breakdown
      .filter((part) => part.attribution.some((a) => a.scope === 'DedicatedWorkerGlobalScope'))
      .reduce((sum, part) => sum + part.bytes, 0);
    return { total: result.bytes, worker };
  });
  const heapTop = await page.workers()[0].evaluate(() => {
    const block = self.Module._malloc(1 << 20);
    self.Module._free(block);
    return block;
  });
  return {
    heapTop,
    heap: heap.usedSize, nodes: dom.nodes, listeners: dom.jsEventListeners,
    total: measured.total, worker: measured.worker,
  };
}

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const grown = (bytes) => `${bytes >= 0 ? '+' : ''}${kib(bytes)}`;

await page.focus('[data-name="Button1"]');
await pressWithEmptyBoxes(kWarmUpBoxes);
const before = await use();
await pressWithEmptyBoxes(boxes);
const after = await use();
console.log(`${boxes} boxes, after ${kWarmUpBoxes}:`);
console.log(`  page's JavaScript heap ${grown(after.heap - before.heap)} ` +
  `(${((after.heap - before.heap) / boxes).toFixed(1)} bytes a box; ${kib(after.heap)})`);
console.log(`  DOM nodes ${after.nodes - before.nodes} (${after.nodes}), ` +
  `event listeners ${after.listeners - before.listeners} (${after.listeners})`);
console.log(`  measured by the browser: page and worker ${grown(after.total - before.total)} ` +
  `(${kib(after.total)}), the worker's part ${grown(after.worker - before.worker)} (${kib(after.worker)})`);
console.log(`  the program's heap top in its WebAssembly memory ${grown(after.heapTop - before.heapTop)} ` +
  `(at ${kib(after.heapTop)} of ${kib(await page.workers()[0].evaluate(() => self.Module.HEAP8.length))})`);
await browser.close();
await new Promise((resolve) => server.close(resolve));
