// On a phone or a tablet, narrower than the form, the whole form shows on the screen, scaled as
// one piece; a tap presses; the error box stands on the screen; and the browser's back gesture, a
// swipe from the screen's left edge, cannot drop the page. Chromium's mobile emulation, with touch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  cannot, control, errorBox, formDescription, formShown, kPageName, results, settled, startBrowser,
} from './support/page_session.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

const kScreens = [
  { name: 'phone', width: 375, height: 667, ratio: 2 },
  { name: 'tablet', width: 768, height: 1024, ratio: 2 },
];

async function openOn(screen, { from } = {}) {
  const options = {
    viewport: { width: screen.width, height: screen.height }, deviceScaleFactor: screen.ratio, mobile: true,
  };
  if (!from) {
    return session.openPage(options);
  }
  const page = await session.openPage({ ...options, address: `${session.origin}/${from}`, form: false });
  await page.goto(`${session.origin}/${kPageName}`);
  await formShown(page);
  return page;
}

// The window's box and each control's, as the screen shows them, in CSS pixels of the screen.
function boxes(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const { left, top, right, bottom, width } = element.getBoundingClientRect();
      return { left, top, right, bottom, width };
    };
    return {
      screen: { width: document.documentElement.clientWidth, height: innerHeight },
      pageWidth: document.documentElement.scrollWidth,
      frame: box(document.querySelector('.window')),
      client: box(document.querySelector('.client')),
      clientWidth: document.querySelector('.client').offsetWidth,
      controls: Object.fromEntries([...document.querySelectorAll('.client > *')]
        .map((element) => [element.dataset.name, box(element)])),
    };
  });
}

function assertOnScreen(box, screen, what) {
  assert.ok(box.left >= 0 && box.top >= 0 && box.right <= screen.width && box.bottom <= screen.height,
    `${what} ${JSON.stringify(box)} on a screen of ${screen.width} × ${screen.height}`);
}

async function tap(page, name, text) {
  await page.tap(control(name));
  if (text !== undefined) {
    await page.retype(control(name), text);
  }
}

for (const screen of kScreens) {
  test(`on a ${screen.name} the whole form shows, scaled as one piece, and a tap runs`, { skip: cannot('mobile') }, async () => {
    const description = formDescription();
    const page = await openOn(screen);
    const shownBoxes = await boxes(page);
    assert.ok(shownBoxes.pageWidth <= screen.width, `the page is ${shownBoxes.pageWidth} px wide`);
    assertOnScreen(shownBoxes.frame, shownBoxes.screen, 'the window');
    const scale = shownBoxes.client.width / shownBoxes.clientWidth;
    assert.ok(scale < 1, `scale ${scale}`);
    for (const c of description.controls) {
      const at = shownBoxes.controls[c.name];
      assertOnScreen(at, shownBoxes.screen, c.name);
      // Every control keeps its place in the window, at the window's scale.
      assert.ok(Math.abs((at.left - shownBoxes.client.left) / scale - c.left) < 0.5, c.name);
      assert.ok(Math.abs((at.top - shownBoxes.client.top) / scale - c.top) < 0.5, c.name);
    }

    await tap(page, 'Edit1', '50');
    await tap(page, 'Edit2', '0');
    await tap(page, 'Button1');
    await settled(page);
    assert.equal((await errorBox(page)).text, 'Invalid floating point operation.');
    await page.tap('#error-box .ok');
    // The picture shows the square of side 100 the run drew, its top edge and its left edge on
    // the screen's pixels at the window's scale, to within a device pixel, and white within.
    const picture = await page.shown(control('Image1'));
    const perPixel = picture.width / 200;
    const black = ([r, g, b]) => r + g + b === 0;
    const share = (from, to, pixelAt) => {
      let count = 0;
      for (let i = Math.ceil(from * perPixel); i < Math.floor(to * perPixel); ++i) {
        count += black(pixelAt(i));
      }
      return count / (Math.floor(to * perPixel) - Math.ceil(from * perPixel));
    };
    const edge = 50.5 * perPixel;
    const near = (line) => Math.max(...[-1, 0, 1].map((offset) => line(Math.round(edge) + offset)));
    assert.ok(near((y) => share(60, 140, (x) => picture.pixel(x, y))) > 0.9, 'the square\'s top edge');
    assert.ok(near((x) => share(60, 140, (y) => picture.pixel(x, y))) > 0.9, 'the square\'s left edge');
    // Between the square's corner and the circle.
    const inside = Math.round(54 * perPixel);
    assert.equal(share(56, 76, (x) => picture.pixel(x, inside)), 0, 'white inside the square');

    await tap(page, 'Edit2', '1000');
    await tap(page, 'Button1');
    await settled(page);
    const { s, pi } = await results(page);
    assert.match(pi, /^\d\.\d+$/);
    assert.match(s, /^\d+(\.\d+)?$/);
    const afterRun = await boxes(page);
    for (const name of ['Label1', 'Label2', 'Button1']) {
      assertOnScreen(afterRun.controls[name], afterRun.screen, `${name} after the run`);
    }
    await page.close();
  });

  test(`on a ${screen.name} the error box stands wholly on the screen, and a tap closes it`, { skip: cannot('mobile') }, async () => {
    const page = await openOn(screen);
    await tap(page, 'Edit1', '');
    await tap(page, 'Button1');
    await settled(page);
    const box = await page.evaluate(() => {
      const { left, top, right, bottom } = document.getElementById('error-box').getBoundingClientRect();
      const view = visualViewport;
      return { left: left - view.offsetLeft, top: top - view.offsetTop, right: right - view.offsetLeft,
        bottom: bottom - view.offsetTop, view: { width: view.width, height: view.height } };
    });
    assertOnScreen(box, box.view, 'the error box');
    // Centred on the screen, to within a pixel.
    assert.ok(Math.abs(box.left - (box.view.width - box.right)) <= 1, JSON.stringify(box));
    const ok = await page.shown('#error-box .ok');
    assert.ok(ok.width > 0);
    await page.tap('#error-box .ok');
    assert.equal((await errorBox(page)).open, false);
    await page.close();
  });
}

test('a swipe from the left edge, or a sideways wheel, leaves the page and its results', { skip: cannot('mobile') }, async () => {
  const page = await openOn(kScreens[0], { from: 'fonts/LICENCE.txt' });
  await tap(page, 'Edit1', '100');
  await tap(page, 'Edit2', '1000');
  await tap(page, 'Button1');
  await settled(page);
  const before = await results(page);
  for (let i = 0; i < 3; ++i) {
    for (let k = 0; k < 10; ++k) {
      await page.wheel(5, 300, -400, 0);
    }
    await page.swipe({ x: 2, y: 300, xDistance: 300, yDistance: 0, speed: 3000 });
  }
  // A navigation the gestures started would have ended well within this.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.match(await page.url(), new RegExp(`/${kPageName}$`));
  assert.deepEqual(await results(page), before);
  assert.ok(before.pi !== '');
  await page.close();
});

test('where the screen holds the form nothing is scaled', { skip: cannot('mobile') }, async () => {
  const page = await openOn({ width: 1024, height: 768, ratio: 1 });
  const shownBoxes = await boxes(page);
  assert.equal(shownBoxes.client.width, shownBoxes.clientWidth);
  assert.equal(shownBoxes.frame.left, Math.floor(shownBoxes.frame.left));
  await page.close();
});
