// Runs the program in this worker, away from the page's main thread, so that however long a run
// takes the page never stops answering. The page's first message names the program's script and
// the file name the program takes for its own; every later one is an event of the page's, which
// the program handles once it has started.
'use strict';

let started = false;
const early = [];

function dispatch(event) {
  self.Module.dispatchPageEvent(event);
}

function load({ program, fileName, pinnedClock }) {
  const url = new URL(program, self.location.href).href;
  // Only the tests pin the clock, to seed a run as a native build is seeded.
  if (pinnedClock !== undefined) {
    self.performance.now = () => pinnedClock;
  }
  self.Module = {
    thisProgram: fileName,
    // The program's .wasm and its threads' script lie beside it, wherever this script is.
    locateFile: (file) => new URL(file, url).href,
    // The threads' workers load the program itself, not this script.
    mainScriptUrlOrBlob: url,
    onRuntimeInitialized() {
      started = true;
      early.splice(0).forEach(dispatch);
    },
  };
  importScripts(url);
}

self.onmessage = ({ data }) => {
  if (data.type === 'load') {
    load(data);
  } else if (started) {
    dispatch(data);
  } else {
    early.push(data);
  }
};
