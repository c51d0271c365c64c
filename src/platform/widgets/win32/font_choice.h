// The fonts of a form: the face its description asks for, at a character height scaled to the
// window's density, or a stand-in where that face cannot draw the form's texts. A bitmap face of
// the old kind has no Cyrillic, and would draw the start button's caption as boxes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A font handle and its owner, which deletes it.
class TFontHandle {
public:
    explicit TFontHandle(HFONT font = nullptr)
        : font_(font) {}
    TFontHandle(TFontHandle&& other) noexcept
        : font_(other.font_) {
        other.font_ = nullptr;
    }
    TFontHandle& operator=(TFontHandle&& other) noexcept;
    ~TFontHandle();

    HFONT Get() const { return font_; }

private:
    HFONT font_;
};

struct TFontRequest {
    std::wstring Face;
    int Height; // character height in pixels at 96 dpi, internal leading excluded
    bool Bold = false;
};

// The requested face where it has a glyph for every character of `texts`, otherwise the first
// of the stand-ins that does; the requested one where none does.
TFontHandle CreateFontFor(const TFontRequest& request, int dpi, std::wstring_view texts);

// Whether the font has a glyph for every character of the text.
bool HasGlyphs(HFONT font, std::wstring_view text);

// The face the system gave for the font, which may not be the one asked for.
std::wstring FaceName(HFONT font);
