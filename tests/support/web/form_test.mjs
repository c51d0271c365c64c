// The driver of a form's behaviour test in headless Chromium or Firefox (MCPI_PAGE_ENGINE), through
// puppeteer-core: it opens the test program's page and plays each step the program's
// form_user.cpp asks for, as a user would, then reports the program's GoogleTest output and ends
// with its verdict. It needs a script run before the page's, a function of its own that the page
// calls, and the worker's console, which both engines' drivers give and WebKit's does not.
import { serveFolder } from '../../../scripts/web/static_server.mjs';
import { decodePng } from '../../ui/web/support/png.mjs';
import { kEngine, kThreaded } from '../../ui/web/support/page_session.mjs';
import { launchBrowser } from '../../ui/web/support/puppeteer_browser.mjs';

const pageName = process.env.MCPI_PAGE_NAME;

// Sees the worker's messages: the steps the program asks for, and the worker to answer on, the
// page's first; those after it are the threaded program's threads.
function watchWorker() {
  const Original = window.Worker;
  window.Worker = class extends Original {
    constructor(...args) {
      super(...args);
      window.mcpiProgram ??= this;
      this.addEventListener('message', ({ data }) => {
        if (data.test) {
          window.mcpiTestStep(data.test);
        }
      });
    }
  };
}

async function settled(page) {
  await page.waitForFunction(() => document.querySelector('.window')?.ariaBusy !== 'true', { timeout: 30000 });
}

const steps = {
  async open(page) {
    await page.waitForSelector('.window:not([hidden])');
    await page.evaluate(() => document.fonts.ready);
    return {};
  },
  async press(page, { name }) {
    await page.click(`[data-name="${name}"]`);
    await settled(page);
    const boxes = [];
    if (await page.$('#error-box[open]')) {
      boxes.push(await page.evaluate(() => {
        const box = document.getElementById('error-box');
        return {
          caption: box.querySelector('.caption').textContent,
          text: box.querySelector('.text').textContent,
          stopIcon: box.querySelector('.stop-icon').getBoundingClientRect().width > 0,
          buttons: box.querySelectorAll('button').length,
        };
      }));
      await page.click('#error-box .ok');
    }
    return { boxes };
  },
  async shown(page, { name }) {
    const element = await page.$(`[data-name="${name}"]`);
    const png = decodePng(Buffer.from(await element.screenshot()));
    const pixels = [];
    for (let y = 0; y < png.height; ++y) {
      for (let x = 0; x < png.width; ++x) {
        const [r, g, b] = png.pixel(x, y);
        pixels.push((r << 16) | (g << 8) | b);
      }
    }
    return { pixels };
  },
};

const browser = await launchBrowser(kEngine);
const server = await serveFolder(process.env.MCPI_PAGE_DIR, { isolated: kThreaded });
const page = await browser.newPage();
await page.setViewport({ width: 900, height: 640 });
await page.evaluateOnNewDocument(watchWorker);
const output = [];
let verdict;
const done = new Promise((resolve) => { verdict = resolve; });
page.on('console', (message) => {
  const line = message.text();
  output.push(line);
  console.log(line);
  if (/^\[ {2}(PASSED|FAILED) {2}\] \d+ tests?/.test(line) || /^\[=+\] \d+ tests? .* ran/.test(line)) {
    setTimeout(() => verdict(!output.some((l) => l.startsWith('[  FAILED  ]'))), 200);
  }
});
page.on('pageerror', (error) => { console.log(`page error: ${error.message}`); verdict(false); });
await page.exposeFunction('mcpiTestStep', async (request) => {
  const answer = await steps[request.step](page, request);
  await page.evaluate((reply) => window.mcpiProgram.postMessage(reply),
    { type: 'test', handle: request.handle, ...answer });
});
await page.goto(`http://127.0.0.1:${server.address().port}/${pageName}`);
page.waitForFunction(
  () => /^The program (stopped|could not)/.test(document.getElementById('status').textContent),
  { timeout: 0 }).then(async () => {
  console.log(await page.$eval('#status', (status) => status.textContent));
  verdict(false);
}, () => {});
const isolated = await page.evaluate(() => window.crossOriginIsolated);
if (isolated !== kThreaded) {
  console.log(`the page is ${isolated ? '' : 'not '}cross-origin isolated`);
  process.exitCode = 1;
} else {
  process.exitCode = (await done) ? 0 : 1;
}
await browser.close();
server.closeAllConnections();
server.close();
