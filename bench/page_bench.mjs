// The page in each browser engine, timed: the start-up (navigation until the form takes input)
// and the longest run (r = 100, N = 2147483647) from the click to both results, on threads
// (served cross-origin isolated) and on one thread, each run in a fresh tab; and the sizes of
// each program's files, plain and gzipped. Chromium is driven by playwright-core,
// Firefox ESR by puppeteer-core over WebDriver BiDi, WebKit (WebKitGTK's MiniBrowser in a
// private Xvfb) by selenium-webdriver through WebKitWebDriver. Not a test: run it by hand on an
// otherwise idle machine, after scripts/web/make-site.sh and npm ci in tests/ui/web:
//   node bench/page_bench.mjs [build/montecarlo-pi-web] [runs] [chromium,firefox,webkit]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { serveFolder } from '../scripts/web/static_server.mjs';

const sourceDir = path.resolve(fileURLToPath(import.meta.url), '../..');
const requireTool = createRequire(path.join(sourceDir, 'tests/ui/web/package.json'));
const site = path.resolve(process.argv[2] ?? path.join(sourceDir, 'build/montecarlo-pi-web'));
const runs = Number(process.argv[3] ?? 5);
const engineNames = (process.argv[4] ?? 'chromium,firefox,webkit').split(',');

// A page whose form takes longer to start has failed, and so has a run that takes longer: the
// form starts within a second, and the slowest engine's one-thread run takes about 10 s.
const kLimitsMs = { startUp: 20000, run: 60000 };
// An engine's page that fails this often in a row is taken not to start there; the threaded page
// in Firefox ESR now and then never loads all of its threads' workers, and is counted and retried.
const kFailuresInARow = 2;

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

// Runs in the page, the same in every engine, on the page's own clock: the start-up from the
// start of the navigation to the first focus in the form, then the longest run from the click
// to the last result. It types and clicks as script does, which the page takes as a user's.
async function timeLongestRun(limitsMs) {
  const within = (promise, what, limitMs) => Promise.race([promise, new Promise((resolve, reject) =>
    setTimeout(() => reject(new Error(`${what} within ${limitMs / 1000} s`)), limitMs))]);
  const formReady = () => new Promise((resolve) => {
    const check = () => (document.activeElement?.dataset.name
      ? resolve(performance.now()) : requestAnimationFrame(check));
    check();
  });
  const startUp = await within(formReady(), 'no form', limitsMs.startUp);
  for (const [name, text] of [['Edit1', '100'], ['Edit2', '2147483647']]) {
    const edit = document.querySelector(`[data-name="${name}"]`);
    edit.value = text;
    edit.dispatchEvent(new Event('input', { bubbles: true }));
  }
  const button = document.querySelector('[data-name="Button1"]');
  const label = document.querySelector('[data-name="Label2"]');
  let clicked = 0;
  const results = new Promise((resolve) => {
    new MutationObserver(() => resolve(performance.now() - clicked))
      .observe(label, { childList: true, characterData: true, subtree: true });
  });
  clicked = performance.now();
  button.click();
  const longest = await within(results, 'no results', limitsMs.run);
  return {
    startUp, longest, pi: label.textContent, cores: navigator.hardwareConcurrency,
    // The page runs the threaded program only with shared memory, which an isolated WebKitGTK
    // page still lacks.
    threaded: window.crossOriginIsolated && typeof SharedArrayBuffer === 'function',
  };
}

// One timing in a fresh context of a playwright or puppeteer browser, whose pages take the same
// calls, closed after it.
async function timeIn(context, url) {
  try {
    const page = await context.newPage();
    await page.goto(url);
    return await page.evaluate(timeLongestRun, kLimitsMs);
  } finally {
    await context.close();
  }
}

async function chromium() {
  const { chromium: engine } = requireTool('playwright-core');
  const browser = await engine.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'],
  });
  return {
    name: `Chromium ${browser.version()}`,
    // No service worker, which would isolate the page served without the headers.
    time: async (url) => timeIn(await browser.newContext({ serviceWorkers: 'block' }), url),
    close: () => browser.close(),
  };
}

async function firefox() {
  const puppeteer = requireTool('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    // No service worker, which would isolate the page served without the headers.
    extraPrefsFirefox: { 'dom.serviceWorkers.enabled': false },
  });
  return {
    name: `Firefox ${(await browser.version()).replace(/^firefox\//, '')}`,
    time: async (url) => timeIn(await browser.createBrowserContext(), url),
    close: () => browser.close(),
  };
}

// A child process that ends with the bench, and the first line it writes to `fd`.
function startProcess(command, args, options = {}) {
  const child = spawn(command, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe'], ...options });
  child.stderr.resume();
  const firstLine = new Promise((resolve, reject) => {
    let text = '';
    child.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(text.trim());
    });
    child.on('exit', (code) => reject(new Error(`${command} ended (${code})`)));
  });
  return { child, firstLine };
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// WebKitGTK's MiniBrowser needs a display, so the bench starts an X server of its own on a
// display number the server picks; every run is a fresh browser session. Debian's WebKitGTK
// 2.50 has no SharedArrayBuffer, even cross-origin isolated, so the threaded page does not start
// there; MCPI_WEBKIT_SHARED_MEMORY=1 turns the engine's own option on, to time the threads.
async function webkit() {
  const { Builder } = requireTool('selenium-webdriver');
  const xvfb = startProcess('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp']);
  const display = `:${await xvfb.firstLine}`;
  const port = await freePort();
  const driver = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    stdio: 'ignore',
    env: {
      ...process.env, DISPLAY: display,
      ...(process.env.MCPI_WEBKIT_SHARED_MEMORY === '1' ? { JSC_useSharedArrayBuffer: '1' } : {}),
    },
  });
  const capabilities = {
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': {
      binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'],
    },
  };
  const session = async () => {
    for (let tries = 0; ; ++tries) {
      try {
        return await new Builder().usingServer(`http://127.0.0.1:${port}`)
          .forBrowser('MiniBrowser')
          .withCapabilities(capabilities).build();
      } catch (error) {
        // The driver takes a moment to listen.
        if (tries === 50) throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  };
  const first = await session();
  const version = (await first.getCapabilities()).get('browserVersion');
  await first.quit();
  return {
    name: `WebKitGTK ${version}`,
    async time(url) {
      const browser = await session();
      try {
        await browser.manage().setTimeouts({ script: 2 * (kLimitsMs.startUp + kLimitsMs.run) });
        await browser.get(url);
        return await browser.executeAsyncScript(
          `const done = arguments[arguments.length - 1];
           (${timeLongestRun})(arguments[0]).then(done, (error) => done({ error: error.message }));`,
          kLimitsMs);
      } finally {
        await browser.quit();
      }
    },
    close: () => {
      driver.kill();
      xvfb.child.kill();
    },
  };
}

const engines = { chromium, firefox, webkit };
for (const engineName of engineNames) {
  const engine = await engines[engineName]();
  // WebKit's driver cannot keep the site's service worker away from the page served without the
  // headers, which then reloads under the bench's feet; its isolated page runs the one-thread
  // program anyway, where the engine has no shared memory.
  for (const isolated of engineName === 'webkit' ? [true] : [true, false]) {
    const server = await serveFolder(site, { isolated });
    const url = `http://127.0.0.1:${server.address().port}/montecarlo-pi.html`;
    const timed = [];
    const failures = [];
    for (let inARow = 0; timed.length < runs && inARow < kFailuresInARow;) {
      try {
        const result = await engine.time(url);
        if (result.error) throw new Error(result.error);
        timed.push(result);
        inARow = 0;
      } catch (error) {
        failures.push(error.message.split('\n')[0]);
        ++inARow;
      }
    }
    const failure = failures.length === 0 ? ''
      : `${failures.length} ${failures.length === 1 ? 'page' : 'pages'} failed: ${[...new Set(failures)].join('; ')}`;
    const kind = isolated ? 'threads (isolated)' : 'one thread';
    if (timed.length === 0) {
      console.log(`${engine.name}, ${kind}: ${failure}`);
    } else {
      const startUps = timed.map((t) => t.startUp);
      const longest = timed.map((t) => t.longest);
      const { cores, threaded, pi } = timed[0];
      console.log(`${engine.name}, ${kind}: start-up ${median(startUps).toFixed(0)} ms ` +
        `(of ${startUps.map((t) => t.toFixed(0)).join(', ')}), longest run ` +
        `${(median(longest) / 1000).toFixed(2)} s (of ${longest.map((t) => (t / 1000).toFixed(2)).join(', ')}); ` +
        `${threaded ? `threaded program, ${cores} cores` : 'one-thread program'}, Pi ${pi}` +
        `${failure ? `; ${failure}` : ''}`);
    }
    await new Promise((resolve) => server.close(resolve));
  }
  await engine.close();
}
console.log(`one thread: ${size(['montecarlo-pi.held.js'])}; ` +
  `threads: ${size(['threads/montecarlo-pi.wasm', 'threads/montecarlo-pi.js', 'threads/montecarlo-pi.worker.js'])}; ` +
  `page: ${size(['montecarlo-pi.html', ...pageScripts(), 'window.css'])}; ` +
  `fonts: ${size(['fonts/LiberationSans-Regular.ttf', 'fonts/LiberationSans-Bold.ttf'])}`);
console.log(`node sees ${os.availableParallelism()} cores`);
