// The decimal separator of the results comes from the browser's language, and is read again when
// the browser announces a change of language.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openPage, press, results, startBrowser } from './support/page_session.mjs';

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
    const page = await openPage(session, { locale, pinnedClock: kRun.seed });
    await press(page, kRun.r, kRun.n);
    assert.deepEqual(await results(page),
      { s: withSeparator(kRun.s, separator), pi: withSeparator(kRun.pi, separator) }, locale);
    await page.context().close();
  }
});

test('a change of language takes effect from the next run on', async () => {
  const page = await openPage(session, { locale: 'de-DE', pinnedClock: kRun.seed });
  await press(page, kRun.r, kRun.n);
  assert.equal((await results(page)).pi, withSeparator(kRun.pi, ','));
  // The browser's language changes; Chromium then announces it with a languagechange event,
  // which the test sends as the browser would, since the override does not.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.setUserAgentOverride', {
    userAgent: await page.evaluate(() => navigator.userAgent), acceptLanguage: 'en-GB',
  });
  assert.equal(await page.evaluate(() => navigator.language), 'en-GB');
  await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
  // The next seed gives other digits, as a rule with a fraction: 12345 divides few of the 4 k.
  await press(page, kRun.r, kRun.n);
  assert.match((await results(page)).pi, /^3\.\d+$/);
  await page.context().close();
});
