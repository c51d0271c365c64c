// The one place where a click's error is caught. An error must not unwind through the toolkit's
// message loop: it is handed on, and the loop goes on with whatever the handler had done.
#pragma once

#include <exception>
#include <functional>
#include <string>

// Runs `handler`, if there is one; an error it ends with goes to `report`.
void DispatchClick(const std::function<void()>& handler,
                   const std::function<void(const std::exception&)>& report);

// What the error box says of an error: a run error's whole message, which may hold a NUL, or
// what() of any other.
std::string ErrorMessage(const std::exception& error);
