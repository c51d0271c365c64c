// The description's values in the page's terms.
#include "platform/widgets/web/control_update.h"

#include "platform/widgets/web/native.h"

#include <string>

using emscripten::val;

namespace {

const char* AlignmentOf(TAlignment alignment) {
    return alignment == TAlignment::Centre ? "centre" : "left";
}

val Text(std::string_view text) {
    return val(std::string(text));
}

} // namespace

val FontOf(const TFontDescription& font) {
    val result = val::object();
    result.set("name", Text(font.Name));
    result.set("height", font.Height);
    result.set("bold", font.Bold);
    return result;
}

void SendNewControl(const TControl& control, const TControlDescription& description) {
    val update = PageUpdate("control", control.Native().Handle);
    update.set("form", control.Owner().Native().Handle);
    update.set("kind", Text(NameOf(description.Kind)));
    update.set("name", Text(description.Name));
    update.set("left", description.Left);
    update.set("top", description.Top);
    update.set("width", description.Width);
    update.set("height", description.Height);
    update.set("text", Text(description.Text));
    // Without a name of its own the control keeps the form's font.
    if (!description.Font.Name.empty())
        update.set("font", FontOf(description.Font));
    update.set("alignment", AlignmentOf(description.Alignment));
    update.set("selectable", description.Selectable);
    update.set("accessibleName", Text(description.AccessibleName));
    update.set("accessibleDescription", Text(description.AccessibleDescription));
    SendToPage(update);
}
