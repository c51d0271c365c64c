// TImage as a canvas on the page, which gets the bitmap's pixels once the event that changed
// them has been handled.
#include "platform/widgets/image.h"

#include "platform/widgets/web/control_update.h"
#include "platform/widgets/web/native.h"

#include <cstdint>
#include <vector>

using emscripten::val;

namespace {

// The canvas's colours, 0xAARRGGBB, as the bytes R, G, B, A of the page's image data.
val ImageBytes(const TCanvas& canvas) {
    const auto bits = canvas.Bits();
    std::vector<std::uint8_t> bytes(bits.size() * 4);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const TColor colour = bits[i];
        bytes[4 * i] = static_cast<std::uint8_t>(colour >> 16);
        bytes[4 * i + 1] = static_cast<std::uint8_t>(colour >> 8);
        bytes[4 * i + 2] = static_cast<std::uint8_t>(colour);
        bytes[4 * i + 3] = static_cast<std::uint8_t>(colour >> 24);
    }
    // A copy of its own, which outlives this vector.
    return val::global("Uint8ClampedArray")
        .new_(val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
}

} // namespace

TImage::TImage(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    SetNative(new TNative(description.Text));
    SendNewControl(*this, description);
}

void TImage::Invalidate() {
    // Every changed pixel of a run asks; the picture goes to the page once, after the run.
    PaintBeforePosting(Native().Handle, [this] {
        val update = PageUpdate("picture", Native().Handle);
        update.set("width", TCanvas::Width);
        update.set("height", TCanvas::Height);
        update.set("pixels", ImageBytes(*Picture()));
        SendToPage(update);
    });
}
