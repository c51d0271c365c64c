// Presses of "Пуск" on the page: the edge cases of a run (empty boxes, refused texts, N = 0,
// N < 0), a good run whose S is r² times its Pi and whose picture the canvas and the screen both
// show, the same k, S, Pi and picture as the native build for a pinned seed, fresh seeds for
// presses in a row, and a page that takes no input but stays responsive while a run goes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  control, errorBox, kBlack, kThreaded, kWhite, knownAnswers, picture, pictureHash, press, results,
  settled, startBrowser,
} from './support/page_session.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

const kSquareAndCircle = [
  [50, 50, kBlack], // the square's corner
  [149, 149, kBlack], // and the opposite one
  [100, 50, kBlack], // where circle and square meet at the top
  [55, 55, kWhite], // between square and circle
  [20, 20, kWhite], // outside the square
];

function assertSquareAndCircleOnly(colours) {
  for (const [x, y, colour] of kSquareAndCircle) {
    assert.equal(colours[y * 200 + x], colour, `pixel (${x}, ${y})`);
  }
  // No points: well inside the circle of r = 50 everything is white.
  for (let y = 0; y < 200; ++y) {
    for (let x = 0; x < 200; ++x) {
      if ((x - 100) ** 2 + (y - 100) ** 2 < 45 ** 2) {
        assert.equal(colours[y * 200 + x], kWhite, `pixel (${x}, ${y})`);
      }
    }
  }
}

test('the first press with both boxes empty: the error box, and a white picture', async () => {
  const page = await session.openPage();
  await press(page, '', '');
  assert.deepEqual(await errorBox(page), {
    open: true,
    caption: 'montecarlo-pi',
    text: "'' is not a valid integer value.",
    icon: true,
    buttons: ['OK'],
    okHasFocus: true,
  });
  await page.press('Enter');
  const colours = await picture(page);
  assert.ok(colours.every((colour) => colour === kWhite));
  const screen = await page.shown(control('Image1'));
  for (const [x, y] of [[0, 0], [100, 100], [199, 199]]) {
    assert.deepEqual(screen.pixel(x, y), [255, 255, 255]);
  }
  assert.deepEqual(await results(page), { s: '', pi: '' });
  await page.close();
});

test('a refused text is quoted as typed, never read as markup', async () => {
  const page = await session.openPage();
  for (const [r, n, text] of [
    ['1.5', '10', "'1.5' is not a valid integer value."],
    ['10', '25 ', "'25 ' is not a valid integer value."],
    ['2147483648', '10', "'2147483648' is not a valid integer value."],
    ['<b>7</b>', '1', "'<b>7</b>' is not a valid integer value."],
    ['10', 'Пуск', "'Пуск' is not a valid integer value."],
  ]) {
    await press(page, r, n);
    const box = await errorBox(page);
    assert.equal(box.text, text);
    assert.equal(await page.count('#error-box b'), 0);
    await page.press('Escape');
  }
  await page.close();
});

test('N = 0 draws the square and circle, stops, and keeps the labels', async () => {
  const page = await session.openPage();
  await press(page, '100', '1000');
  const before = await results(page);
  await press(page, '50', '0');
  assert.equal((await errorBox(page)).text, 'Invalid floating point operation.');
  await page.press('Escape');
  assert.deepEqual(await results(page), before);
  assertSquareAndCircleOnly(await picture(page));
  await page.close();
});

test('N < 0 draws no point and shows 0 and 0', async () => {
  const page = await session.openPage();
  await press(page, '50', '-5');
  assert.equal((await errorBox(page)).open, false);
  assert.deepEqual(await results(page), { s: '0', pi: '0' });
  assertSquareAndCircleOnly(await picture(page));
  await page.close();
});

test('a run: S is r² times Pi, and the screen shows the canvas\'s points', async () => {
  const page = await session.openPage();
  await press(page, '100', '100000');
  const { s, pi } = await results(page);
  assert.match(pi, /^3\.1\d+$/);
  assert.ok(Math.abs(Number(s) - 10000 * Number(pi)) <= 1e-9 * Number(s), `${s} ${pi}`);
  const colours = await picture(page);
  const screen = await page.shown(control('Image1'));
  let black = 0;
  for (let y = 0; y < 200; ++y) {
    assert.equal(colours[y * 200], kBlack); // the square's outline along the picture's edges
    assert.equal(colours[y * 200 + 199], kBlack);
    for (let x = 0; x < 200; ++x) {
      const colour = colours[y * 200 + x];
      black += colour === kBlack;
      const [r, g, b] = screen.pixel(x, y);
      assert.equal(((0xff << 24) | (r << 16) | (g << 8) | b) >>> 0, colour, `(${x}, ${y})`);
    }
  }
  // 100000 points on 40000 pixels leave about e^-2.5 of them white.
  assert.ok(black > 34000, `${black} black pixels`);
  await page.close();
});

test('with the seed pinned, k, S, Pi and the picture are the native build\'s', async () => {
  const answers = knownAnswers();
  // Read from the native test's source: a table in another shape would leave nothing to compare.
  assert.ok(answers.length > 0, 'no known answers read from the native test');
  for (const known of answers) {
    const page = await session.openPage({ pinnedClock: known.seed });
    await press(page, String(known.r), String(known.n));
    const shownResults = await results(page);
    const k = Math.round((Number(shownResults.pi) * known.n) / 4);
    assert.deepEqual({ ...shownResults, k, hash: pictureHash(await picture(page)) },
      { s: known.s, pi: known.pi, k: known.k, hash: known.hash }, `seed ${known.seed}`);
    await page.close();
  }
});

test('presses in a row seed anew, even where the browser\'s clock has not moved', async () => {
  // A clock that never moves is the coarsest a browser could give.
  for (const options of [{ pinnedClock: 1000 }, {}]) {
    const page = await session.openPage(options);
    await press(page, '100', '2000');
    const first = await picture(page);
    await page.click(control('Button1'));
    await settled(page);
    assert.notDeepEqual(await picture(page), first, JSON.stringify(options));
    await page.close();
  }
});

test('while a run goes the window takes no input, and the page stays responsive', async () => {
  const page = await session.openPage();
  await press(page, '100', '10');
  await page.fill(control('Edit1'), '100');
  // Long enough to act during it on either build: several seconds on one thread.
  await page.fill(control('Edit2'), kThreaded ? '2147483647' : '400000000');
  await page.click(control('Button1'));
  await page.type('9');
  await page.click(control('Edit1'));
  await page.type('7');
  // The page's own thread keeps drawing frames while the worker runs.
  const frames = await page.evaluate(() => new Promise((resolve) => {
    let count = 0;
    const frame = () => (++count === 5 ? resolve(count) : requestAnimationFrame(frame));
    requestAnimationFrame(frame);
  }));
  assert.equal(frames, 5);
  assert.equal(await page.attribute('.window', 'aria-busy'), 'true',
    'the run ended before the page was tried');
  await settled(page);
  assert.equal(await page.value(control('Edit1')), '100');
  const { s, pi } = await results(page);
  assert.match(pi, /^3\.141/);
  assert.ok(Math.abs(Number(s) - 10000 * Number(pi)) <= 1e-9 * Number(s));
  // The window takes input again.
  await page.fill(control('Edit1'), '5');
  assert.equal(await page.value(control('Edit1')), '5');
  await page.close();
});

test('after the error box is closed the window runs again', async () => {
  const page = await session.openPage();
  await press(page, 'x', '1');
  await page.press('Enter');
  await press(page, '10', '100');
  assert.equal((await errorBox(page)).open, false);
  assert.notEqual((await results(page)).pi, '');
  await page.close();
});
