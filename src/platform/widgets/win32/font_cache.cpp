// TFontCache: a font made at the first request for it.
#include "platform/widgets/win32/font_cache.h"

HFONT TFontCache::For(const TFontRequest& request) {
    const TFontRequest& font = request.Height ? request : windowFont_;
    auto [place, added] = fonts_.try_emplace({font.Face, font.Height, font.Bold});
    if (added)
        place->second = CreateFontFor(font, dpi_, texts_);
    return place->second.Get();
}
