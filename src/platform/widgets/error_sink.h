// TErrorSink: where an error that ended a user's action goes to be shown. A control hands its
// errors to its form through it, and a form to the application that owns it, so that neither
// needs the header of the class above it.
#pragma once

#include <exception>

class TErrorSink {
public:
    virtual void ShowException(const std::exception& error) = 0;

protected:
    // Not deleted through the interface: a form or an application is deleted as what it is.
    ~TErrorSink() = default;
};
