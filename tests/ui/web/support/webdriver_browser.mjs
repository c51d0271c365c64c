// WebKit through WebDriver: WebKitWebDriver starts WebKitGTK's MiniBrowser in its automation mode
// on an X server of the session's own, driven by selenium-webdriver; the engine end of the page
// session (page_session.mjs). MiniBrowser takes its language from its process's locale and its
// device pixel ratio from GDK_SCALE, both at start, and a driver holds one browser, so each
// language and ratio gets a driver and a browser of its own, started when first asked for. Each
// page is a window of its own, closed after it.
import { spawn } from 'node:child_process';
import net from 'node:net';

import webdriver from 'selenium-webdriver';

import { cropImage, decodePng } from './png.mjs';
import { processLocales } from './process_locale.mjs';
import { startXServer } from './x_server.mjs';

const { Builder, Key, Origin } = webdriver;

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kKeys = { Enter: Key.ENTER, Space: Key.SPACE, Escape: Key.ESCAPE, Tab: Key.TAB, Shift: Key.SHIFT, Backspace: Key.BACK_SPACE };

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function waitForDriver(address, driverProcess) {
  for (const deadline = Date.now() + 20000; Date.now() < deadline;) {
    if (driverProcess.exitCode !== null) {
      throw new Error(`WebKitWebDriver ended with ${driverProcess.exitCode}`);
    }
    try {
      if ((await fetch(`${address}/status`)).ok) {
        return;
      }
    } catch {
      // Not listening yet.
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('WebKitWebDriver did not start');
}

// One WebKitWebDriver and its MiniBrowser, with the environment that sets its language and ratio.
async function startBrowser(environment) {
  const port = await freePort();
  const driverProcess = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
    { env: { ...process.env, ...environment }, stdio: ['ignore', 'ignore', 'ignore'] });
  // Should the test end without quitting it, the driver and its browser go with it.
  const orphaned = () => driverProcess.kill();
  process.once('exit', orphaned);
  driverProcess.once('exit', () => process.off('exit', orphaned));
  const address = `http://127.0.0.1:${port}`;
  try {
    await waitForDriver(address, driverProcess);
    const driver = await new Builder().usingServer(address).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
    }).build();
    return { driver, driverProcess, home: await driver.getWindowHandle() };
  } catch (error) {
    driverProcess.kill();
    throw error;
  }
}

// Sizes the window so that the page's viewport, inside MiniBrowser's own bars, has `viewport`'s
// size. The window takes a new size a while after the driver has answered, so the viewport is
// read again until it has the size asked for.
async function fitViewport(driver, viewport) {
  const window = driver.manage().window();
  for (const deadline = Date.now() + 10000; Date.now() < deadline;) {
    const [width, height] = await driver.executeScript('return [innerWidth, innerHeight]');
    if (width === viewport.width && height === viewport.height) {
      return;
    }
    const rect = await window.getRect();
    await window.setRect({ width: rect.width + viewport.width - width, height: rect.height + viewport.height - height });
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`MiniBrowser's window never took a viewport of ${viewport.width} × ${viewport.height}`);
}

function sessionPage(driver, home) {
  const actions = () => driver.actions({ async: true });
  return {
    async goto(address) { await driver.get(address); },
    async evaluate(fn, ...args) {
      // Async functions too: the answer waits for the promise.
      const answer = await driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         Promise.resolve((${fn}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
           .then((value) => done({ value }), (error) => done({ error: String(error) }));`, ...args);
      if ('error' in answer) {
        throw new Error(answer.error);
      }
      return answer.value;
    },
    async clickAt(x, y) {
      await actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).click().perform();
    },
    async type(text) { await actions().sendKeys(text).perform(); },
    async press(key) {
      const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
      let chain = actions();
      if (modifier) {
        chain = chain.keyDown(kKeys[modifier]);
      }
      chain = chain.keyDown(kKeys[name]).keyUp(kKeys[name]);
      if (modifier) {
        chain = chain.keyUp(kKeys[modifier]);
      }
      await chain.perform();
    },
    // WebKitGTK's own shot of an element comes out shifted and partly black, so the element is
    // cut from a shot of the viewport, which is right, at its place in device pixels. The shot
    // can show a frame from before the last change, so it waits for two frames to be drawn.
    async screenshot(selector) {
      const { x, y, width, height, ratio } = await driver.executeAsyncScript(`
        const done = arguments[arguments.length - 1];
        const element = document.querySelector(arguments[0]);
        element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        requestAnimationFrame(() => requestAnimationFrame(() => {
          const { x, y, width, height } = element.getBoundingClientRect();
          done({ x, y, width, height, ratio: devicePixelRatio });
        }));`, selector);
      const viewport = decodePng(Buffer.from(await driver.takeScreenshot(), 'base64'));
      const device = (value) => Math.round(value * ratio);
      return cropImage(viewport, device(x), device(y), device(x + width) - device(x), device(y + height) - device(y));
    },
    async close() {
      await driver.close();
      await driver.switchTo().window(home);
    },
  };
}

export async function startWebDriverEngine() {
  const xServer = await startXServer();
  const locales = processLocales();
  const browsers = new Map();
  const browserFor = (locale, scale) => {
    const key = `${locale} ${scale}`;
    if (!browsers.has(key)) {
      browsers.set(key, startBrowser({ DISPLAY: xServer.display, GDK_SCALE: String(scale), ...locales.environment(locale) }));
    }
    return browsers.get(key);
  };
  return {
    async newPage({ locale, deviceScaleFactor, viewport }) {
      const { driver, home } = await browserFor(locale, deviceScaleFactor);
      await driver.switchTo().newWindow('window');
      await fitViewport(driver, viewport);
      return sessionPage(driver, home);
    },
    async close() {
      await Promise.all([...browsers.values()].map(async (started) => {
        const { driver, driverProcess } = await started;
        await driver.quit().catch(() => {});
        driverProcess.kill();
      }));
      await xServer.stop();
      locales.remove();
    },
  };
}
