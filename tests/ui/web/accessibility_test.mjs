// What a screen reader gets, read from Chromium's own accessibility tree: the window named by its
// caption, the edit boxes named by their captions with their descriptions, the results as
// statuses labelled S and Pi ("S 31400.2" after a run), the picture as a named image whose
// description follows the runs, the button, and the error box as an alert dialog with its text.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { cannot, press, startBrowser } from './support/page_session.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

// The tree's nodes that are not ignored, as { role, name, description, value }.
async function accessibleNodes(page) {
  const nodes = await page.accessibilityTree();
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value,
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
    value: node.value?.value ?? '',
  }));
}

function find(nodes, role, name) {
  const node = nodes.find((n) => n.role === role && n.name === name);
  assert.ok(node, `no ${role} "${name}" in ${JSON.stringify(nodes.filter((n) => n.role !== 'StaticText' && n.role !== 'InlineTextBox'))}`);
  return node;
}

test('the window and its controls as a screen reader finds them', { skip: cannot('accessibilityTree') }, async () => {
  const page = await session.openPage();
  const nodes = await accessibleNodes(page);
  find(nodes, 'region', 'Form1');
  assert.equal(find(nodes, 'textbox', 'r').description, 'Radius of the circle, in pixels');
  assert.equal(find(nodes, 'textbox', 'N').description, 'Number of random points');
  find(nodes, 'status', 'S');
  find(nodes, 'status', 'Pi');
  find(nodes, 'image', 'Picture');
  find(nodes, 'button', 'Пуск');
  await page.close();
});

test('after a run the picture and the button describe it', { skip: cannot('accessibilityTree') }, async () => {
  const page = await session.openPage();
  await press(page, '20', '5');
  const nodes = await accessibleNodes(page);
  assert.equal(find(nodes, 'image', 'Picture').description,
    'r 20, N 5: the square of side 40 with its inscribed circle and 5 points');
  const button = find(nodes, 'button', 'Пуск').description;
  assert.match(button, /^S \d+(\.\d+)?, Pi \d+(\.\d+)?$/);
  // Each result is named by its caption and its text, as the button says them.
  const [, s, pi] = button.match(/^S (\S+), Pi (\S+)$/);
  find(nodes, 'status', `S ${s}`);
  find(nodes, 'status', `Pi ${pi}`);
  await page.close();
});

test('the error box is an alert dialog with its text', { skip: cannot('accessibilityTree') }, async () => {
  const page = await session.openPage();
  await press(page, '', '');
  const nodes = await accessibleNodes(page);
  const box = find(nodes, 'alertdialog', 'montecarlo-pi');
  assert.equal(box.description, "'' is not a valid integer value.");
  find(nodes, 'button', 'OK');
  // Under the modal box, the window is hidden from the reader.
  assert.equal(nodes.some((n) => n.role === 'textbox'), false);
  await page.close();
});
