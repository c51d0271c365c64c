// A static file server on 127.0.0.1 for the page: for trying it (`./run.sh web`) and for its
// tests. With `isolated` it sends the two headers that make the page cross-origin isolated, which
// the threaded build needs for its shared memory; without them the page runs on one thread.
// Run as a program: node static_server.mjs FOLDER [--not-isolated] [--port N]
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export const kIsolationHeaders = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
};

// Serves `folder`; the address "/" leads to `page`. Resolves to the listening server, whose
// address() gives the port.
export function serveFolder(folder, { isolated = true, port = 0, page = 'montecarlo-pi.html' } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer(async (request, response) => {
    const headers = isolated ? { ...kIsolationHeaders } : {};
    const { pathname } = new URL(request.url, 'http://127.0.0.1');
    if (pathname === '/') {
      response.writeHead(302, { ...headers, Location: `/${page}` });
      response.end();
      return;
    }
    let file;
    try {
      file = path.join(root, path.normalize(decodeURIComponent(pathname)));
    } catch {
      // A malformed escape: the address names no file, and the server goes on serving.
      response.writeHead(400, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Bad address\n');
      return;
    }
    try {
      if (!file.startsWith(root + path.sep)) {
        throw new Error('outside the folder');
      }
      const body = await fs.readFile(file);
      // The browser asks again each time, and a file it already has costs it no more than a 304.
      const tag = `"${crypto.createHash('sha256').update(body).digest('base64url').slice(0, 27)}"`;
      const validators = { ...headers, 'Cache-Control': 'no-cache', ETag: tag };
      if (request.headers['if-none-match']?.split(/\s*,\s*/).includes(tag)) {
        response.writeHead(304, validators);
        response.end();
        return;
      }
      response.writeHead(200, {
        ...validators,
        'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream',
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const folder = args.find((arg) => !arg.startsWith('--') && !/^\d+$/.test(arg));
  const portAt = args.indexOf('--port');
  const isolated = !args.includes('--not-isolated');
  if (!folder) {
    console.error('usage: node static_server.mjs FOLDER [--not-isolated] [--port N]');
    process.exit(2);
  }
  const wanted = portAt >= 0 ? Number(args[portAt + 1]) : 8000;
  if (!Number.isInteger(wanted) || wanted < 1 || wanted > 65535) {
    console.error(`The port "${args[portAt + 1]}" is not one: set PORT= to a number, 1 to 65535`);
    process.exit(2);
  }
  const server = await serveFolder(folder, { isolated, port: wanted }).catch((error) => {
    if (error.code !== 'EADDRINUSE' && error.code !== 'EACCES') {
      throw error;
    }
    const why = error.code === 'EADDRINUSE' ? 'is in use' : 'is not open to this user';
    const another = wanted < 65535 ? wanted + 1 : 8000;
    console.error(`Port ${wanted} on 127.0.0.1 ${why}: set PORT= to another, e.g. PORT=${another} ./run.sh web`);
    process.exit(1);
  });
  const { port } = server.address();
  console.log(`Serving ${folder} ${isolated ? 'cross-origin isolated (threads)' : 'without isolation (one thread)'}`);
  console.log(`Open http://127.0.0.1:${port}/montecarlo-pi.html in a browser; Ctrl+C stops it.`);
}
