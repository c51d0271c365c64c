// TFontCache: the fonts of a form at one density, each made once for the face, height and weight
// that its controls ask for, and shared by them; a request of no height is for the window's font.
// Each font has the glyphs of the form's texts, or is a stand-in that does (font_choice.h).
#pragma once

#include "platform/widgets/win32/font_choice.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>

class TFontCache {
public:
    TFontCache(TFontRequest windowFont, std::wstring texts, int dpi)
        : windowFont_(std::move(windowFont))
        , texts_(std::move(texts))
        , dpi_(dpi) {}

    // The font of the request, made the first time it is asked for; it lives as long as the
    // cache does.
    HFONT For(const TFontRequest& request);
    // The window's font, as WM_GETFONT gives it.
    HFONT WindowFont() { return For(windowFont_); }

    // A cache of the same requests at another density, which has made none of its fonts yet.
    TFontCache At(int dpi) const { return {windowFont_, texts_, dpi}; }

private:
    TFontRequest windowFont_;
    std::wstring texts_; // every text the form shows at first
    int dpi_;
    std::map<std::tuple<std::wstring, int, bool>, TFontHandle> fonts_;
};
