// The form description of the main window: every value of its layout in one table.
#pragma once

#include "platform/widgets/form_description.h"

extern const TFormDescription Form1Description;
