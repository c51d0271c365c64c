// TApplication: the part every backend shares: the title, the forms, and the error box for an
// error that ended a click.
#include "platform/widgets/application.h"

#include "platform/widgets/application_title.h"
#include "platform/widgets/click_dispatch.h"
#include "platform/widgets/error_box.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : native_(CreateNative(argc, argv))
    , title_(ApplicationTitle(ExecutableFileName())) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear(); // while the toolkit is still there to take the windows down
    Application = nullptr;
}

void TApplication::ShowException(const std::exception& error) {
    ShowErrorBox(title_, ErrorBoxText(ErrorMessage(error)), MainForm());
}
