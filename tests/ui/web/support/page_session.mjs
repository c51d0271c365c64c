// The page under test in headless Chromium: one browser and one server for a test file, a fresh
// page for each test, and what a user does and sees there: typing, pressing "Пуск", the labels'
// texts, the picture's pixels on its canvas and on the screen, and the error box.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serveFolder } from '../../../../scripts/web/static_server.mjs';
import { decodePng } from './png.mjs';

export const kSourceDir = path.resolve(fileURLToPath(import.meta.url), '../../../../..');
// Set by the test's CMake file: the folder of the built page, whether it is the threaded build
// (which is served cross-origin isolated, as it must be), and the form description's printer.
export const kPageDir = process.env.MCPI_PAGE_DIR;
export const kThreaded = process.env.MCPI_PAGE_THREADED === '1';
const kDescriptionProgram = process.env.MCPI_DESCRIPTION_PROGRAM;

export const kPageName = 'montecarlo-pi.html';
export const kWhite = 0xffffffff;
export const kBlack = 0xff000000;

export function formDescription() {
  const json = execFileSync(process.execPath, ['--no-experimental-fetch', kDescriptionProgram]);
  return JSON.parse(json);
}

export async function startBrowser() {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'],
  });
  const server = await serveFolder(kPageDir, { isolated: kThreaded });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    browser,
    origin,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A fresh page with the form shown. `pinnedClock` is the seed the runs start from, through the
// page's test-only hook; `locale` and `deviceScaleFactor` are the browser's.
export async function openPage(session, {
  locale = 'en-US', deviceScaleFactor = 1, pinnedClock, pageName = kPageName,
} = {}) {
  const context = await session.browser.newContext({
    locale, deviceScaleFactor, viewport: { width: 900, height: 640 },
  });
  if (pinnedClock !== undefined) {
    // ClockTicks reads performance.now() in milliseconds as nanoseconds.
    await context.addInitScript((ms) => { window.mcpiTestClock = ms; }, pinnedClock / 1e6);
  }
  const page = await context.newPage();
  await page.goto(`${session.origin}/${pageName}`);
  await page.waitForSelector('.window:not([hidden])');
  await page.evaluate(() => document.fonts.ready);
  const isolated = await page.evaluate(() => window.crossOriginIsolated);
  if (isolated !== kThreaded) {
    throw new Error(`the page is ${isolated ? '' : 'not '}cross-origin isolated`);
  }
  return page;
}

export function control(page, name) {
  return page.locator(`[data-name="${name}"]`);
}

// Waits until the program has handled the last event and the window takes input again; fails
// at once where the page reports that the program stopped.
export async function settled(page) {
  await page.waitForFunction(() => document.querySelector('.window')?.ariaBusy !== 'true' ||
    !document.getElementById('status').hidden, null, { timeout: 120000 });
  const failure = page.locator('#status:not([hidden])');
  if (await failure.count()) {
    throw new Error(await failure.textContent());
  }
}

// Types both texts as a user would, each replacing what the box held, and presses "Пуск".
export async function press(page, r, n) {
  await control(page, 'Edit1').fill(r);
  await control(page, 'Edit2').fill(n);
  await control(page, 'Button1').click();
  await settled(page);
}

export async function results(page) {
  return {
    s: await control(page, 'Label1').textContent(),
    pi: await control(page, 'Label2').textContent(),
  };
}

// The picture's canvas, as 0xAARRGGBB colours row by row.
export async function picture(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('[data-name="Image1"]');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const colours = [];
    for (let i = 0; i < bytes.length; i += 4) {
      colours.push(((bytes[i + 3] << 24) | (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2]) >>> 0);
    }
    return colours;
  });
}

// The screen's pixels under an element, in device pixels.
export async function shown(page, locator) {
  return decodePng(await locator.screenshot({ scale: 'device', animations: 'disabled' }));
}

// FNV-1a over the colours, each as four bytes from the lowest up: the hash the native build's
// known answers hold.
export function pictureHash(colours) {
  let hash = 0xcbf29ce484222325n;
  for (const colour of colours) {
    for (let shift = 0; shift < 32; shift += 8) {
      hash ^= BigInt((colour >>> shift) & 0xff);
      hash = (hash * 0x100000001b3n) & 0xffffffffffffffffn;
    }
  }
  return hash;
}

export async function errorBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('error-box');
    return {
      open: box.open,
      caption: box.querySelector('.caption').textContent,
      text: box.querySelector('.text').textContent,
      icon: box.querySelector('.stop-icon')?.getBoundingClientRect().width > 0,
      buttons: [...box.querySelectorAll('button')].map((button) => button.textContent),
      okHasFocus: document.activeElement === box.querySelector('.ok'),
    };
  });
}

// The known answers of whole runs that the native builds are tested against.
export function knownAnswers() {
  const source = fs.readFileSync(path.join(kSourceDir, 'tests/estimate/known_answers_test.cpp'), 'utf8');
  const row = /\{(\d+), ([-\d ]+), (\d+), (\d+), 0x([0-9a-f]+), "([^"]*)", "([^"]*)"\}/g;
  const radius = (text) => text.split(' - ').map(Number).reduce((a, b) => a - b);
  return [...source.matchAll(row)].map(([, seed, r, n, k, hash, s, pi]) => ({
    seed: Number(seed), r: radius(r), n: Number(n), k: Number(k), hash: BigInt(`0x${hash}`), s, pi,
  }));
}
