// Where the windows go and how big they and their pictures are: the windows centred on the page
// on whole CSS pixels, scaled down as one piece where the screen is narrower than they are, and
// each pixel of a picture a square of whole device pixels, at any density.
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
  // on device pixels rather than between them. On a screen narrower than a window, such as a
  // phone's, the window is scaled down as one piece until the whole of it shows; its picture then
  // keeps its pixels' hard edges, each within one device pixel of the same size.
  place(frames) {
    const desktop = document.getElementById('desktop');
    const padding = getComputedStyle(desktop);
    const roomWidth = desktop.clientWidth - parseFloat(padding.paddingLeft) * 2;
    const roomHeight = document.documentElement.clientHeight - parseFloat(padding.paddingTop) * 2;
    for (const frame of frames) {
      // The window's own size, which a transform leaves alone.
      const width = frame.offsetWidth;
      const height = frame.offsetHeight;
      const scale = width > roomWidth ? Math.min(roomWidth / width, roomHeight / height) : 1;
      if (scale < 1) {
        frame.style.transform = `scale(${scale})`;
        // The page's flow and scroll bars take the window at the size it shows.
        frame.style.marginBottom = `${height * scale - height}px`;
      } else {
        frame.style.transform = '';
        frame.style.marginBottom = '';
      }
      frame.style.marginLeft = `${Math.max(0, Math.floor((roomWidth - width * scale) / 2))}px`;
    }
  },
};
