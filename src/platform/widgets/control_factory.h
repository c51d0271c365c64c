// The making of a control from its description: the one place that knows every kind of control,
// so that the form above it needs none of their headers and none of them needs the form's.
#pragma once

#include "platform/widgets/control.h"

#include <memory>

class TErrorSink;

// The control of the kind the description names, on `owner`'s window; the errors the user's
// actions on it end with go to `errors`.
std::unique_ptr<TControl> CreateControl(TForm& owner, TErrorSink& errors,
                                        const TControlDescription& description);
