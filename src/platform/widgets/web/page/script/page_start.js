// Starts the page: picks the program the browser can run, starts it, and shows its windows as its
// batches arrive; where it stops, says so where the window would be.
'use strict';

siteWorker.ready.then(() => {
  const root = document.documentElement;
  const status = document.getElementById('status');

  // The threaded program needs shared memory, which only a cross-origin isolated page has.
  const threaded = root.dataset.threadedProgram;
  const single = root.dataset.program;
  const program = (window.crossOriginIsolated && threaded) || single;
  if (!program) {
    status.textContent =
      'This page runs its program on threads, which the browser allows only where the server ' +
      'sends the headers Cross-Origin-Opener-Policy: same-origin and ' +
      'Cross-Origin-Embedder-Policy: require-corp.';
    return;
  }

  // The program names itself after the page, or after its script where the address names no
  // page; so a renamed page is a renamed program, as a renamed executable is.
  const pageName = decodeURIComponent(location.pathname.split('/').pop());
  const programName = program.split('/').pop();
  programLink.start(program, pageName || programName, {
    onBatch(updates, answer) {
      windowUpdates.applyBatch(updates);
      windowInput.answered(answer);
    },
    onStop(reason) {
      status.hidden = false;
      status.textContent = `The program stopped: ${reason}`;
    },
  });
  numberSettings.follow((settings) => programLink.send(settings));
  windowLayout.fitPictures();
  window.addEventListener('resize', () => windowLayout.place(windowUpdates.frames()));
});
