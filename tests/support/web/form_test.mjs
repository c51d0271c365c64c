// The driver of a form's behaviour test in headless Chromium: it opens the test program's page
// and plays each step the program's form_user.cpp asks for, as a user would, then reports the
// program's GoogleTest output and ends with its verdict.
import { decodePng } from '../../ui/web/support/png.mjs';
import { kThreaded, startBrowser } from '../../ui/web/support/page_session.mjs';

const pageName = process.env.MCPI_PAGE_NAME;

// Sees the worker's messages: the steps the program asks for, and the worker to answer on.
function watchWorker() {
  const Original = window.Worker;
  window.Worker = class extends Original {
    constructor(...args) {
      super(...args);
      window.mcpiProgram = this;
      this.addEventListener('message', ({ data }) => {
        if (data.test) {
          window.mcpiTestStep(data.test);
        }
      });
    }
  };
}

async function settled(page) {
  await page.waitForFunction(() => document.querySelector('.window')?.ariaBusy !== 'true');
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
    if (await page.locator('#error-box[open]').count()) {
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
    const png = decodePng(await page.locator(`[data-name="${name}"]`).screenshot());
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

const session = await startBrowser();
const context = await session.browser.newContext({ locale: 'en-US', viewport: { width: 900, height: 640 } });
await context.addInitScript(watchWorker);
const page = await context.newPage();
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
await page.goto(`${session.origin}/${pageName}`);
page.waitForFunction(() => document.getElementById('status').textContent.startsWith('The program stopped'),
  null, { timeout: 0 }).then(async () => {
  console.log(await page.textContent('#status'));
  verdict(false);
}, () => {});
const isolated = await page.evaluate(() => window.crossOriginIsolated);
if (isolated !== kThreaded) {
  console.log(`the page is ${isolated ? '' : 'not '}cross-origin isolated`);
  process.exitCode = 1;
} else {
  process.exitCode = (await done) ? 0 : 1;
}
await session.close();
