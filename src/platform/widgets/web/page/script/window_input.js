// What the user does in a window: the events the program hears, the Tab chain, and no input at
// all while a run goes, until the program has answered the click that started it.
'use strict';

const windowInput = (() => {
  let busyUntil = 0; // the serial of the click being handled, while one is
  const frames = new Set();

  const inputEvents = ['keydown', 'keypress', 'keyup', 'beforeinput', 'paste', 'cut', 'drop',
    'dragstart', 'mousedown', 'mouseup', 'click', 'dblclick', 'auxclick', 'contextmenu',
    'pointerdown', 'pointerup', 'touchstart'];

  function refuseWhileBusy(event) {
    // The browser's own shortcuts, reloading the page among them, are not the window's input.
    const shortcut = event instanceof KeyboardEvent &&
      (event.ctrlKey || event.metaKey || event.altKey || /^F\d+$/.test(event.key));
    if (busyUntil !== 0 && !shortcut) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  function setBusy(busy) {
    for (const frame of frames) {
      frame.setAttribute('aria-busy', String(busy));
    }
  }

  return {
    guard(frame) {
      frames.add(frame);
      for (const type of inputEvents) {
        frame.addEventListener(type, refuseWhileBusy, true);
      }
    },

    forget(frame) {
      frames.delete(frame);
    },

    watchEdit(edit, handle) {
      edit.addEventListener('input',
        () => programLink.send({ type: 'input', handle, text: edit.value }));
    },

    watchButton(button, handle) {
      button.addEventListener('click', () => {
        busyUntil = programLink.send({ type: 'click', handle });
        setBusy(true);
      });
    },

    // The program has handled every event up to `answer`.
    answered(answer) {
      if (answer !== null && answer >= busyUntil && busyUntil !== 0) {
        busyUntil = 0;
        setBusy(false);
      }
    },

    // Tab and Shift+Tab follow the window's chain; past either end of it the focus leaves the
    // window, as the browser moves it.
    chainTab(client, chain) {
      for (const element of client.querySelectorAll('input, button')) {
        element.tabIndex = chain.includes(element) ? 0 : -1;
      }
      client.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) {
          return;
        }
        const next = chain.indexOf(document.activeElement) + (event.shiftKey ? -1 : 1);
        if (chain.includes(document.activeElement) && next >= 0 && next < chain.length) {
          event.preventDefault();
          chain[next].focus();
        }
      });
    },
  };
})();
