// The error box: the message of an error that ended a click, in a modal box with the stop icon
// and one OK button.
#pragma once

#include <QString>

class QWidget;

// The message as the box shows it: with a full stop added when its last character has a code
// above that of the full stop.
QString ErrorBoxText(const QString& message);

// Shows the box over owner and returns once the user has closed it.
void ShowErrorBox(const QString& caption, const QString& message, QWidget* owner);
