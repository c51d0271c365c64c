// The error box: modal, with the focus on OK; Enter, Space or Escape close it, and the focus
// goes back where it was.
'use strict';

const errorBox = (() => {
  const box = document.getElementById('error-box');
  const ok = box.querySelector('.ok');
  let focusBeforeBox = null;

  ok.addEventListener('click', () => box.close());
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      box.close();
    }
  });
  box.addEventListener('close', () => {
    focusBeforeBox?.focus();
    focusBeforeBox = null;
  });

  return {
    show({ caption, text }) {
      focusBeforeBox = document.activeElement;
      box.querySelector('.caption').textContent = caption;
      box.querySelector('.text').textContent = text;
      box.showModal();
      ok.focus();
    },
  };
})();
