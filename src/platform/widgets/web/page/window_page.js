// The page's half of the browser backend. It starts the program in a worker (program_worker.js),
// makes the windows and controls the program describes, shows the program's updates a batch at a
// time, and tells the program what the user does. Every text goes in as text, never as markup.
'use strict';

(() => {
  const root = document.documentElement;
  const status = document.getElementById('status');
  const errorBox = document.getElementById('error-box');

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

  const worker = new Worker(new URL('program_worker.js', document.baseURI));
  const elements = new Map(); // handle -> element
  const windows = new Map(); // handle of a form -> its window
  let serial = 0;
  let busyUntil = 0; // the serial of the click being handled, while one is

  function send(event) {
    event.serial = ++serial;
    worker.postMessage(event);
    return event.serial;
  }

  // --- The number settings: the decimal separator of the browser's language.

  function decimalSeparator() {
    try {
      const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      return parts.find((part) => part.type === 'decimal')?.value ?? '.';
    } catch {
      return '.';
    }
  }

  function sendNumberSettings() {
    send({ type: 'numberSettings', decimalSeparator: decimalSeparator() });
  }

  // --- A run: the window takes no input until the program has handled the click.

  function setBusy(busy) {
    for (const frame of windows.values()) {
      frame.setAttribute('aria-busy', String(busy));
    }
  }

  const inputEvents = ['keydown', 'keypress', 'keyup', 'beforeinput', 'paste', 'cut', 'drop',
    'dragstart', 'mousedown', 'mouseup', 'click', 'dblclick', 'auxclick', 'contextmenu',
    'pointerdown', 'pointerup', 'touchstart'];

  function refuseWhileBusy(event) {
    if (busyUntil !== 0) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  // --- The picture: each of its pixels a square of whole device pixels, at any density.

  function fitPicture(canvas) {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(ratio)) / ratio;
    canvas.style.width = `${canvas.width * scale}px`;
    canvas.style.height = `${canvas.height * scale}px`;
  }

  function fitPictures() {
    document.querySelectorAll('.picture').forEach(fitPicture);
    // The density changes with the zoom and with the screen the window moves to.
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', fitPictures, { once: true });
  }

  // --- Where the windows go: centred, on whole CSS pixels, so that at a whole device pixel
  // ratio the picture's pixels fall on device pixels rather than between them.

  function centreWindows() {
    const desktop = document.getElementById('desktop');
    const room = desktop.clientWidth - parseFloat(getComputedStyle(desktop).paddingLeft) * 2;
    for (const frame of windows.values()) {
      frame.style.marginLeft = `${Math.max(0, Math.floor((room - frame.offsetWidth) / 2))}px`;
    }
  }

  // --- Making the windows and controls.

  function applyFont(element, font) {
    element.style.fontFamily = `"${font.name}", sans-serif`;
    element.style.fontSize = `${font.height}px`;
    element.style.fontWeight = font.bold ? '700' : '400';
  }

  function newWindow(update) {
    const frame = document.createElement('section');
    frame.className = 'window';
    frame.dataset.name = update.name;
    frame.hidden = true;
    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.id = `window-${update.handle}-caption`;
    caption.textContent = update.caption;
    frame.setAttribute('aria-labelledby', caption.id);
    const client = document.createElement('div');
    client.className = 'client';
    client.style.width = `${update.width}px`;
    client.style.height = `${update.height}px`;
    client.style.backgroundColor = update.color;
    applyFont(client, update.font);
    for (const type of inputEvents) {
      frame.addEventListener(type, refuseWhileBusy, true);
    }
    frame.append(caption, client);
    document.getElementById('desktop').append(frame);
    windows.set(update.handle, frame);
    elements.set(update.handle, client);
  }

  function newElement(kind, handle) {
    switch (kind) {
      case 'label':
        return document.createElement('span');
      case 'edit': {
        const edit = document.createElement('input');
        edit.type = 'text';
        edit.autocomplete = 'off';
        edit.spellcheck = false;
        edit.setAttribute('autocapitalize', 'off');
        edit.addEventListener('input', () => send({ type: 'input', handle, text: edit.value }));
        return edit;
      }
      case 'button': {
        const button = document.createElement('button');
        button.type = 'button';
        button.addEventListener('click', () => {
          busyUntil = send({ type: 'click', handle });
          setBusy(true);
        });
        return button;
      }
      case 'image': {
        const canvas = document.createElement('canvas');
        canvas.setAttribute('role', 'img');
        return canvas;
      }
    }
    throw new Error(`no control of the kind ${kind}`);
  }

  function newControl(update) {
    const element = newElement(update.kind, update.handle);
    element.id = `control-${update.handle}`;
    element.className = { label: 'label', edit: 'edit', button: 'button', image: 'picture' }[update.kind];
    element.dataset.name = update.name;
    element.style.left = `${update.left}px`;
    element.style.top = `${update.top}px`;
    if (update.kind === 'image') {
      element.width = update.width;
      element.height = update.height;
      fitPicture(element);
    } else if (update.kind !== 'label') {
      element.style.width = `${update.width}px`;
      element.style.height = `${update.height}px`;
    }
    if (update.font) {
      applyFont(element, update.font);
    }
    element.style.textAlign = update.alignment === 'centre' ? 'center' : 'left';
    element.classList.toggle('selectable', update.selectable);
    if (update.accessibleName) {
      element.setAttribute('aria-label', update.accessibleName);
    }
    describe(element, update.accessibleDescription);
    setText(element, update.text);
    elements.get(update.form).append(element);
    elements.set(update.handle, element);
  }

  function setText(element, text) {
    if (element instanceof HTMLInputElement) {
      if (element.value !== text) {
        element.value = text;
      }
    } else if (!(element instanceof HTMLCanvasElement)) {
      element.textContent = text;
    }
  }

  function describe(element, description) {
    if (description) {
      element.setAttribute('aria-description', description);
    } else {
      element.removeAttribute('aria-description');
    }
  }

  // The Tab chain, and the labels that name controls: an edit box is named by its caption, and
  // a label named by another, a result by its caption, is a status named by both texts.
  function arrange(update) {
    const client = elements.get(update.handle);
    const chain = update.tabChain.map((handle) => elements.get(handle));
    for (const element of client.querySelectorAll('input, button')) {
      element.tabIndex = chain.includes(element) ? 0 : -1;
    }
    client.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) {
        return;
      }
      const next = chain.indexOf(document.activeElement) + (event.shiftKey ? -1 : 1);
      // Past either end of the chain the focus leaves the window, as the browser moves it.
      if (chain.includes(document.activeElement) && next >= 0 && next < chain.length) {
        event.preventDefault();
        chain[next].focus();
      }
    });
    for (const { label, control } of update.namings) {
      const caption = elements.get(label);
      const named = elements.get(control);
      if (named.classList.contains('label')) {
        // A result reads "S 31400.2", not "S" nor "31400.2" alone.
        named.setAttribute('role', 'status');
        named.setAttribute('aria-labelledby', `${caption.id} ${named.id}`);
      } else {
        named.setAttribute('aria-labelledby', caption.id);
      }
    }
    windows.get(update.handle).firstFocus = chain[0];
  }

  function showPicture(update) {
    const canvas = elements.get(update.handle);
    const image = new ImageData(update.pixels, update.width, update.height);
    canvas.getContext('2d').putImageData(image, 0, 0);
  }

  function show(update) {
    const frame = windows.get(update.handle);
    document.title = update.title;
    status.textContent = '';
    status.hidden = true;
    frame.hidden = false;
    centreWindows();
    frame.firstFocus?.focus();
  }

  function remove(update) {
    elements.get(update.handle)?.remove();
    windows.get(update.handle)?.remove();
    elements.delete(update.handle);
    windows.delete(update.handle);
  }

  // --- The error box: modal, Enter, Space or Escape close it, and the focus goes back.

  let focusBeforeBox = null;

  function showErrorBox(update) {
    focusBeforeBox = document.activeElement;
    errorBox.querySelector('.caption').textContent = update.caption;
    errorBox.querySelector('.text').textContent = update.text;
    errorBox.showModal();
    errorBox.querySelector('.ok').focus();
  }

  errorBox.querySelector('.ok').addEventListener('click', () => errorBox.close());
  errorBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      errorBox.close();
    }
  });
  errorBox.addEventListener('close', () => {
    focusBeforeBox?.focus();
    focusBeforeBox = null;
  });

  // --- The program's batches.

  const apply = {
    form: newWindow,
    control: newControl,
    arrange,
    text: (update) => setText(elements.get(update.handle), update.text),
    description: (update) => describe(elements.get(update.handle), update.text),
    picture: showPicture,
    show,
    errorBox: showErrorBox,
    remove,
  };

  worker.onmessage = ({ data }) => {
    for (const update of data.updates) {
      apply[update.op](update);
    }
    if (data.answer !== null && data.answer >= busyUntil && busyUntil !== 0) {
      busyUntil = 0;
      setBusy(false);
    }
  };

  worker.onerror = (event) => {
    event.preventDefault();
    status.hidden = false;
    status.textContent = `The program stopped: ${event.message}`;
  };

  // The program names itself after the page, or after its script where the address names no
  // page; so a renamed page is a renamed program, as a renamed executable is.
  const pageName = decodeURIComponent(location.pathname.split('/').pop());
  const programName = program.split('/').pop();
  worker.postMessage({
    type: 'load',
    program: new URL(program, document.baseURI).href,
    fileName: pageName || programName,
    pinnedClock: window.mcpiTestClock,
  });
  sendNumberSettings();
  window.addEventListener('languagechange', sendNumberSettings);
  fitPictures();
  window.addEventListener('resize', centreWindows);
})();
