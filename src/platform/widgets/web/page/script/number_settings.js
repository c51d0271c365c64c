// The number settings the page tells the program: the decimal separator of the browser's
// language, at start-up and again whenever the language changes.
'use strict';

const numberSettings = {
  decimalSeparator() {
    try {
      const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      return parts.find((part) => part.type === 'decimal')?.value ?? '.';
    } catch {
      return '.';
    }
  },

  // Hands the settings to `tell` now and on every change of the browser's language.
  follow(tell) {
    const tellSettings = () =>
      tell({ type: 'numberSettings', decimalSeparator: numberSettings.decimalSeparator() });
    tellSettings();
    window.addEventListener('languagechange', tellSettings);
  },
};
