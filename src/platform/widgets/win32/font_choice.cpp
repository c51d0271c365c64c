// Choosing a face that can draw the texts, and making the font.
#include "platform/widgets/win32/font_choice.h"

#include <utility>
#include <vector>

namespace {

// Sans-serif faces with Cyrillic, of the same kind as the designed one: the system's own user
// interface faces first, then the metric-compatible free face that other systems carry.
constexpr const wchar_t* kStandIns[] = {L"Tahoma", L"Segoe UI", L"Arial", L"Liberation Sans",
                                        L"DejaVu Sans"};

HFONT MakeFont(const std::wstring& face, int height, bool bold) {
    LOGFONTW font{};
    font.lfHeight = -height; // negative: the character height, without the internal leading
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

} // namespace

TFontHandle& TFontHandle::operator=(TFontHandle&& other) noexcept {
    std::swap(font_, other.font_);
    return *this;
}

TFontHandle::~TFontHandle() {
    if (font_)
        DeleteObject(font_);
}

bool HasGlyphs(HFONT font, std::wstring_view text) {
    if (text.empty())
        return true;
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    std::vector<WORD> glyphs(text.size());
    const DWORD found = GetGlyphIndicesW(screen, text.data(), static_cast<int>(text.size()),
                                         glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    if (found == GDI_ERROR)
        return false;
    for (WORD glyph : glyphs)
        if (glyph == 0xffff)
            return false;
    return true;
}

std::wstring FaceName(HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return face;
}

TFontHandle CreateFontFor(const TFontRequest& request, int dpi, std::wstring_view texts) {
    const int height = MulDiv(request.Height, dpi, 96);
    TFontHandle font(MakeFont(request.Face, height, request.Bold));
    if (HasGlyphs(font.Get(), texts))
        return font;
    for (const wchar_t* standIn : kStandIns) {
        TFontHandle candidate(MakeFont(standIn, height, request.Bold));
        if (HasGlyphs(candidate.Get(), texts))
            return candidate;
    }
    return font;
}
