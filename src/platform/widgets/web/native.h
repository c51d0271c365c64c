// The browser backend's part of each window class. The program runs in a worker, away from the
// page's main thread; each window and control is an element of the page (page/script/),
// named by a handle (page_link.h). What the program reads back, an edit's text or a label's
// caption, is kept on this side, and the page tells of every change the user makes. The
// program's code never includes this header.
//
// Implemented features:
//  - all that backend.h asks of a backend, in Chromium and any browser with WebAssembly, workers
//    and the <dialog> element; on threads where the page is cross-origin isolated;
//  - the window's caption bar on the page, the application title on the browser's tab;
//  - the decimal separator of the browser's language, read again on its languagechange event;
//  - results the user can select and copy; the page's own scroll bars where the window does not
//    fit; the picture crisp at any whole device pixel ratio.
// Missing features:
//  - no title-bar buttons, no moving or sizing of the window: the page is the window's screen;
//  - Run() never returns: the browser owns the loop, and closing the page ends the program.
#pragma once

#include "platform/widgets/backend.h"
#include "platform/widgets/web/page_link.h"

#include <string>

struct TApplication::TNative {
    std::string FileName; // of the page, or of the program where the page's address names none
};

struct TForm::TNative {
    TNative();
    ~TNative(); // the window leaves the page
    TNative(const TNative&) = delete;
    TNative& operator=(const TNative&) = delete;

    TPageHandle Handle;
};

struct TControl::TNative {
    explicit TNative(std::string_view text);
    ~TNative(); // the element leaves the page, and its events go unheard
    TNative(const TNative&) = delete;
    TNative& operator=(const TNative&) = delete;

    TPageHandle Handle;
    std::string Text; // an edit's text or a label's caption, as the page shows it; UTF-8
};
