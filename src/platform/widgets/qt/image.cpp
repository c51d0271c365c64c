// TImage over a widget that blits the canvas's own pixels in paintEvent (TPictureWidget).
#include "platform/widgets/image.h"

#include "platform/widgets/qt/description_mapping.h"
#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/picture_widget.h"

TImage::TImage(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    auto* picture = new TPictureWidget(NativeWindow(owner), *this);
    ApplyDescription(*picture, description);
    SetNative(new TNative{picture});
}

void TImage::Invalidate() {
    // update() only marks the widget; the paint comes when the event loop runs again.
    NativeWidget(*this)->update();
}
