// The errors a run can end with. Each carries the message the error box shows.
#pragma once

#include <stdexcept>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
