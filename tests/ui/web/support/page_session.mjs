// The page under test, in whichever engine the test runs in (MCPI_PAGE_ENGINE: chromium, firefox
// or webkit): one browser and one server for a test file, a fresh page for each test, and what a
// user does and sees there: typing, pressing "Пуск", keys, the labels' texts, the picture's pixels
// on its canvas and on the screen, and the error box. The tests see only this file's page, which
// each engine's driver plays with the few steps its file defines (puppeteer_browser.mjs for
// Chromium and Firefox, webdriver_browser.mjs for WebKit).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { startPuppeteerEngine } from './puppeteer_browser.mjs';
import { pinnedClockAddress, serveTestPage } from './test_server.mjs';
import { startWebDriverEngine } from './webdriver_browser.mjs';

export const kSourceDir = path.resolve(fileURLToPath(import.meta.url), '../../../../..');
// Set by the test's CMake file: the folder of the built page, whether it is the threaded build
// (which is served cross-origin isolated, as it must be), the form description's printer, and
// the engine.
export const kPageDir = process.env.MCPI_PAGE_DIR;
export const kThreaded = process.env.MCPI_PAGE_THREADED === '1';
const kDescriptionProgram = process.env.MCPI_DESCRIPTION_PROGRAM;
export const kEngine = process.env.MCPI_PAGE_ENGINE ?? 'chromium';

export const kPageName = 'montecarlo-pi.html';
export const kWhite = 0xffffffff;
export const kBlack = 0xff000000;

// What an engine's driver cannot do, with the reason, for a test to skip on.
const kCannot = {
  firefox: {
    accessibilityTree: 'Firefox\'s driver (WebDriver BiDi) reads no accessibility tree',
    mobile: 'Firefox\'s driver (WebDriver BiDi) emulates no phone, with its viewport and touch',
    changeLanguage: 'Firefox takes its language from its preferences at start; its driver cannot change it in a running browser',
  },
  webkit: {
    accessibilityTree: 'WebKit\'s driver (WebDriver) reads no accessibility tree',
    mobile: 'WebKit\'s driver (WebDriver) emulates no phone, with its viewport and touch',
    changeLanguage: 'WebKitGTK takes its language from its process\'s locale at start; its driver cannot change it in a running browser',
    requests: 'WebKit\'s driver (WebDriver) reports no network requests',
    focusLeavesPage: 'MiniBrowser takes no focus into its own bars: Tab from the page\'s last control goes round to its first',
    workerSharesCache: 'MiniBrowser under its driver gives the site\'s service worker none of the page\'s HTTP cache: the worker asks again for each file it keeps',
  },
};

// The reason the engine under test cannot do `feature`, or false where it can.
export function cannot(feature) {
  return kCannot[kEngine]?.[feature] ?? false;
}

export function formDescription() {
  const json = execFileSync(process.execPath, ['--no-experimental-fetch', kDescriptionProgram]);
  return JSON.parse(json);
}

function startEngine() {
  return kEngine === 'webkit' ? startWebDriverEngine() : startPuppeteerEngine(kEngine);
}

// What a person does and sees on one page, over the engine's few steps.
class Page {
  constructor(steps) {
    this.steps = steps;
    this.requests = steps.requests;
  }

  goto(address) { return this.steps.goto(address); }
  evaluate(fn, ...args) { return this.steps.evaluate(fn, ...args); }

  // Polls `fn` in the page until it gives a true value.
  async waitFor(fn, { args = [], timeout = 30000 } = {}) {
    for (const deadline = Date.now() + timeout; ;) {
      const value = await this.evaluate(fn, ...args);
      if (value) {
        return value;
      }
      if (Date.now() > deadline) {
        throw new Error(`timed out waiting for ${fn}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // The element's box in CSS pixels of the viewport, as { x, y, width, height }.
  async box(selector) {
    return this.evaluate((s) => {
      const { x, y, width, height } = document.querySelector(s).getBoundingClientRect();
      return { x, y, width, height };
    }, selector);
  }

  // The mouse clicks the element's middle, as a person would, whatever lies over it.
  async click(selector) {
    await this.evaluate((s) => document.querySelector(s).scrollIntoView({ block: 'nearest' }), selector);
    const { x, y, width, height } = await this.box(selector);
    await this.steps.clickAt(x + width / 2, y + height / 2);
  }

  clickAt(x, y) { return this.steps.clickAt(x, y); }

  // A finger taps the element's middle (on a page opened `mobile`).
  async tap(selector) {
    await this.evaluate((s) => document.querySelector(s).scrollIntoView({ block: 'nearest' }), selector);
    const { x, y, width, height } = await this.box(selector);
    await this.steps.tapAt(x + width / 2, y + height / 2);
  }

  // The mouse's wheel turned by (deltaX, deltaY) pixels over (x, y).
  wheel(x, y, deltaX, deltaY) { return this.steps.wheelAt(x, y, deltaX, deltaY); }

  // Replaces the text of the box with `text`, typed as a person would, after a click in it.
  async fill(selector, text) {
    await this.click(selector);
    await this.retype(selector, text);
  }

  // Replaces the text of the box, which has the focus, with `text`: all of it selected and typed over.
  async retype(selector, text) {
    await this.evaluate((s) => document.querySelector(s).select(), selector);
    if (text === '') {
      await this.press('Backspace');
    } else {
      await this.type(text);
    }
  }

  focus(selector) { return this.evaluate((s) => document.querySelector(s).focus(), selector); }
  type(text) { return this.steps.type(text); }
  // 'Enter', 'Space', 'Escape', 'Tab', 'Backspace', or 'Shift+Tab'.
  press(key) { return this.steps.press(key); }

  text(selector) { return this.evaluate((s) => document.querySelector(s).textContent, selector); }
  value(selector) { return this.evaluate((s) => document.querySelector(s).value, selector); }
  attribute(selector, name) { return this.evaluate((s, n) => document.querySelector(s).getAttribute(n), selector, name); }
  count(selector) { return this.evaluate((s) => document.querySelectorAll(s).length, selector); }
  title() { return this.evaluate(() => document.title); }
  url() { return this.evaluate(() => location.href); }

  // The screen's pixels under the element, in device pixels.
  shown(selector) { return this.steps.screenshot(selector); }

  accessibilityTree() { return this.steps.accessibilityTree(); }
  // A finger's swipe from (x, y) by (xDistance, yDistance) at `speed` pixels a second.
  swipe(gesture) { return this.steps.swipe(gesture); }
  changeLanguage(locale) { return this.steps.changeLanguage(locale); }
  close() { return this.steps.close(); }
}

// Waits for the form, and checks that the page is isolated as its build needs.
export async function formShown(page) {
  // The page's status says "Starting…" until the form shows, or why the program cannot run.
  await page.waitFor(() => document.querySelector('.window:not([hidden])') !== null ||
    document.getElementById('status').textContent !== 'Starting…');
  const failure = await page.evaluate(() => {
    const status = document.getElementById('status');
    return status.hidden ? null : status.textContent;
  });
  if (failure) {
    throw new Error(failure);
  }
  await page.evaluate(() => document.fonts.ready.then(() => true));
  const isolated = await page.evaluate(() => window.crossOriginIsolated);
  if (isolated !== kThreaded) {
    throw new Error(`the page is ${isolated ? '' : 'not '}cross-origin isolated`);
  }
}

export async function startBrowser() {
  const engine = await startEngine();
  const servers = [];
  const serve = async (options) => {
    const server = await serveTestPage(kPageDir, { isolated: kThreaded, ...options });
    servers.push(server);
    return server;
  };
  const { origin } = await serve({ aliases: { '/Monte-Carlo.Demo.html': `/${kPageName}` } });
  return {
    origin,
    // Another server of the page, for a test that stops it or serves the page otherwise.
    serve,
    // A fresh page. `pinnedClock` is the seed the runs start from (through the page's test-only
    // hook); `locale`, `deviceScaleFactor` and `viewport` are the browser's, and `mobile` makes
    // it a phone's, with touch. Unless `form` is false, it waits for the form to show; `address`
    // opens another address than the session's page.
    async openPage({
      locale = 'en-US', deviceScaleFactor = 1, viewport = { width: 900, height: 640 }, mobile = false,
      pinnedClock, pageName = kPageName, address, form = true,
    } = {}) {
      const page = new Page(await engine.newPage({ locale, deviceScaleFactor, viewport, mobile }));
      let url = address ?? `${origin}/${pageName}`;
      if (pinnedClock !== undefined) {
        // ClockTicks reads performance.now() in milliseconds as nanoseconds.
        url = pinnedClockAddress(url, pinnedClock / 1e6);
      }
      await page.goto(url);
      if (form) {
        await formShown(page);
      }
      return page;
    },
    async close() {
      await engine.close();
      await Promise.all(servers.map((server) => server.close()));
    },
  };
}

export function control(name) {
  return `[data-name="${name}"]`;
}

// Waits until the program has handled the last event and the window takes input again; fails
// at once where the page reports that the program stopped.
export async function settled(page) {
  await page.waitFor(() => document.querySelector('.window')?.ariaBusy !== 'true' ||
    !document.getElementById('status').hidden, { timeout: 120000 });
  const failure = await page.evaluate(() => {
    const status = document.getElementById('status');
    return status.hidden ? null : status.textContent;
  });
  if (failure) {
    throw new Error(failure);
  }
}

// Types both texts as a user would, each replacing what the box held, and presses "Пуск".
export async function press(page, r, n) {
  await page.fill(control('Edit1'), r);
  await page.fill(control('Edit2'), n);
  await page.click(control('Button1'));
  await settled(page);
}

export async function results(page) {
  return {
    s: await page.text(control('Label1')),
    pi: await page.text(control('Label2')),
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
