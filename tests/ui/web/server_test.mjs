// The page's server, as a browser or a stray client may ask it: a file of its folder is served
// with the isolation headers, an address that climbs out of the folder finds nothing, and a
// malformed one is refused while the server goes on serving.
import assert from 'node:assert/strict';
import http from 'node:http';
import { after, before, test } from 'node:test';

import { serveFolder } from '../../../scripts/web/static_server.mjs';

let server;
before(async () => {
  server = await serveFolder(process.env.MCPI_PAGE_DIR);
});
after(() => server.close());

// The raw address goes out as written: a client's own URL parsing would mend it first.
function get(address) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: server.address().port, path: address }, (response) => {
      response.resume();
      response.on('end', () => resolve(response));
    }).on('error', reject);
  });
}

test('the page is served, cross-origin isolated', async () => {
  const response = await get('/montecarlo-pi.html');
  assert.equal(response.statusCode, 200);
  assert.equal(response.headers['cross-origin-opener-policy'], 'same-origin');
  assert.equal(response.headers['cross-origin-embedder-policy'], 'require-corp');
});

test('an address outside the folder finds nothing, and a malformed one is refused', async () => {
  for (const [address, status] of [['/../CMakeCache.txt', 404], ['/%2e%2e/CMakeCache.txt', 404],
    ['/%E0%A4%A', 400]]) {
    assert.equal((await get(address)).statusCode, status, address);
  }
  assert.equal((await get('/montecarlo-pi.html')).statusCode, 200);
});
