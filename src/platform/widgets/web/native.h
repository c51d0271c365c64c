// The browser backend's part of each window class. The program runs in a worker; each window
// and control is an element of the page, named by a handle (page_link.h). What the program reads
// back, an edit's text or a label's caption, is kept on this side, and the page tells of every
// change the user makes. The program's code never includes this header.
#pragma once

#include "platform/widgets/application.h"
#include "platform/widgets/control.h"
#include "platform/widgets/form.h"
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
