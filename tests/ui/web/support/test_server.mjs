// The page as the tests serve it: the page's own server (static_server.mjs), with its headers and
// refusals, behind a front that the tests alone use. The front pins the seed clock for a page
// asked for with `?mcpi-test-clock=MS`, by setting the page's test-only hook in a script before
// the page's own, which works in every engine, whether or not its driver can run a script before
// the page's; and it serves the page under other file names, since the title follows the name.
// Everything else passes through unchanged.
import http from 'node:http';

import { serveFolder } from '../../../../scripts/web/static_server.mjs';

const kClockParameter = 'mcpi-test-clock';

// The address of `page` with its clock pinned at `ms` (performance.now()'s milliseconds).
export function pinnedClockAddress(address, ms) {
  const url = new URL(address);
  url.searchParams.set(kClockParameter, String(ms));
  return url.href;
}

function closeServer(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

function withClock(html, ms) {
  return html.replace('<head>', `<head>\n<script>window.mcpiTestClock = ${JSON.stringify(ms)};</script>`);
}

// Serves `folder` on 127.0.0.1, cross-origin isolated or not; `aliases` maps another page's name
// ("/Demo.html") to the address of the file it serves ("/montecarlo-pi.html"). Resolves to
// { origin, requests, close() }.
export async function serveTestPage(folder, { isolated, aliases = {} }) {
  const inner = await serveFolder(folder, { isolated });
  const innerPort = inner.address().port;
  const requests = [];
  const front = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    const clock = url.searchParams.has(kClockParameter) ? Number(url.searchParams.get(kClockParameter)) : undefined;
    if (clock !== undefined && !Number.isFinite(clock)) {
      response.writeHead(400, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Bad clock\n');
      return;
    }
    url.searchParams.delete(kClockParameter);
    const forwarded = (aliases[url.pathname] ?? url.pathname) + url.search;
    const upstream = http.request({
      host: '127.0.0.1', port: innerPort, path: forwarded, method: request.method, headers: request.headers,
    }, (answer) => {
      const headers = { ...answer.headers };
      if (clock === undefined || !String(headers['content-type']).startsWith('text/html')) {
        response.writeHead(answer.statusCode, headers);
        answer.pipe(response);
        return;
      }
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('end', () => {
        const body = Buffer.from(withClock(Buffer.concat(chunks).toString('utf8'), clock));
        delete headers['transfer-encoding'];
        headers['content-length'] = body.length;
        response.writeHead(answer.statusCode, headers);
        response.end(body);
      });
    });
    upstream.on('error', () => {
      response.writeHead(502);
      response.end();
    });
    request.pipe(upstream);
  });
  await new Promise((resolve, reject) => {
    front.once('error', reject);
    front.listen(0, '127.0.0.1', resolve);
  });
  return {
    origin: `http://127.0.0.1:${front.address().port}`,
    // The path of every request, in order, as any engine's page asked for it.
    requests,
    async close() {
      await closeServer(front);
      await closeServer(inner);
    },
  };
}
