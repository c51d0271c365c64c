// Where the windows go and how big their pictures are: the windows centred on the page on whole
// CSS pixels, and each pixel of a picture a square of whole device pixels, at any density.
'use strict';

const windowLayout = {
  applyFont(element, font) {
    element.style.fontFamily = `"${font.name}", sans-serif`;
    element.style.fontSize = `${font.height}px`;
    element.style.fontWeight = font.bold ? '700' : '400';
  },

  fitPicture(canvas) {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(ratio)) / ratio;
    canvas.style.width = `${canvas.width * scale}px`;
    canvas.style.height = `${canvas.height * scale}px`;
  },

  fitPictures() {
    document.querySelectorAll('.picture').forEach(windowLayout.fitPicture);
    // The density changes with the zoom and with the screen the window moves to.
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', windowLayout.fitPictures, { once: true });
  },

  // Centred on whole CSS pixels, so that at a whole device pixel ratio the picture's pixels fall
  // on device pixels rather than between them.
  centre(frames) {
    const desktop = document.getElementById('desktop');
    const room = desktop.clientWidth - parseFloat(getComputedStyle(desktop).paddingLeft) * 2;
    for (const frame of frames) {
      frame.style.marginLeft = `${Math.max(0, Math.floor((room - frame.offsetWidth) / 2))}px`;
    }
  },
};
