// TApplication in the browser: the page's file name, and a message loop that the browser runs.
#include "platform/widgets/application.h"

#include "platform/widgets/web/native.h"

#include <emscripten.h>

void TApplication::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

TApplication::TNative* TApplication::CreateNative(int& argc, char** argv) {
    // The page's script names the program after the page (program_worker.js); the number
    // settings come from the page as its first event.
    const std::string_view path = argc > 0 ? argv[0] : "";
    return new TNative{std::string(path.substr(path.find_last_of('/') + 1))};
}

std::string TApplication::ExecutableFileName() const {
    return native_->FileName;
}

void TApplication::Initialize() {}

int TApplication::Run() {
    emscripten::val update = PageUpdate("show", MainForm()->Native().Handle);
    update.set("title", Title());
    SendToPage(update);
    PostToPage();
    // The browser owns the loop: hand control back to it and keep the program, and everything
    // main() holds, alive. The page's events come in through page_link.cpp from now on, and
    // closing the page ends the program.
    emscripten_exit_with_live_runtime();
}
