// The page's start in each engine: the program it picks, the files its first load fetches (each
// once: the threads start from the copies the page already has), the page opened from the disk,
// and a program that cannot start, which says so in plain words where the form would be.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  cannot, formShown, kPageDir, kPageName, kThreaded, press, results, startBrowser,
} from './support/page_session.mjs';
import { serveTestPage } from './support/test_server.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

async function statusOnceStarted(page) {
  return page.waitFor(() => {
    const status = document.getElementById('status');
    return status.textContent !== 'Starting…' && status.textContent;
  });
}

// Whether a worker of the page's has shared memory, asked as the page's start asks it.
function workersShareMemory(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const worker = new Worker(URL.createObjectURL(new Blob(
      [`postMessage((${programWorker.sharedMemory})())`], { type: 'text/javascript' })));
    worker.onmessage = ({ data }) => resolve(data && programWorker.sharedMemory());
  }));
}

// A page of the threaded build, which cannot start where the workers share no memory (the
// last test holds what it says there).
async function threadsCannotStart(page) {
  return kThreaded && !(await workersShareMemory(page));
}

async function assertRuns(page) {
  await press(page, '100', '100000');
  const { s, pi } = await results(page);
  assert.match(pi, /^3\.1\d+$/);
  assert.ok(Math.abs(Number(s) - 10000 * Number(pi)) <= 1e-9 * Number(s), `${s} ${pi}`);
}

test('a first load fetches each file once, the threads\' scripts included', async (t) => {
  const server = await session.serve();
  const page = await session.openPage({ address: `${server.origin}/${kPageName}`, form: false });
  if (await threadsCannotStart(page)) {
    t.skip('the workers share no memory here');
    await page.close();
    await server.close();
    return;
  }
  await formShown(page);
  await assertRuns(page);
  // Once the site's worker has kept its copy of the site.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  // The site's service worker, which the page puts in charge once its program has started, keeps
  // the files the page has fetched from the browser's cache, and fetches only those it has not.
  const workerAt = server.requests.indexOf('/service_worker.js');
  const requests = cannot('workerSharesCache') && workerAt >= 0
    ? server.requests.slice(0, workerAt) : server.requests;
  const counts = {};
  for (const file of requests) {
    counts[file] = (counts[file] ?? 0) + 1;
  }
  // The browser asks for an icon the page does not name.
  delete counts['/favicon.ico'];
  const program = kThreaded
    ? ['/montecarlo-pi.js', '/montecarlo-pi.worker.js', '/montecarlo-pi.wasm']
    : ['/montecarlo-pi.held.js'];
  for (const file of [`/${kPageName}`, '/script/page_start.js', '/window.css', ...program]) {
    assert.equal(counts[file], 1, `${file} in ${requests.join(' ')}`);
  }
  assert.deepEqual(Object.entries(counts).filter(([, count]) => count !== 1), []);
  await page.close();
  await server.close();
});

test('opened from the disk, the page runs on one thread, or says why it cannot', async () => {
  const address = pathToFileURL(path.join(kPageDir, kPageName)).href;
  const page = await session.openPage({ address, form: !kThreaded });
  if (kThreaded) {
    // This build's page has no one-thread program beside it.
    assert.match(await statusOnceStarted(page), /^This page runs its program on threads/);
    assert.equal(await page.count('.window'), 0);
  } else {
    await assertRuns(page);
    await press(page, '', '5');
    assert.equal(await page.text('#error-box-text'), "'' is not a valid integer value.");
  }
  await page.close();
});

test('the page names a program file that fails to load, in plain words', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mcpi-page-'));
  fs.cpSync(kPageDir, folder, { recursive: true });
  const missing = kThreaded ? 'montecarlo-pi.worker.js' : 'montecarlo-pi.held.js';
  fs.rmSync(path.join(folder, missing));
  const server = await serveTestPage(folder, { isolated: kThreaded });
  const page = await session.openPage({ address: `${server.origin}/${kPageName}`, form: false });
  if (await threadsCannotStart(page)) {
    t.skip('the workers share no memory here');
  } else {
    assert.equal(await statusOnceStarted(page),
      `The program could not start: its file ${missing} could not be loaded. Reloading the ` +
      'page may help.');
    assert.equal(await page.count('.window'), 0);
  }
  await page.close();
  await server.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

test('the threaded program starts only where the page\'s workers share memory', async () => {
  const page = await session.openPage({ form: false });
  if (await threadsCannotStart(page)) {
    assert.equal(await statusOnceStarted(page), 'This page runs its program on threads, which ' +
      'need memory shared between workers, and this browser gives its workers none.');
  } else {
    await page.waitFor(() => document.querySelector('.window:not([hidden])') !== null);
    await assertRuns(page);
  }
  await page.close();
});
