// TControl: what every control on a form has: the form that owns it, its name, and its part in
// the window backend (the native widget or window), which only the backend can see into.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class TForm;
struct TControlDescription;

class TControl {
public:
    // Defined by the window backend, in its native.h; backend.h lists all it defines.
    struct TNative;
    struct TNativeDeleter {
        void operator()(TNative* native) const;
    };

    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TForm& Owner() const { return owner_; }
    const std::string& Name() const { return name_; }

    // What a screen reader says of the control besides its name; UTF-8. Defined by the window
    // backend.
    void SetAccessibleDescription(std::string_view description);

    TNative& Native() const { return *native_; }

protected:
    TControl(TForm& owner, const TControlDescription& description);

    // Each kind's constructor hands over the native part it made, once.
    void SetNative(TNative* native) { native_.reset(native); }

private:
    TForm& owner_;
    std::string name_;
    std::unique_ptr<TNative, TNativeDeleter> native_;
};
