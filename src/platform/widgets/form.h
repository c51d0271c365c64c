// TForm: a top-level window built from its form description. It owns the controls the
// description lists, and hands the errors that clicks on them end with to the application that
// owns it.
#pragma once

#include "platform/widgets/control.h"
#include "platform/widgets/error_sink.h"
#include "platform/widgets/form_description.h"

#include <memory>
#include <string_view>
#include <vector>

class TForm : public TErrorSink {
public:
    // Defined by the window backend, in its native.h; backend.h lists all it defines.
    struct TNative;
    struct TNativeDeleter {
        void operator()(TNative* native) const;
    };

    // Makes the window, then the controls in the order the description lists them, then lets
    // the backend arrange them (Tab chain, focus controls, the first focus). `owner` is the
    // application that owns the form, seen as where the form's errors go.
    TForm(TErrorSink& owner, const TFormDescription& description);
    // The controls go first, then the window.
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Hands an error that a control's action ended with to the application, which shows it.
    void ShowException(const std::exception& error) override;

    // In the order the description lists them.
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }

    TNative& Native() const { return *native_; }

protected:
    // The control the description names, of the class the caller declares for it.
    template <class TControlClass>
    TControlClass* Control(std::string_view name) const {
        auto* control = dynamic_cast<TControlClass*>(&FindControl(name));
        if (!control)
            NoSuchControl(name);
        return control;
    }

private:
    // Defined by the window backend: the window, and the arrangement of the controls once they
    // exist.
    TNative* CreateNative(const TFormDescription& description);
    void Arrange(const TFormDescription& description);

    TControl& FindControl(std::string_view name) const;
    [[noreturn]] void NoSuchControl(std::string_view name) const;

    TErrorSink& owner_;
    std::unique_ptr<TNative, TNativeDeleter> native_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
