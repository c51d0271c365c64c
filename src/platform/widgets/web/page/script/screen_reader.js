// What screen readers are told beyond the elements' own roles: the descriptions the program
// sets, and the names the labels give: an edit box is named by its caption, and a label named by
// another, a result by its caption, is a status named by both texts.
'use strict';

const screenReader = {
  describe(element, description) {
    if (description) {
      element.setAttribute('aria-description', description);
    } else {
      element.removeAttribute('aria-description');
    }
  },

  name(caption, named) {
    if (named.classList.contains('label')) {
      // A result reads "S 31400.2", not "S" nor "31400.2" alone.
      named.setAttribute('role', 'status');
      named.setAttribute('aria-labelledby', `${caption.id} ${named.id}`);
    } else {
      named.setAttribute('aria-labelledby', caption.id);
    }
  },
};
