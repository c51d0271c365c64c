// The page's end of its link to the program: the worker the program runs in (program_worker.js),
// the events sent to it, each numbered so that a batch can say up to which it has answered, and
// the batches that come back.
'use strict';

const programLink = (() => {
  let worker = null;
  let serial = 0;

  return {
    // Starts `program` in the worker under the file name `fileName`. `onBatch` takes each batch
    // of updates and the serial it answers, `onStop` the reason the program stopped.
    start(program, fileName, { onBatch, onStop }) {
      worker = new Worker(new URL('program_worker.js', document.baseURI));
      worker.onmessage = ({ data }) => onBatch(data.updates, data.answer);
      worker.onerror = (event) => {
        event.preventDefault();
        onStop(event.message);
      };
      worker.postMessage({
        type: 'load',
        program: new URL(program, document.baseURI).href,
        fileName,
        pinnedClock: window.mcpiTestClock,
      });
    },

    send(event) {
      event.serial = ++serial;
      worker.postMessage(event);
      return event.serial;
    },
  };
})();
