// TControl: the part every backend shares.
#include "platform/widgets/control.h"

#include "platform/widgets/form_description.h"

TControl::TControl(TForm& owner, const TControlDescription& description)
    : owner_(owner)
    , name_(description.Name) {}

TControl::~TControl() = default;
