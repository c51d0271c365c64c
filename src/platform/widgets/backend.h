// The window backend's contract: everything a backend under src/platform/widgets/<name>/ defines
// for the toolkit-free window classes, in one list, and the headers that declare it. A backend's
// native.h includes this header; nothing above the backends does.
//
// A backend is a folder named as MCPI_WINDOW_BACKEND names it. Its CMakeLists.txt
//  - finds its toolkit for the whole build, adds its sources to mcpi_widgets and links the
//    toolkit PRIVATE, so that no header above the folder sees the toolkit;
//  - defines mcpi_add_program(<target> <sources>...), which makes the program's executable
//    (or page) from main and the libraries, with whatever the platform needs beside them;
//  - names in the global property MCPI_BACKEND_FOLDERS the project's folders that build only
//    beside it, if any.
// Its test support, tests/support/<name>/form_user.{cpp,cmake}, plays the form's user for the
// test of the main window's behaviour that every backend runs (tests/support/form_user.h).
//
// Required of every backend (the members marked "defined by the window backend" in the headers
// below point here):
//  - TApplication
//    - struct TNative (the toolkit's application object and what it keeps) and
//      TNativeDeleter::operator().
//    - CreateNative(argc, argv): starts the toolkit and hands the user's decimal separator to
//      SetDecimalSeparator; and hands it again whenever the system announces a change.
//    - ExecutableFileName(): the executable's (or page's) file name without its folder, UTF-8.
//    - Initialize(): readies the toolkit for the forms (fonts, screen readers, the icon).
//    - Run(): shows the main form and processes messages until it is closed, then returns the
//      exit status. Where the host owns the loop (a browser) it hands control to the host and
//      need not return: main does nothing after it.
//  - TForm
//    - struct TNative (the window) and TNativeDeleter::operator().
//    - CreateNative(description): the window with the description's caption, place, outer and
//      client size, title-bar buttons, background colour and font; not yet shown.
//    - Arrange(description): once the controls exist, the Tab chain of TabChain(description),
//      each label's focus control, and the focus on the first control in that chain.
//  - TControl
//    - struct TNative (the control's widget or window) and TNativeDeleter::operator().
//    - SetAccessibleDescription(text): what a screen reader says of the control besides its
//      name, told to the screen reader on every call, an unchanged text too.
//  - Each kind's constructor (TEdit, TLabel, TButton, TImage): makes the native part on the
//    owner's window at the description's place and size, with its text and font (the form's
//    where it names none), its accessible name and description, and hands it over with
//    SetNative() once. TButton's also keeps its error sink.
//  - TButton: calls Click() for each click of the user's: the mouse, or Space or Enter while the
//    button has the focus.
//  - TEdit: Text() and SetText(), UTF-8.
//  - TLabel: Caption() and SetCaption(), UTF-8, plain text never markup; the label takes the
//    width of its text from its left edge.
//  - TImage: Invalidate(): marks the control for repainting from Picture(), its canvas's
//    200 x 200 pixels unscaled at the top-left, each a square of whole device pixels. The paint
//    comes once the click has returned to the loop, never inside it.
//  - ShowErrorBox(caption, text, owner), under the error box's contract:
//    - the box shows `text` as it stands, the stop icon, `caption`, and one OK button, which has
//      the focus; Enter, Space and Escape close it;
//    - the form takes no input while it is open: no click, no key reaches a control under it;
//    - it may return before the user closes the box, as it must in a browser, which cannot
//      block: the run that failed has ended by the time the box shows, and nothing that follows
//      the call depends on the box being closed.
//
// A click's handler runs to its end on the thread that made the form, before the next message:
// the form takes no input while a run goes, and both results appear together.
//
// What each backend does beyond this, and what it leaves out: docs/window.md.
#pragma once

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/control.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/error_box.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
