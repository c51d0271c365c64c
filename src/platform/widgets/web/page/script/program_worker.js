// The code of the program's workers, which the page starts from the text of these functions (as
// a Blob), so that it has no worker script to fetch: a page opened from the disk may run a script,
// but may fetch nothing and start no worker from a file. Only `sharedMemory` runs on the page too;
// each function is whole in itself, since its text alone goes to the worker.
'use strict';

const programWorker = {
  // Whether this context has what the threaded program needs: memory that its threads share.
  sharedMemory: function sharedMemory() {
    try {
      return typeof SharedArrayBuffer === 'function' && typeof Atomics === 'object' &&
        new WebAssembly.Memory({ initial: 1, maximum: 1, shared: true }).buffer instanceof
          SharedArrayBuffer;
    } catch {
      return false;
    }
  },

  // The program's worker. It tells the page what it can run, then runs the program the page
  // names: the text the page holds (`source`), or the script at `program` with its threads, each
  // thread a worker the page started and reached through its port (`threadPorts`). Every later
  // message is an event of the page's, which the program handles once it has started.
  program: function program(sharedMemory) {
    let started = false;
    const early = [];

    const dispatch = (event) => self.Module.dispatchPageEvent(event);

    // A file of the program's, or the page hears that it could not be loaded.
    async function fetchBlob(url) {
      const response = await fetch(url).catch(() => null);
      if (!response?.ok) {
        self.postMessage({ type: 'unloaded', file: url.href.split('/').pop() });
        throw new Error(`${url} could not be loaded`);
      }
      return response.blob();
    }

    // The program makes its threads' workers with `new Worker`. A worker started from a worker
    // blocks its maker until the browser's main thread has registered it, which in Firefox, under
    // a debugger or a test's driver, now and then never happens, and the program then never
    // starts; so each thread is a worker the page started, and `new Worker` takes the next one's
    // port. The thread loads its script from the copy this worker fetched.
    function threadsThroughPorts(ports, threadScript) {
      self.Worker = class {
        constructor() {
          this.port = ports.shift();
          if (!this.port) {
            throw new Error('no thread left to start');
          }
          this.port.onmessage = (event) => this.onmessage?.(event);
          this.port.postMessage({ threadScript });
        }

        postMessage(message, transfer) {
          this.port.postMessage(message, transfer);
        }

        terminate() {
          this.port.postMessage({ threadEnd: true });
          this.port.close();
        }
      };
    }

    async function load({ source, program, threadPorts, fileName, pinnedClock }) {
      // Only the tests pin the clock, to seed a run as a native build is seeded.
      if (pinnedClock !== undefined) {
        self.performance.now = () => pinnedClock;
      }
      self.Module = {
        thisProgram: fileName,
        onRuntimeInitialized() {
          started = true;
          early.splice(0).forEach(dispatch);
        },
      };
      if (source !== undefined) {
        // Run as a script of this worker's (an indirect eval), since WebKit imports no Blob into
        // a worker started from a page on the disk.
        (0, eval)(source);
        return;
      }
      // Each file once: the threads start from the copies fetched here, and take the compiled
      // WebAssembly from this worker, rather than each fetching its own.
      const threadScript = await fetchBlob(new URL(program.replace(/\.js$/, '.worker.js')));
      const script = await fetchBlob(new URL(program));
      threadsThroughPorts(threadPorts, threadScript);
      Object.assign(self.Module, {
        locateFile: (file) => new URL(file, program).href,
        mainScriptUrlOrBlob: script,
        threadPorts,
      });
      const url = URL.createObjectURL(script);
      importScripts(url);
      URL.revokeObjectURL(url);
    }

    self.onmessage = ({ data }) => {
      if (data.type === 'load') {
        load(data).catch((error) => {
          // The page hears of it as of any error that the program's start throws.
          setTimeout(() => { throw error; });
        });
      } else if (started) {
        dispatch(data);
      } else {
        early.push(data);
      }
    };
    self.postMessage({
      type: 'abilities', webAssembly: typeof WebAssembly === 'object', sharedMemory: sharedMemory(),
    });
  },

  // A thread of the threaded program: it waits for its port to the program's worker, then talks
  // only to that worker, as if that worker had started it: what it posts goes down the port, and
  // what comes up the port is its message.
  thread: function thread() {
    self.onmessage = ({ ports: [program] }) => {
      self.onmessage = null;
      self.postMessage = program.postMessage.bind(program);
      program.onmessage = (event) => {
        const { threadScript, threadEnd } = event.data;
        if (threadScript) {
          const url = URL.createObjectURL(threadScript);
          importScripts(url);
          URL.revokeObjectURL(url);
        } else if (threadEnd) {
          self.close();
        } else {
          self.onmessage(event);
        }
      };
    };
  },
};
