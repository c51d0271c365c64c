// The page's server, as a browser or a stray client may ask it: a file of its folder is served
// with the isolation headers and a validator, an address that climbs out of the folder finds
// nothing, and a malformed one is refused while the server goes on serving; started as a program
// on a port it cannot have, it says so in one line.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import http from 'node:http';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { serveFolder } from '../../../scripts/web/static_server.mjs';

let server;
before(async () => {
  server = await serveFolder(process.env.MCPI_PAGE_DIR);
});
after(() => server.close());

// The raw address goes out as written: a client's own URL parsing would mend it first.
function get(address, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: server.address().port, path: address, headers }, (response) => {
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

test('a file the browser already has is answered 304 by its ETag, a changed one in full', async () => {
  const first = await get('/window.css');
  assert.match(first.headers.etag, /^"[\w-]+"$/);
  assert.equal(first.headers['cache-control'], 'no-cache');
  for (const [tag, status] of [[first.headers.etag, 304], [`W/"x", ${first.headers.etag}`, 304],
    ['"an older build"', 200]]) {
    assert.equal((await get('/window.css', { 'If-None-Match': tag })).statusCode, status, tag);
  }
  assert.notEqual((await get('/script/program_worker.js')).headers.etag, first.headers.etag);
});

test('started on a port in use or not a port, it says so in one line naming PORT=, and fails', () => {
  const program = fileURLToPath(new URL('../../../scripts/web/static_server.mjs', import.meta.url));
  for (const port of [String(server.address().port), 'eighty', '70000']) {
    const run = spawnSync(process.execPath, [program, process.env.MCPI_PAGE_DIR, '--port', port],
      { encoding: 'utf8', timeout: 10000 });
    assert.notEqual(run.status, 0, port);
    assert.match(run.stderr, /^[^\n]*PORT=[^\n]*\n$/, port);
  }
});
