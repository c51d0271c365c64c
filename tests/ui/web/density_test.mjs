// On a screen of device pixel ratio 2 or 3 the picture stays crisp: each of its pixels is a square
// of whole device pixels, all of the pixel's colour, as the screen shows it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { control, picture, press, startBrowser } from './support/page_session.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

test('each picture pixel is a square of whole device pixels', async () => {
  for (const ratio of [2, 3]) {
    const page = await session.openPage({ deviceScaleFactor: ratio });
    await press(page, '100', '20000');
    const colours = await picture(page);
    const screen = await page.shown(control('Image1'));
    assert.equal(screen.width, 200 * ratio);
    let mismatches = 0;
    for (let y = 0; y < screen.height; ++y) {
      for (let x = 0; x < screen.width; ++x) {
        const colour = colours[Math.floor(y / ratio) * 200 + Math.floor(x / ratio)];
        const [r, g, b] = screen.pixel(x, y);
        mismatches += (((0xff << 24) | (r << 16) | (g << 8) | b) >>> 0) !== colour;
      }
    }
    assert.equal(mismatches, 0, `ratio ${ratio}`);
    await page.close();
  }
});
