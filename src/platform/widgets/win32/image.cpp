// TImage over the picture window, which shows the canvas once there is one.
#include "platform/widgets/image.h"

#include "platform/widgets/form_description.h"
#include "platform/widgets/win32/native.h"

TImage::TImage(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    SetNative(
        new TNative(std::in_place_type<TPictureWindow>, owner.Native().Window.Handle(), *this));
    owner.Native().Add(Native(), description);
}

void TImage::Invalidate() {
    std::get<TPictureWindow>(Native().Window).Invalidate();
}
