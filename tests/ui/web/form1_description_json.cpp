// Prints the main window's form description as JSON, for the page's tests to hold the page's
// layout against: the one table the program itself is built from, not a copy of it.
#include "ui/form1_description.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string FontJson(const TFontDescription& font) {
    return "{\"name\": " + Quoted(font.Name) + ", \"height\": " + std::to_string(font.Height) +
           ", \"bold\": " + (font.Bold ? "true" : "false") + "}";
}

} // namespace

int main() {
    const TFormDescription& form = Form1Description;
    std::printf("{\"name\": %s, \"caption\": %s, \"clientWidth\": %d, \"clientHeight\": %d,\n",
                Quoted(form.Name).c_str(), Quoted(form.Caption).c_str(), form.ClientWidth,
                form.ClientHeight);
    std::printf(" \"font\": %s,\n \"controls\": [\n", FontJson(form.Font).c_str());
    for (std::size_t i = 0; i < form.Controls.size(); ++i) {
        const TControlDescription& c = form.Controls[i];
        const TFontDescription& font = c.Font.Name.empty() ? form.Font : c.Font;
        std::printf("  {\"name\": %s, \"kind\": \"%s\", \"left\": %d, \"top\": %d, \"width\": %d, "
                    "\"height\": %d, \"text\": %s, \"font\": %s, \"centred\": %s, "
                    "\"tabOrder\": %d, \"focusControl\": %s, \"selectable\": %s, "
                    "\"accessibleName\": %s, \"accessibleDescription\": %s}%s\n",
                    Quoted(c.Name).c_str(), std::string(NameOf(c.Kind)).c_str(), c.Left, c.Top,
                    c.Width, c.Height, Quoted(c.Text).c_str(), FontJson(font).c_str(),
                    c.Alignment == TAlignment::Centre ? "true" : "false", c.TabOrder,
                    Quoted(c.FocusControl).c_str(), c.Selectable ? "true" : "false",
                    Quoted(c.AccessibleName).c_str(), Quoted(c.AccessibleDescription).c_str(),
                    i + 1 < form.Controls.size() ? "," : "");
    }
    std::printf(" ]}\n");
}
