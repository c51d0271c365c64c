// TApplication: the application object. It starts the window toolkit and reads the user's number
// settings, owns the forms, runs the message loop until the main form is closed, and shows the
// errors that clicks end with.
#pragma once

#include "platform/widgets/error_sink.h"
#include "platform/widgets/form.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class TApplication : public TErrorSink {
public:
    // Defined by the window backend, in its native.h; backend.h lists all it defines.
    struct TNative;
    struct TNativeDeleter {
        void operator()(TNative* native) const;
    };

    // argc must outlive the application, as some toolkits require.
    TApplication(int& argc, char** argv);
    // The forms go first, then the toolkit.
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Readies the toolkit for the forms: fonts, what screen readers are told, the icon.
    void Initialize();

    // Creates a form owned by this application; the first form created is the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference) {
        auto form = std::make_unique<TFormClass>(*this);
        reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Shows the main form and processes messages until it is closed; returns the exit status.
    // Where the host owns the loop, as a browser does, it need not return. Defined by the
    // window backend, as Initialize() is.
    int Run();

    // The executable's file name up to its first full stop, later letters in lower case.
    const std::string& Title() const { return title_; }

    // The first form created, or none before that.
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Shows the error box for an error that ended a click.
    void ShowException(const std::exception& error) override;

    TNative& Native() const { return *native_; }

private:
    // Defined by the window backend: starts the toolkit and reads the number settings; then
    // tells the executable's file name (UTF-8, without its folder).
    TNative* CreateNative(int& argc, char** argv);
    std::string ExecutableFileName() const;

    std::unique_ptr<TNative, TNativeDeleter> native_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object, while it exists.
extern TApplication* Application;
