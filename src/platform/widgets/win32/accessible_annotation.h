// What Windows screen readers are told of a child window beyond what they read themselves (its
// text, and an edit box's name from the label in front of it): a name, a description and a role
// set on the window through the system's dynamic annotation, without an accessibility interface
// of our own. A changed description is announced, so that a reader speaks it.
#pragma once

#include <windows.h>

#include <string_view>

// Empty texts leave the name or description to the system.
void AnnotateName(HWND window, std::string_view name);
void AnnotateDescription(HWND window, std::string_view description);
// The picture is a graphic, where the system would take any window of ours for a mere client.
void AnnotateAsGraphic(HWND window);
// Takes the annotations off, before the window goes.
void ClearAnnotations(HWND window);
