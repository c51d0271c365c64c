// The site's service worker, in Chromium and in Firefox ESR (MCPI_PAGE_ENGINE), both driven by
// puppeteer-core: on a host that sends no isolation headers the page reloads once under its
// worker and runs on threads, where it has a threaded program; where no worker runs, or the
// worker cannot isolate the page, it reloads no more than once. Once loaded, it opens and runs
// with its server gone; a new build's worker replaces the copy; and its manifest, icons and tab
// icon make it installable without a request outside its folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import puppeteer from 'puppeteer-core';

import { serveFolder } from '../../../scripts/web/static_server.mjs';
import { kPageDir, kPageName, kSourceDir, kThreaded } from './support/page_session.mjs';
import { decodePng } from './support/png.mjs';

const kEngine = process.env.MCPI_PAGE_ENGINE ?? 'chromium';
const kChromiumOnly = kEngine === 'chromium' ? false : 'read over Chromium\'s own protocol';
// A known fault, not the page's: Firefox ESR now and then stalls the threaded program's start, its
// threads' workers half made (the other page tests run only the one-thread build there for it),
// and more often while a service worker serves the folder; the cases that start it there run,
// and report, but do not fail.
const kFirefoxStall = kEngine === 'firefox' && kThreaded
  ? 'Firefox ESR may stall the threads\' start' : false;

let browser;
before(async () => {
  browser = await (kEngine === 'firefox'
    ? puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: '/usr/bin/firefox-esr',
      headless: true,
    })
    : puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless: true,
      args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--no-first-run', '--disable-quic', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    }));
});
after(async () => { await browser.close(); });

// Serves `folder` for the length of `use`, as a plain static host does where `isolated` is
// false: `use` gets the page's address, the paths the server was asked for, and a way to take
// the server away, as a lost network would.
async function host(folder, { isolated }, use) {
  const server = await serveFolder(folder, { isolated });
  const asked = [];
  server.on('request', (request) => asked.push(request.url));
  const stop = () => {
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
  };
  try {
    return await use(`http://127.0.0.1:${server.address().port}/${kPageName}`, asked, stop);
  } finally {
    if (server.listening) {
      await stop();
    }
  }
}

// A page of a browser context of its own, as a fresh profile has, and how often it has loaded.
async function freshPage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  let loads = 0;
  page.on('load', () => { loads += 1; });
  page.said = [];
  page.on('console', (message) => page.said.push(message.text()));
  page.on('pageerror', (error) => page.said.push(error.message));
  return { page, loads: () => loads, close: () => context.close() };
}

// Polls `fn` in the page until it gives true (an element would not come back). A reload may take
// the page away under a poll; the next one asks the page that came.
async function until(page, fn, arg, timeout = 30000) {
  for (const deadline = Date.now() + timeout; Date.now() < deadline;) {
    if (await page.evaluate(fn, arg).catch(() => false)) {
      return;
    }
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
  const state = await page.evaluate(() => JSON.stringify({
    shows: document.body.innerText,
    isolated: window.crossOriginIsolated,
    controlled: Boolean(navigator.serviceWorker?.controller),
  })).catch((error) => error.message);
  throw new Error(`timed out waiting for ${fn}; the page: ${state}; said: ${page.said.join(' | ')}`);
}

// Waits until the page has settled, its one reload included: the form shown, or the page's word
// on why there is none. From the disk, where whether the program starts is no matter here, only
// until the page has loaded.
async function settled(page, { started = true } = {}) {
  await until(page, (program) => !program ||
    document.querySelector('.window:not([hidden])') !== null ||
    !document.getElementById('status').textContent.startsWith('Starting'), started);
  // Long enough for a reload the page might still be about to make.
  await new Promise((resolve) => { setTimeout(resolve, 1000); });
  await until(page, () => document.readyState === 'complete');
}

const isolated = (page) => page.evaluate(() => window.crossOriginIsolated);
const formShown = async (page) => (await page.$('.window:not([hidden])')) !== null;

// A run of r = 100, N = 1000 into the empty boxes; resolves once Pi shows.
async function run(page) {
  await page.click('[data-name="Edit1"]');
  await page.keyboard.type('100');
  await page.click('[data-name="Edit2"]');
  await page.keyboard.type('1000');
  await page.click('[data-name="Button1"]');
  await until(page, () => /^\d/.test(document.querySelector('[data-name="Label2"]').textContent));
}

// The names of the caches, once the worker has taken the files.
function workerCaches(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return caches.keys();
  });
}

// A copy of the page's folder, the site's files alone, to rebuild or break.
function copyOfPage() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mcpi-site-'));
  fs.cpSync(kPageDir, folder, {
    recursive: true,
    filter: (source) => !/CMakeFiles|\.cmake$|\.a$/.test(path.relative(kPageDir, source)),
  });
  return folder;
}

test('on a host that sends no isolation headers the page reloads once under its worker, and only where it gains threads', { todo: kFirefoxStall }, async () => {
  await host(kPageDir, { isolated: false }, async (address) => {
    const { page, loads, close } = await freshPage();
    await page.goto(address);
    await settled(page);
    assert.equal(await isolated(page), kThreaded);
    assert.equal(loads(), kThreaded ? 2 : 1);
    // The threaded build's page has only the threaded program: a form means it runs.
    await run(page);
    await close();
  });
});

test('where no worker runs, or it cannot isolate the page, the page reloads no more than once', async () => {
  const broken = copyOfPage();
  // A worker that passes the files on as they come, as a browser that drops its headers would.
  fs.writeFileSync(path.join(broken, 'service_worker.js'),
    "self.addEventListener('fetch', (event) => event.respondWith(fetch(event.request)));\n");
  await host(broken, { isolated: false }, async (address) => {
    const { page, loads, close } = await freshPage();
    await page.goto(address);
    await settled(page);
    assert.equal(loads(), kThreaded ? 2 : 1);
    assert.equal(await isolated(page), false);
    // The threaded build has no program for one thread, and says what it needs instead.
    if (kThreaded) {
      assert.match(await page.evaluate(() => document.getElementById('status').textContent),
        /Cross-Origin-Opener-Policy: same-origin/);
    } else {
      assert.ok(await formShown(page));
    }
    await close();
  });
  fs.rmSync(broken, { recursive: true });
  // From the disk: no service worker at all.
  const { page, loads, close } = await freshPage();
  await page.goto(pathToFileURL(path.resolve(kPageDir, kPageName)).href);
  await settled(page, { started: false });
  assert.equal(loads(), 1);
  assert.equal(await isolated(page), false);
  await close();
});

test('once loaded, the page opens and runs with its server gone', { todo: kFirefoxStall }, async () => {
  await host(kPageDir, { isolated: kThreaded }, async (address, asked, stop) => {
    const { page, close } = await freshPage();
    await page.goto(address);
    await settled(page);
    assert.equal((await workerCaches(page)).length, 1);
    await stop();
    await page.reload();
    await settled(page);
    assert.ok(await formShown(page));
    assert.equal(await isolated(page), kThreaded);
    await run(page);
    await close();
  });
});

test('a new build replaces the copy the worker keeps', { todo: kFirefoxStall }, async () => {
  const site = copyOfPage();
  await host(site, { isolated: false }, async (address, asked, stop) => {
    const { page, close } = await freshPage();
    await page.goto(address);
    await settled(page);
    const [first] = await workerCaches(page);
    fs.appendFileSync(path.join(site, 'window.css'), ':root { --build: "second"; }\n');
    execFileSync('cmake', [`-DFOLDER=${site}`, `-DTHREADED=${kThreaded}`,
      `-DTEMPLATE=${kSourceDir}/src/platform/widgets/web/page/service_worker.js.in`,
      '-P', `${kSourceDir}/src/platform/widgets/web/make_service_worker.cmake`]);
    await page.reload();
    // The new worker takes over at once, and drops the first build's copy.
    await until(page, async (old) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== old;
    }, first);
    await stop();
    await page.reload();
    await settled(page);
    assert.equal(await page.evaluate(
      () => getComputedStyle(document.documentElement).getPropertyValue('--build').trim()), '"second"');
    await close();
  });
  fs.rmSync(site, { recursive: true });
});

test('the manifest and icons, and the tab icon inside the page\'s folder', { todo: kFirefoxStall }, async () => {
  await host(kPageDir, { isolated: kThreaded }, async (address, asked) => {
    const { page, close } = await freshPage();
    await page.goto(address);
    await settled(page);
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
    assert.equal(manifest.name, 'montecarlo-pi');
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.start_url, address).href, address);
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((each) => each.sizes === `${size}x${size}`);
      const png = decodePng(fs.readFileSync(path.join(kPageDir, icon.src)));
      assert.deepEqual([png.width, png.height], [size, size]);
    }
    assert.ok(asked.includes('/icons/icon-32.png'), asked.join(' '));
    assert.ok(!asked.includes('/favicon.ico'), asked.join(' '));
    await close();
  });
});

test('Chromium finds the page installable', { skip: kChromiumOnly }, async () => {
  await host(kPageDir, { isolated: kThreaded }, async (address) => {
    const { page, close } = await freshPage();
    await page.goto(address);
    await settled(page);
    const cdp = await page.createCDPSession();
    assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
    // A fresh browser context is incognito to Chromium, which installs nothing from there.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.filter(({ errorId }) => errorId !== 'in-incognito'), []);
    await close();
  });
});
