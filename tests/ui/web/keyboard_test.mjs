// The keyboard on the page: the focus starts in Edit1 and Tab goes Edit1, Edit2, Button1 and then
// out of the window, never trapped; Space and Enter press the focused button; the error box has
// the focus on OK, closes with Enter, Space, Escape or a click, lets nothing under it take a
// click or a key, and gives the focus back where it was.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  control, errorBox, openPage, press, results, settled, startBrowser,
} from './support/page_session.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

function focused(page) {
  return page.evaluate(() => document.activeElement?.dataset.name ?? document.activeElement?.tagName);
}

test('Tab goes Edit1, Edit2, Button1, then out of the window; Shift+Tab goes back', async () => {
  const page = await openPage(session);
  assert.equal(await focused(page), 'Edit1');
  const forward = [];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Tab');
    forward.push(await focused(page));
  }
  assert.deepEqual(forward.slice(0, 2), ['Edit2', 'Button1']);
  assert.ok(!['Edit1', 'Edit2', 'Button1'].includes(forward[2]), `then ${forward[2]}`);
  await control(page, 'Button1').focus();
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'Edit2');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'Edit1');
  await page.context().close();
});

test('Space and Enter press the focused button, and Enter in a box does not', async () => {
  for (const key of ['Space', 'Enter']) {
    const page = await openPage(session);
    await control(page, 'Edit1').fill('10');
    await control(page, 'Edit2').fill('100');
    await page.keyboard.press('Enter');
    // A press would have made the window busy at once, in the key's own event.
    assert.equal(await page.locator('.window').getAttribute('aria-busy'), null);
    await control(page, 'Button1').focus();
    await page.keyboard.press(key);
    await settled(page);
    assert.notEqual((await results(page)).pi, '', key);
    await page.context().close();
  }
});

test('the error box closes with Enter, Space, Escape or OK, and the focus goes back', async () => {
  const page = await openPage(session);
  for (const close of ['Enter', 'Space', 'Escape', 'click']) {
    await control(page, 'Button1').focus();
    await page.keyboard.press('Enter'); // both boxes still empty
    await settled(page);
    assert.equal((await errorBox(page)).okHasFocus, true, close);
    if (close === 'click') {
      await page.locator('#error-box .ok').click();
    } else {
      await page.keyboard.press(close);
    }
    assert.equal((await errorBox(page)).open, false, close);
    assert.equal(await focused(page), 'Button1', close);
  }
  await page.context().close();
});

test('nothing under the error box takes a click or a key', async () => {
  const page = await openPage(session);
  await press(page, '7', '');
  const edit = await control(page, 'Edit1').boundingBox();
  await page.mouse.click(edit.x + 10, edit.y + 10);
  await page.keyboard.type('9');
  const button = await control(page, 'Button1').boundingBox();
  await page.mouse.click(button.x + 10, button.y + 10);
  const box = await errorBox(page);
  assert.equal(box.open, true);
  assert.equal(box.text, "'' is not a valid integer value.");
  assert.equal(await control(page, 'Edit1').inputValue(), '7');
  await page.keyboard.press('Tab'); // the focus stays in the box
  assert.equal(await page.evaluate(() => document.getElementById('error-box').contains(document.activeElement)), true);
  await page.context().close();
});
