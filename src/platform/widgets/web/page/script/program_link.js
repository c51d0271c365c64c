// The page's end of its link to the program: the worker the program runs in (program_worker.js),
// started from the page's own copy of its code, the events sent to it, each numbered so that a
// batch can say up to which it has answered, and the batches that come back.
'use strict';

const programLink = (() => {
  let worker = null;
  let serial = 0;

  // A worker that runs `code(...args)`, from a Blob: no file to fetch, from a server or the disk.
  function workerOf(code, ...args) {
    const text = `'use strict';\n(${code})(${args.join(', ')});\n`;
    return new Worker(URL.createObjectURL(new Blob([text], { type: 'text/javascript' })));
  }

  return {
    // Starts the program's worker. `onAbilities` hears what it can run ({ webAssembly,
    // sharedMemory }), `onUnloaded` the name of a file of the program's that could not be
    // loaded, `onBatch` each batch of updates and the serial it answers, `onError` the message of
    // an error that the program or one of its threads did not catch. Throws where the browser
    // starts no worker.
    start({ onAbilities, onUnloaded, onBatch, onError }) {
      worker = workerOf(programWorker.program, programWorker.sharedMemory);
      worker.onmessage = ({ data }) => {
        if (data.type === 'abilities') {
          onAbilities(data);
        } else if (data.type === 'unloaded') {
          onUnloaded(data.file);
        } else if (data.updates) {
          onBatch(data.updates, data.answer);
        }
      };
      worker.onerror = (event) => {
        event.preventDefault();
        onError(event.message);
      };
      this.onError = onError;
    },

    // Runs the program: `source`, the one-thread program's text, or the threaded `program` at its
    // address, on `threads` workers of the page's.
    load({ source, program, threads = 0, fileName }) {
      const threadPorts = [];
      for (let i = 0; i < threads; ++i) {
        const thread = workerOf(programWorker.thread);
        thread.onerror = (event) => {
          event.preventDefault();
          this.onError(event.message);
        };
        const channel = new MessageChannel();
        thread.postMessage(null, [channel.port2]);
        threadPorts.push(channel.port1);
      }
      worker.postMessage({
        type: 'load',
        source,
        program: program && new URL(program, document.baseURI).href,
        threadPorts,
        fileName,
        pinnedClock: window.mcpiTestClock,
      }, threadPorts);
    },

    send(event) {
      event.serial = ++serial;
      worker.postMessage(event);
      return event.serial;
    },
  };
})();
