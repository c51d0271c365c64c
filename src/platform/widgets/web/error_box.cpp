// The error box as the page's modal dialog. The page cannot be waited for, so the box is shown
// once the click that raised the error has ended; the page keeps everything under it from input
// until it is closed.
#include "platform/widgets/error_box.h"

#include "platform/widgets/web/native.h"

#include <string>

void ShowErrorBox(std::string_view caption, std::string_view text, TForm* owner) {
    emscripten::val update = PageUpdate("errorBox", owner ? owner->Native().Handle : 0);
    update.set("caption", std::string(caption));
    update.set("text", std::string(text));
    SendToPage(update);
}
