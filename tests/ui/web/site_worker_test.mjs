// The site's service worker in headless Chromium: a host that sends no isolation headers still
// gets a threaded page after one reload of its own, where the page has a threaded program; where
// no service worker may run, or where it cannot isolate the page, there is no second reload. The
// page then opens and runs offline, a new build replaces the copy it keeps, and the manifest and
// icons make it installable.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { serveFolder } from '../../../scripts/web/static_server.mjs';
import {
  control, kPageDir, kPageName, kSourceDir, kThreaded, press, startBrowser,
} from './support/page_session.mjs';
import { decodePng } from './support/png.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

// Serves `folder` as a plain static host does, with no isolation headers, for the length of `use`.
async function plainHost(folder, use) {
  const server = await serveFolder(folder, { isolated: false });
  try {
    return await use(`http://127.0.0.1:${server.address().port}`);
  } finally {
    await new Promise((resolve) => server.close(resolve));
  }
}

// Opens the page and waits until it has settled, reloads included: the form shown, or the
// page's word on why there is none. Returns the page, and how many times the page was loaded.
async function openSettled(context, url) {
  const page = await context.newPage();
  let loads = 0;
  page.on('load', () => { loads += 1; });
  await page.goto(url);
  await page.waitForFunction(() => document.querySelector('.window:not([hidden])') ||
    /Cross-Origin/.test(document.getElementById('status').textContent), null, { timeout: 30000 });
  // Long enough for a reload the page might still be about to make.
  await page.waitForTimeout(500);
  await page.waitForLoadState('load');
  return { page, loads: () => loads };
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

// The build's own writer of the service worker, over every file of `folder`.
function writeServiceWorker(folder) {
  execFileSync('cmake', [`-DFOLDER=${folder}`,
    `-DTEMPLATE=${kSourceDir}/src/platform/widgets/web/page/service_worker.js.in`,
    '-P', `${kSourceDir}/src/platform/widgets/web/make_service_worker.cmake`]);
}

async function workerCaches(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return caches.keys();
  });
}

test('on a host that sends no isolation headers the page reloads once under its worker, and only where it gains threads', async () => {
  await plainHost(kPageDir, async (origin) => {
    const context = await session.browser.newContext();
    const programs = [];
    context.on('request', (request) => programs.push(path.basename(new URL(request.url()).pathname)));
    const { page, loads } = await openSettled(context, `${origin}/${kPageName}`);
    assert.equal(await page.evaluate(() => window.crossOriginIsolated), kThreaded);
    assert.equal(loads(), kThreaded ? 2 : 1);
    // The threaded program starts its threads' workers from its own script.
    assert.equal(programs.includes('montecarlo-pi.worker.js'), kThreaded);
    await press(page, '100', '100000');
    assert.match(await control(page, 'Label2').textContent(), /^3\.\d/);
    await context.close();
  });
});

test('where no worker may run, or the worker cannot isolate the page, it is loaded no more than once again', async () => {
  const broken = copyOfPage();
  // A worker that serves the files as they come, as a browser that ignores its headers would.
  fs.writeFileSync(path.join(broken, 'service_worker.js'),
    "self.addEventListener('fetch', (event) => event.respondWith(fetch(event.request)));\n");
  for (const [folder, serviceWorkers, reloads] of [
    [kPageDir, 'block', 0],
    [broken, 'allow', kThreaded ? 1 : 0],
  ]) {
    await plainHost(folder, async (origin) => {
      const context = await session.browser.newContext({ serviceWorkers });
      const { page, loads } = await openSettled(context, `${origin}/${kPageName}`);
      assert.equal(loads(), 1 + reloads, `${folder} with service workers ${serviceWorkers}`);
      assert.equal(await page.evaluate(() => window.crossOriginIsolated), false);
      // The threaded build has no program for one thread, and says what it needs instead.
      assert.equal(await page.locator('.window:not([hidden])').count(), kThreaded ? 0 : 1);
      await context.close();
    });
  }
  fs.rmSync(broken, { recursive: true });
});

test('once loaded, a reload offline gives the form and a run', async () => {
  const context = await session.browser.newContext();
  const { page } = await openSettled(context, `${session.origin}/${kPageName}`);
  assert.equal((await workerCaches(page)).length, 1);
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('.window:not([hidden])');
  // Under its worker even the page for one thread is isolated, which costs it nothing.
  assert.equal(await page.evaluate(() => window.crossOriginIsolated), true);
  await press(page, '100', '1000');
  assert.match(await control(page, 'Label2').textContent(), /^\d/);
  await context.close();
});

test('a new build replaces the copy the worker keeps', async () => {
  const site = copyOfPage();
  await plainHost(site, async (origin) => {
    const context = await session.browser.newContext();
    const { page } = await openSettled(context, `${origin}/${kPageName}`);
    const [first] = await workerCaches(page);
    fs.appendFileSync(path.join(site, 'window.css'), ':root { --build: "second"; }\n');
    writeServiceWorker(site);
    await page.reload();
    // The new worker takes over at once, and drops the first build's copy.
    for (let names = [first]; names.length !== 1 || names[0] === first;) {
      await page.waitForTimeout(100);
      names = await page.evaluate(() => caches.keys());
    }
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('.window:not([hidden])');
    assert.equal(await page.evaluate(
      () => getComputedStyle(document.documentElement).getPropertyValue('--build').trim()), '"second"');
    await context.close();
  });
  fs.rmSync(site, { recursive: true });
});

test('the page is installable: its manifest, its icons, and a tab icon inside its folder', async () => {
  const context = await session.browser.newContext();
  const requests = [];
  context.on('request', (request) => requests.push(new URL(request.url()).pathname));
  const { page } = await openSettled(context, `${session.origin}/${kPageName}`);
  const cdp = await context.newCDPSession(page);
  const { errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'montecarlo-pi');
  assert.equal(manifest.display, 'standalone');
  assert.equal(new URL(manifest.start_url, page.url()).href, page.url());
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((each) => each.sizes === `${size}x${size}`);
    const png = decodePng(fs.readFileSync(path.join(kPageDir, icon.src)));
    assert.deepEqual([png.width, png.height], [size, size]);
  }
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter(({ errorId }) => errorId !== 'in-incognito'), []);
  assert.ok(requests.includes('/icons/icon-32.png'), requests.join(' '));
  assert.ok(!requests.includes('/favicon.ico'), requests.join(' '));
  await context.close();
});
