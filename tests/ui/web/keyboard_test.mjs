// The keyboard on the page: the focus starts in Edit1 and Tab goes Edit1, Edit2, Button1 and then
// out of the window, never trapped; Space and Enter press the focused button; the error box has
// the focus on OK, closes with Enter, Space, Escape or a click, lets nothing under it take a
// click or a key, and gives the focus back where it was.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  cannot, control, errorBox, press, results, settled, startBrowser,
} from './support/page_session.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

function focused(page) {
  return page.evaluate(() => document.activeElement?.dataset.name ?? document.activeElement?.tagName);
}

test('Tab goes Edit1, Edit2, Button1, then out of the window; Shift+Tab goes back', async () => {
  const page = await session.openPage();
  assert.equal(await focused(page), 'Edit1');
  const forward = [];
  for (let i = 0; i < 3; ++i) {
    // Whether the window kept the key from the browser, seen after the window's own handler.
    await page.evaluate(() => {
      window.mcpiTabKept = null;
      window.addEventListener('keydown', (event) => { window.mcpiTabKept = event.defaultPrevented; }, { once: true });
    });
    await page.press('Tab');
    forward.push(await focused(page));
  }
  assert.deepEqual(forward.slice(0, 2), ['Edit2', 'Button1']);
  // The window leaves Tab from its last control to the browser, which moves the focus on.
  assert.equal(await page.evaluate(() => window.mcpiTabKept), false);
  if (!cannot('focusLeavesPage')) {
    assert.ok(!['Edit1', 'Edit2', 'Button1'].includes(forward[2]), `then ${forward[2]}`);
  }
  await page.focus(control('Button1'));
  await page.press('Shift+Tab');
  assert.equal(await focused(page), 'Edit2');
  await page.press('Shift+Tab');
  assert.equal(await focused(page), 'Edit1');
  await page.close();
});

test('Space and Enter press the focused button, and Enter in a box does not', async () => {
  for (const key of ['Space', 'Enter']) {
    const page = await session.openPage();
    await page.fill(control('Edit1'), '10');
    await page.fill(control('Edit2'), '100');
    await page.press('Enter');
    // A press would have made the window busy at once, in the key's own event.
    assert.equal(await page.attribute('.window', 'aria-busy'), null);
    await page.focus(control('Button1'));
    await page.press(key);
    await settled(page);
    assert.notEqual((await results(page)).pi, '', key);
    await page.close();
  }
});

test('the error box closes with Enter, Space, Escape or OK, and the focus goes back', async () => {
  const page = await session.openPage();
  for (const close of ['Enter', 'Space', 'Escape', 'click']) {
    await page.focus(control('Button1'));
    await page.press('Enter'); // both boxes still empty
    await settled(page);
    assert.equal((await errorBox(page)).okHasFocus, true, close);
    if (close === 'click') {
      await page.click('#error-box .ok');
    } else {
      await page.press(close);
    }
    assert.equal((await errorBox(page)).open, false, close);
    assert.equal(await focused(page), 'Button1', close);
  }
  await page.close();
});

test('nothing under the error box takes a click or a key', async () => {
  const page = await session.openPage();
  await press(page, '7', '');
  const edit = await page.box(control('Edit1'));
  await page.clickAt(edit.x + 10, edit.y + 10);
  await page.type('9');
  const button = await page.box(control('Button1'));
  await page.clickAt(button.x + 10, button.y + 10);
  const box = await errorBox(page);
  assert.equal(box.open, true);
  assert.equal(box.text, "'' is not a valid integer value.");
  assert.equal(await page.value(control('Edit1')), '7');
  await page.press('Tab'); // the focus stays in the box
  assert.equal(await page.evaluate(() => document.getElementById('error-box').contains(document.activeElement)), true);
  await page.close();
});
