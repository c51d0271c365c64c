// The Win32 backend's helpers under Wine: UTF-8 and UTF-16 at the API's edge, and the fonts'
// stand-in for a face that cannot draw the form's Cyrillic.
#include "platform/widgets/win32/font_choice.h"
#include "platform/widgets/win32/wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TConversion {
    std::string Utf8;
    std::wstring Wide;
};

} // namespace

TEST(WideText, ConvertsBothWays) {
    const TConversion cases[] = {
        {"", L""},
        {"Form1", L"Form1"},
        {"\xd0\x9f\xd1\x83\xd1\x81\xd0\xba", L"\u041f\u0443\u0441\u043a"}, // the start button's
        {"3,14159", L"3,14159"},
        {"\xf0\x9f\x99\x82", L"\U0001F642"}, // beyond the 16-bit plane: a surrogate pair
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const TConversion& c : cases) {
        EXPECT_EQ(ToWide(c.Utf8), c.Wide) << c.Utf8;
        EXPECT_EQ(ToUtf8(c.Wide), c.Utf8) << c.Utf8;
    }
    // What cannot be converted becomes the replacement character.
    EXPECT_EQ(ToWide("a\xff"), L"a\ufffd");
    EXPECT_EQ(ToUtf8(std::wstring(L"a\xd800")), "a\xef\xbf\xbd");
}

TEST(FontChoice, AFaceWithoutTheTextsGlyphsGivesWayToOneWithThem) {
    // The bitmap face of the designed name, in its Western set, which has no Cyrillic.
    ASSERT_GT(AddFontResourceExW(L"Z:\\usr\\share\\wine\\fonts\\sserife.fon", FR_PRIVATE, nullptr),
              0);
    const std::wstring start = L"\u041f\u0443\u0441\u043a";
    const TFontRequest designed{.Face = L"MS Sans Serif", .Height = 24};

    const TFontHandle latin = CreateFontFor(designed, 96, L"Form1 r N S Pi");
    EXPECT_EQ(FaceName(latin.Get()), L"MS Sans Serif");
    EXPECT_FALSE(HasGlyphs(latin.Get(), start));

    const TFontHandle cyrillic = CreateFontFor(designed, 96, L"r N " + start);
    EXPECT_NE(FaceName(cyrillic.Get()), L"MS Sans Serif");
    EXPECT_TRUE(HasGlyphs(cyrillic.Get(), start));

    // The height is the character height, scaled to the density.
    LOGFONTW font{};
    GetObjectW(CreateFontFor(designed, 192, start).Get(), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -48);
}
