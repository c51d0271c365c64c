// An X server of the test's own (Xvfb) for a browser that has no headless mode, on the first free
// display, which Xvfb names itself (-displayfd), so that tests side by side never share one.
import { spawn } from 'node:child_process';

// Resolves to { display: ':N', stop() }.
export function startXServer() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  // Should the test end without stopping it, the server goes with it.
  const orphaned = () => server.kill();
  process.once('exit', orphaned);
  server.once('exit', () => process.off('exit', orphaned));
  let log = '';
  server.stderr.on('data', (chunk) => { log += chunk; });
  return new Promise((resolve, reject) => {
    let number = '';
    server.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) {
        resolve({
          display: `:${number.trim()}`,
          stop() {
            if (server.exitCode !== null) {
              return Promise.resolve();
            }
            const stopped = new Promise((done) => server.once('exit', done));
            server.kill();
            return stopped;
          },
        });
      }
    });
    server.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before naming its display: ${log}`)));
    server.once('error', reject);
  });
}
