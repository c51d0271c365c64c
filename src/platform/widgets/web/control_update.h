// The update that puts a control on the page: its kind and everything its description says.
#pragma once

#include "platform/widgets/form_description.h"
#include "platform/widgets/web/page_link.h"

#include <emscripten/val.h>

class TControl;
class TForm;

// The font as the page's style sheet takes it.
emscripten::val FontOf(const TFontDescription& font);

// Sends the update that makes `control` on its form's page, of the kind its description names.
void SendNewControl(const TControl& control, const TControlDescription& description);
