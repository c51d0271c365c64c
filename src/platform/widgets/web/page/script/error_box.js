// The error box: modal, with the focus on OK; Enter, Space or Escape close it, and the focus
// goes back where it was. It stands in the middle of what the screen shows, which on a phone
// zoomed in or scrolled is only part of the page.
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

  // Where the visual viewport is the whole layout viewport, as on a desktop, the style sheet's
  // centring serves; elsewhere the box is centred on the visual one.
  function keepInView() {
    const view = window.visualViewport;
    const whole = !view || (view.scale === 1 && view.offsetLeft === 0 && view.offsetTop === 0 &&
      view.width === document.documentElement.clientWidth);
    if (whole || !box.open) {
      box.style.margin = box.style.left = box.style.top = box.style.maxWidth = '';
      return;
    }
    box.style.maxWidth = `${view.width - 16}px`;
    box.style.margin = '0';
    box.style.left = `${view.offsetLeft + Math.max(0, (view.width - box.offsetWidth) / 2)}px`;
    box.style.top = `${view.offsetTop + Math.max(0, (view.height - box.offsetHeight) / 2)}px`;
  }
  window.visualViewport?.addEventListener('resize', keepInView);
  window.visualViewport?.addEventListener('scroll', keepInView);

  return {
    show({ caption, text }) {
      focusBeforeBox = document.activeElement;
      box.querySelector('.caption').textContent = caption;
      box.querySelector('.text').textContent = text;
      box.showModal();
      keepInView();
      ok.focus();
    },
  };
})();
