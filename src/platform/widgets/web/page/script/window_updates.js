// The windows and controls the program describes, made and changed as its updates say: each at
// its client-area place and size in CSS pixels. Every text goes in as text, never as markup.
'use strict';

const windowUpdates = (() => {
  const elements = new Map(); // handle -> element
  const windows = new Map(); // handle of a form -> its window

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
    windowLayout.applyFont(client, update.font);
    windowInput.guard(frame);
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
        windowInput.watchEdit(edit, handle);
        return edit;
      }
      case 'button': {
        const button = document.createElement('button');
        button.type = 'button';
        windowInput.watchButton(button, handle);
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
      windowLayout.fitPicture(element);
    } else if (update.kind !== 'label') {
      element.style.width = `${update.width}px`;
      element.style.height = `${update.height}px`;
    }
    if (update.font) {
      windowLayout.applyFont(element, update.font);
    }
    element.style.textAlign = update.alignment === 'centre' ? 'center' : 'left';
    element.classList.toggle('selectable', update.selectable);
    if (update.accessibleName) {
      element.setAttribute('aria-label', update.accessibleName);
    }
    screenReader.describe(element, update.accessibleDescription);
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
    if (element.classList.contains('label') && element.isConnected) {
      showWholeTextWhereCut(element);
    }
  }

  // A label that the window's edge cuts, such as an S of twenty characters, shows its whole text
  // in its tooltip.
  function showWholeTextWhereCut(label) {
    const cut = label.offsetLeft + label.offsetWidth > label.parentElement.clientWidth;
    if (cut) {
      label.title = label.textContent;
    } else {
      label.removeAttribute('title');
    }
  }

  // The Tab chain, and the labels that name controls.
  function arrange(update) {
    const client = elements.get(update.handle);
    const chain = update.tabChain.map((handle) => elements.get(handle));
    windowInput.chainTab(client, chain);
    for (const { label, control } of update.namings) {
      screenReader.name(elements.get(label), elements.get(control));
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
    const status = document.getElementById('status');
    status.textContent = '';
    status.hidden = true;
    frame.hidden = false;
    windowLayout.place(windows.values());
    frame.firstFocus?.focus();
  }

  function remove(update) {
    const frame = windows.get(update.handle);
    if (frame) {
      windowInput.forget(frame);
      frame.remove();
    }
    elements.get(update.handle)?.remove();
    elements.delete(update.handle);
    windows.delete(update.handle);
  }

  const apply = {
    form: newWindow,
    control: newControl,
    arrange,
    text: (update) => setText(elements.get(update.handle), update.text),
    description: (update) => screenReader.describe(elements.get(update.handle), update.text),
    picture: showPicture,
    show,
    errorBox: (update) => errorBox.show(update),
    remove,
  };

  return {
    applyBatch(updates) {
      for (const update of updates) {
        apply[update.op](update);
      }
    },

    frames: () => windows.values(),
  };
})();
