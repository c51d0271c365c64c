// Chromium over the DevTools protocol and Firefox ESR over WebDriver BiDi, both through
// puppeteer-core: the engine end of the page session (page_session.mjs). Each page opens in a
// browser context of its own, as a fresh profile would. Chromium sets the language per page;
// Firefox takes it from its preferences at launch, so it gets a browser for each language, each
// with a fresh profile, started when first asked for.
import puppeteer from 'puppeteer-core';

import { decodePng } from './png.mjs';

// The sandbox refuses to start as root; elsewhere it stays on.
const kRootArgs = process.getuid?.() === 0 ? ['--no-sandbox'] : [];

function launchChromium() {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic', '--lang=en-US', ...kRootArgs],
  });
}

function launchFirefox(locale) {
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': locale, 'intl.locale.requested': locale },
  });
}

// A browser of `engine`, 'chromium' or 'firefox', in the language `locale` where it takes it at
// launch.
export function launchBrowser(engine, locale = 'en-US') {
  return engine === 'chromium' ? launchChromium() : launchFirefox(locale);
}

// Puppeteer's names of the keys, which both protocols know.
const kKeys = { Enter: 'Enter', Space: ' ', Escape: 'Escape', Tab: 'Tab', Backspace: 'Backspace' };

// A page of the session's own interface over a puppeteer page.
function sessionPage(page, context, cdp) {
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  return {
    requests,
    async goto(address) { await page.goto(address); },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    async clickAt(x, y) { await page.mouse.click(x, y); },
    async tapAt(x, y) { await page.touchscreen.tap(x, y); },
    async wheelAt(x, y, deltaX, deltaY) {
      await page.mouse.move(x, y);
      await page.mouse.wheel({ deltaX, deltaY });
    },
    async type(text) { await page.keyboard.type(text); },
    async press(key) {
      const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
      if (modifier) {
        await page.keyboard.down(modifier);
      }
      await page.keyboard.press(kKeys[name]);
      if (modifier) {
        await page.keyboard.up(modifier);
      }
    },
    async screenshot(selector) {
      const element = await page.$(selector);
      return decodePng(Buffer.from(await element.screenshot()));
    },
    // Chromium's alone: its accessibility tree, a swipe of a finger, and a change of language in a
    // running page.
    accessibilityTree: cdp && (async () => (await cdp.send('Accessibility.getFullAXTree')).nodes),
    swipe: cdp && (async ({ x, y, xDistance, yDistance, speed }) => {
      await cdp.send('Input.synthesizeScrollGesture', {
        x, y, xDistance, yDistance, speed, gestureSourceType: 'touch',
      });
    }),
    changeLanguage: cdp && (async (locale) => {
      await cdp.send('Network.setUserAgentOverride', {
        userAgent: await page.evaluate(() => navigator.userAgent), acceptLanguage: locale,
      });
    }),
    close: () => context.close(),
  };
}

// { newPage({ locale, deviceScaleFactor, viewport, mobile }), close() } for 'chromium' or
// 'firefox'.
export async function startPuppeteerEngine(engine) {
  const browsers = new Map();
  const browserFor = (locale) => {
    const key = engine === 'chromium' ? '' : locale;
    if (!browsers.has(key)) {
      browsers.set(key, launchBrowser(engine, locale));
    }
    return browsers.get(key);
  };
  return {
    async newPage({ locale, deviceScaleFactor, viewport, mobile }) {
      const browser = await browserFor(locale);
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ ...viewport, deviceScaleFactor, isMobile: mobile, hasTouch: mobile });
      let cdp = null;
      if (engine === 'chromium') {
        cdp = await page.createCDPSession();
        await cdp.send('Emulation.setLocaleOverride', { locale });
        await cdp.send('Network.setUserAgentOverride', {
          userAgent: await browser.userAgent(), acceptLanguage: locale,
        });
      }
      return sessionPage(page, context, cdp);
    },
    async close() {
      await Promise.all([...browsers.values()].map(async (browser) => (await browser).close()));
    },
  };
}
