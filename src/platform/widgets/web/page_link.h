// The link between the program, which runs in a worker away from the page's main thread, and the
// page that shows its windows. The program sends the page updates: a window or control to make,
// a text, a picture, the error box. They are gathered and posted as one message when the event
// that caused them has been handled, so that the page shows them all at once, as a window
// repaints only when its handler has returned. The page sends events (a click, an edit's new
// text, new number settings), which are handed to whoever listens on the element they name.
#pragma once

#include <emscripten/val.h>

#include <functional>

// Names one window or control on the page.
using TPageHandle = int;

TPageHandle NewPageHandle();

// Queues an update for the page.
void SendToPage(const emscripten::val& update);

// Makes an update of the kind `op` about the element `handle`, for the caller to fill in.
emscripten::val PageUpdate(const char* op, TPageHandle handle);

// Runs `paint` once, just before the next batch is posted, however often it is asked for until
// then; it sends the element's new look.
void PaintBeforePosting(TPageHandle handle, std::function<void()> paint);

// The events that the page sends about an element, until the element goes.
void ListenToPage(TPageHandle handle, std::function<void(const emscripten::val&)> listener);
void StopListening(TPageHandle handle);

// Posts the updates gathered so far, with the painting they asked for, to the page.
void PostToPage();
