// The form's user in a headless browser. The test program runs as the page's program, in its
// worker, and hands each of the user's steps to the test's driver (form_test.mjs), which plays it
// on the page as a user would: the mouse on the button, the error box read and closed with its
// OK button, the picture taken from a screenshot. The program waits for the driver's answer with
// Asyncify's sleep, which gives the worker back to the browser meanwhile, so that the page's
// events, the click among them, reach the program as they do in the real page.
#include "tests/support/form_user.h"

#include "platform/widgets/web/native.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

using emscripten::val;

namespace {

std::optional<val>& Answer() {
    static std::optional<val> answer;
    return answer;
}

// The handle the driver answers on.
TPageHandle Driver() {
    static const TPageHandle handle = [] {
        const TPageHandle driver = NewPageHandle();
        ListenToPage(driver, [](const val& event) { Answer() = event; });
        return driver;
    }();
    return handle;
}

// Asks the driver to play `step` on the control named `name`, once the page has shown all that
// the program sent it, and waits for its answer.
val Ask(const char* step, const std::string& name) {
    const TPageHandle driver = Driver();
    PostToPage();
    val request = val::object();
    request.set("step", step);
    request.set("name", name);
    request.set("handle", driver);
    val message = val::object();
    message.set("updates", val::array());
    message.set("answer", val::null());
    message.set("test", request);
    Answer().reset();
    val::global("postMessage")(message);
    while (!Answer())
        emscripten_sleep(1);
    return *Answer();
}

} // namespace

namespace FormUser {

void Open(TForm& form) {
    val show = PageUpdate("show", form.Native().Handle);
    show.set("title", Application->Title());
    SendToPage(show);
    Ask("open", "");
}

std::vector<TErrorBoxSeen> Press(TButton& button) {
    const val boxes = Ask("press", button.Name())["boxes"];
    std::vector<TErrorBoxSeen> seen;
    for (int i = 0; i < boxes["length"].as<int>(); ++i) {
        const val box = boxes[i];
        seen.push_back({.Caption = box["caption"].as<std::string>(),
                        .Text = box["text"].as<std::string>(),
                        .StopIcon = box["stopIcon"].as<bool>(),
                        .Buttons = box["buttons"].as<int>()});
    }
    return seen;
}

std::vector<std::uint32_t> Shown(const TImage& image) {
    return emscripten::vecFromJSArray<std::uint32_t>(Ask("shown", image.Name())["pixels"]);
}

} // namespace FormUser
