// Making a control of each kind from its description.
#include "platform/widgets/control_factory.h"

#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form_description.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

#include <cstdlib>

std::unique_ptr<TControl> CreateControl(TForm& owner, TErrorSink& errors,
                                        const TControlDescription& description) {
    switch (description.Kind) {
    case TControlKind::Label:
        return std::make_unique<TLabel>(owner, description);
    case TControlKind::Edit:
        return std::make_unique<TEdit>(owner, description);
    case TControlKind::Button:
        return std::make_unique<TButton>(owner, errors, description);
    case TControlKind::Image:
        return std::make_unique<TImage>(owner, description);
    }
    std::abort(); // every kind is handled above
}
