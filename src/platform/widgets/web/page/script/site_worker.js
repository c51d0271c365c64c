// Puts the site's service worker (service_worker.js, beside the page) in charge of the page's
// folder: it keeps the site for offline use, and serves it with the isolation headers that a
// static host may not send. A page that could run the threaded program but is not isolated is
// reloaded once, the worker now in charge, to become isolated; `siteWorker.ready` resolves once it
// is certain the page will not reload, and the page starts its program only then. Any other page
// puts the worker in charge once its program has started (`siteWorker.keepSite()`).
'use strict';

const siteWorker = (() => {
  // Set before the one reload, cleared by the page that comes back isolated: a page that still is
  // not isolated after its reload stays as it is, on one thread, rather than reloading for ever.
  const kReloadedKey = 'montecarlo-pi: reloaded to be isolated';

  function session() {
    try {
      return window.sessionStorage;
    } catch {
      return null; // storage turned off: no way to tell a reload from a first load
    }
  }

  function register() {
    // Service workers run only in a secure context (https, localhost); file:// has none.
    if (!window.isSecureContext || !('serviceWorker' in navigator)) {
      return null;
    }
    // Relative to the page, so that the worker's scope is the page's folder wherever it is put.
    // A browser may refuse it (a private window, storage turned off), even by throwing at once.
    return Promise.resolve()
      .then(() => navigator.serviceWorker.register('service_worker.js'))
      .catch(() => null);
  }

  function start() {
    const threaded = document.documentElement.dataset.threadedProgram;
    const storage = session();
    if (window.crossOriginIsolated) {
      storage?.removeItem(kReloadedKey);
    }
    const reload = !window.crossOriginIsolated && threaded && storage &&
      !storage.getItem(kReloadedKey);
    if (!reload) {
      return Promise.resolve();
    }
    const registering = register();
    if (!registering) {
      return Promise.resolve();
    }
    return registering.then((registration) => {
      if (!registration) {
        return undefined; // refused: one thread it is
      }
      return navigator.serviceWorker.ready.then(() => {
        storage.setItem(kReloadedKey, '1');
        location.reload();
        return new Promise(() => {}); // the page goes; its program never starts
      });
    });
  }

  const ready = start();

  return {
    ready,
    // Once the program has shown its window the page has fetched every file it runs on, which the
    // worker then keeps from the browser's cache rather than asking for each again.
    keepSite() {
      ready.then(register);
    },
  };
})();
