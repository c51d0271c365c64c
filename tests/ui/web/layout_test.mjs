// The form on the page as its description lays it out: every control at its client-area place
// and size in CSS pixels, in its font (the bundled stand-in), the window's caption and background,
// labels sized to their text, the picture showing the background until the first run, and the
// application title on the browser's tab.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  cannot, control, formDescription, kPageName, kThreaded, press, startBrowser,
} from './support/page_session.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

// Each control's box from the client area's top-left corner, and its font and text as shown.
async function layout(page) {
  return page.evaluate(() => {
    const client = document.querySelector('.client').getBoundingClientRect();
    const measure = document.createElement('canvas').getContext('2d');
    return Object.fromEntries([...document.querySelectorAll('.client > *')].map((element) => {
      const box = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      measure.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const text = element instanceof HTMLInputElement ? element.value : element.textContent;
      return [element.dataset.name, {
        left: box.left - client.left,
        top: box.top - client.top,
        width: box.width,
        height: box.height,
        text: element instanceof HTMLCanvasElement ? '' : text,
        textWidth: measure.measureText(text).width,
        fontFamily: style.fontFamily,
        fontSize: style.fontSize,
        bold: Number(style.fontWeight) >= 700,
      }];
    }));
  });
}

test('every control sits at its place and size, with its text and font', async () => {
  const description = formDescription();
  const page = await session.openPage();
  const shownLayout = await layout(page);
  assert.deepEqual(Object.keys(shownLayout).sort(), description.controls.map((c) => c.name).sort());
  for (const c of description.controls) {
    const at = shownLayout[c.name];
    const where = `${c.name}: ${JSON.stringify(at)}`;
    assert.equal(at.left, c.left, where);
    assert.equal(at.top, c.top, where);
    assert.equal(at.text, c.text, where);
    assert.equal(at.fontSize, `${c.font.height}px`, where);
    assert.equal(at.bold, c.font.bold, where);
    assert.match(at.fontFamily, /^"MS Sans Serif"/, where);
    if (c.kind === 'label') {
      // Sized to its text, one line of its font high.
      assert.ok(Math.abs(at.width - at.textWidth) < 1, where);
      assert.ok(at.height >= c.font.height && at.height < 1.5 * c.font.height, where);
    } else {
      assert.equal(at.width, c.width, where);
      assert.equal(at.height, c.height, where);
    }
  }
  await page.close();
});

test('the fonts are the bundled face, with the Cyrillic of the button', async () => {
  const page = await session.openPage();
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    // Firefox gives the family as the CSS string, in quotes; the name is the same.
    return [...document.fonts].map((face) => `${face.family.replace(/^"(.*)"$/, '$1')} ${face.weight} ${face.status}`);
  });
  assert.deepEqual(faces.sort(), ['MS Sans Serif 400 loaded', 'MS Sans Serif 700 loaded']);
  // The face holds every letter of the button's caption, so none falls back to another font.
  assert.ok(await page.evaluate(() => document.fonts.check('24px "MS Sans Serif"', 'Пуск')));
  await page.close();
});

test('the window: its caption, client area, background and font, and the tab title', async () => {
  const description = formDescription();
  const page = await session.openPage();
  const window = await page.evaluate(() => {
    const client = document.querySelector('.client');
    const probe = document.createElement('div');
    probe.style.backgroundColor = 'ButtonFace';
    document.body.append(probe);
    const box = client.getBoundingClientRect();
    return {
      caption: document.querySelector('.window .caption').textContent,
      width: box.width,
      height: box.height,
      background: getComputedStyle(client).backgroundColor,
      buttonFace: getComputedStyle(probe).backgroundColor,
      fontSize: getComputedStyle(client).fontSize,
      title: document.title,
    };
  });
  assert.equal(window.caption, description.caption);
  assert.equal(window.width, description.clientWidth);
  assert.equal(window.height, description.clientHeight);
  assert.equal(window.background, window.buttonFace);
  assert.equal(window.fontSize, `${description.font.height}px`);
  assert.equal(window.title, 'montecarlo-pi');
  // The labels paint the window's background behind their text.
  const label = await page.shown(control('Label4'));
  const [r, g, b] = window.buttonFace.match(/\d+/g).map(Number);
  assert.deepEqual(label.pixel(label.width - 1, 0), [r, g, b]);
  await page.close();
});

test('the title comes from the page\'s file name, by the desktop\'s rule', async () => {
  const page = await session.openPage();
  // The session's server serves the page under this name too.
  await page.goto(`${session.origin}/Monte-Carlo.Demo.html`);
  await page.waitFor(() => document.querySelector('.window:not([hidden])') !== null);
  assert.equal(await page.title(), 'Monte-carlo');
  await page.close();
});

test('the picture shows the background until the first run, then the bitmap unscaled', async () => {
  const page = await session.openPage();
  const background = await page.shown(control('Image1'));
  const face = await page.shown('.client');
  assert.deepEqual(background.pixel(100, 100), face.pixel(1, 1));
  await press(page, '100', '0'); // the square and circle, then the error box for N = 0
  await page.press('Escape');
  const drawn = await page.shown(control('Image1'));
  assert.equal(drawn.width, 200);
  assert.deepEqual(drawn.pixel(0, 0), [0, 0, 0]); // the square's corner
  assert.deepEqual(drawn.pixel(100, 100), [255, 255, 255]);
  await page.close();
});

test('a label grows from its left edge with its text, as the screen shows it', async () => {
  const page = await session.openPage();
  const before = await page.box(control('Label1'));
  await press(page, '100', '1000');
  const afterRun = await page.box(control('Label1'));
  assert.equal(afterRun.x, before.x);
  assert.ok(afterRun.width > 40);
  // The text is drawn: dark strokes inside the label's box, none outside it to the right.
  const text = await page.shown(control('Label1'));
  let dark = 0;
  for (let y = 0; y < text.height; ++y) {
    for (let x = 0; x < text.width; ++x) {
      dark += text.pixel(x, y)[0] < 100;
    }
  }
  assert.ok(dark > 50, `${dark} dark pixels`);
  await page.close();
});

test('a result that the window\'s edge cuts shows whole in its tooltip', async () => {
  const page = await session.openPage({ pinnedClock: 6 });
  await press(page, '2147483647', '100000'); // the native build's known answer for seed 6
  const label = control('Label1');
  assert.equal(await page.text(label), '1.44591113938297E19');
  assert.equal(await page.attribute(label, 'title'), '1.44591113938297E19');
  await press(page, '10', '100');
  assert.equal(await page.attribute(label, 'title'), null);
  await page.close();
});

test('the page loads nothing from outside its folder, and runs offline once loaded', { skip: cannot('requests') }, async () => {
  // A server of its own, which goes away once the page is loaded: nothing answers after that.
  const server = await session.serve();
  const page = await session.openPage({ address: `${server.origin}/${kPageName}` });
  await server.close();
  await press(page, '100', '1000');
  assert.match(await page.text(control('Label2')), /^\d/);
  // The workers start from Blobs of the page's own, and the one-thread program reads its
  // WebAssembly from a data: address of its own text.
  const outside = page.requests.filter((url) => !url.startsWith(`${server.origin}/`) &&
    !url.startsWith(`blob:${server.origin}/`) && !url.startsWith('data:application/octet-stream;'));
  assert.deepEqual(outside, []);
  assert.ok(page.requests.some((url) => url.endsWith(kThreaded ? '.wasm' : '.held.js')),
    page.requests.join(' '));
  await page.close();
});
