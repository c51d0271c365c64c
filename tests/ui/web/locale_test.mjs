// The decimal separator of the results comes from the browser's language, and is read again when
// the browser announces a change of language.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { cannot, press, results, startBrowser } from './support/page_session.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

// A seed whose results have fractions (the native build's known answer for seed 4).
const kRun = { seed: 4, r: '37', n: '12345', s: '4290.75317942487', pi: '3.13422438234103' };

function withSeparator(text, separator) {
  return text.replace('.', separator);
}

test('the separator is the browser language\'s', async () => {
  for (const [locale, separator] of [['de-DE', ','], ['en-US', '.'], ['fr-FR', ','], ['ja-JP', '.']]) {
    const page = await session.openPage({ locale, pinnedClock: kRun.seed });
    await press(page, kRun.r, kRun.n);
    assert.deepEqual(await results(page),
      { s: withSeparator(kRun.s, separator), pi: withSeparator(kRun.pi, separator) }, locale);
    await page.close();
  }
});

test('a change of language takes effect from the next run on', { skip: cannot('changeLanguage') }, async () => {
  const page = await session.openPage({ locale: 'de-DE', pinnedClock: kRun.seed });
  await press(page, kRun.r, kRun.n);
  assert.equal((await results(page)).pi, withSeparator(kRun.pi, ','));
  // The browser's language changes; Chromium then announces it with a languagechange event,
  // which the test sends as the browser would, since the override does not.
  await page.changeLanguage('en-GB');
  assert.equal(await page.evaluate(() => navigator.language), 'en-GB');
  await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
  // The next seed gives other digits, as a rule with a fraction: 12345 divides few of the 4 k.
  await press(page, kRun.r, kRun.n);
  assert.match((await results(page)).pi, /^3\.\d+$/);
  await page.close();
});
