// Starts the page: starts the program's worker, picks the program that the page and the worker
// can both run, loads it, and shows its windows as its batches arrive; where the program cannot
// start, or stops, says so in plain words where the window would be.
'use strict';

// The site's service worker may reload the page once (site_worker.js): the start waits until it
// is certain the page stays.
siteWorker.ready.then(() => {
  const root = document.documentElement;
  const status = document.getElementById('status');
  let shown = false;
  let unloaded = false;

  function say(text) {
    status.hidden = false;
    status.textContent = text;
  }

  // The one-thread program's text, from the script that holds it (`<program>` beside the page):
  // a script is what a page opened from the disk may still load.
  function heldProgram(program) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = program;
      script.onload = () => {
        const text = String(self.heldProgram);
        resolve(text.slice(text.indexOf('{') + 1, text.lastIndexOf('}')));
      };
      script.onerror = () => {
        unloadedFile(program);
        reject(new Error(`${program} could not be loaded`));
      };
      document.head.append(script);
    });
  }

  // The program names itself after the page, or after its script where the address names no
  // page; so a renamed page is a renamed program, as a renamed executable is.
  function fileName(program) {
    const pageName = decodeURIComponent(location.pathname.split('/').pop());
    return pageName || program.split('/').pop().replace(/\.held\.js$/, '.js');
  }

  async function load(abilities) {
    const threaded = root.dataset.threadedProgram;
    const single = root.dataset.program;
    if (!abilities.webAssembly) {
      say('This browser cannot run the program: it has no WebAssembly.');
      return;
    }
    // The threads share memory, which the page and its workers must both have; a page opened
    // from the disk fetches no WebAssembly, and runs the program that holds its own.
    const threads = abilities.sharedMemory && programWorker.sharedMemory() &&
      location.protocol !== 'file:';
    if (threaded && threads) {
      programLink.load({
        program: threaded,
        threads: navigator.hardwareConcurrency || 1,
        fileName: fileName(threaded),
      });
    } else if (single) {
      programLink.load({ source: await heldProgram(single), fileName: fileName(single) });
    } else if (window.crossOriginIsolated) {
      say('This page runs its program on threads, which need memory shared between workers, and ' +
        'this browser gives its workers none.');
    } else {
      say('This page runs its program on threads, which the browser allows only where the ' +
        'server sends the headers Cross-Origin-Opener-Policy: same-origin and ' +
        'Cross-Origin-Embedder-Policy: require-corp.');
    }
  }

  function unloadedFile(file) {
    unloaded = true;
    say(`The program could not start: its file ${file.split('/').pop()} could not be loaded. ` +
      'Reloading the page may help.');
  }

  function stopped(reason) {
    console.error(`The program stopped: ${reason}`);
    if (!unloaded) {
      say(shown ? 'The program stopped, and the page must be reloaded to run it again.'
        : 'The program could not start in this browser.');
    }
  }

  try {
    programLink.start({
      onAbilities: (abilities) => load(abilities).catch((error) => stopped(error.message)),
      onUnloaded: unloadedFile,
      onBatch(updates, answer) {
        windowUpdates.applyBatch(updates);
        if (!shown) {
          siteWorker.keepSite();
        }
        shown = true;
        windowInput.answered(answer);
      },
      onError: stopped,
    });
  } catch (error) {
    console.error(error);
    say('This browser does not let the page start its program in a worker.');
    return;
  }
  numberSettings.follow((settings) => programLink.send(settings));
  windowLayout.fitPictures();
  window.addEventListener('resize', () => windowLayout.place(windowUpdates.frames()));
});
