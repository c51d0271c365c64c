// A browser that takes its language from its process's locale (WebKitGTK does) needs that locale
// compiled, and a machine may have none but C. The tests compile the ones they use, from the
// locales package's sources, into a folder of their own that LOCPATH points the browser at; the
// machine's own locales stay as they are.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// { environment(locale) -> the variables that give a process the locale "de-DE", remove() }
export function processLocales() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mcpi-locales-'));
  return {
    environment(locale) {
      const name = `${locale.replace('-', '_')}.UTF-8`;
      if (!fs.existsSync(path.join(folder, name))) {
        execFileSync('localedef', ['-i', locale.replace('-', '_'), '-f', 'UTF-8', path.join(folder, name)],
          { stdio: 'pipe' });
      }
      return { LOCPATH: folder, LANG: name, LC_ALL: name, LANGUAGE: locale.replace('-', '_') };
    },
    remove() {
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}
