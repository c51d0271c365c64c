// The errors a run can end with. Each carries the message the error box shows.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

class Exception : public std::runtime_error {
public:
    explicit Exception(std::string message)
        : std::runtime_error(message)
        , message_(std::move(message)) {}

    // The whole message. what() ends at the first NUL, and a message quotes what the user
    // typed, which may hold one.
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a valid integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An invalid floating-point operation, such as 0 / 0.
class EInvalidOp : public Exception {
public:
    using Exception::Exception;
};
