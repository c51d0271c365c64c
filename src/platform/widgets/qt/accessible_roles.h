// The roles screen readers are told for our own kinds of widget. Qt takes any plain widget for
// a mere client area, which reaches the desktop's accessibility stack as a filler: a form is a
// window, and the picture is a graphic.
#pragma once

// Registers them with Qt's accessibility; called once, before the first form is built.
void InstallAccessibleRoles();
