// The main window's form description, which every window backend builds from: the window's
// place, sizes, border icons, background and font; each control's kind, place, size, text, font,
// alignment and Tab order, in the order listed; the labels' focus controls; and the Tab chain.
#include "ui/form1_description.h"

#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

TEST(Form1DescriptionTest, Window) {
    const TFormDescription& form = Form1Description;
    EXPECT_EQ(form.Name, "Form1");
    EXPECT_EQ(form.Caption, "Form1");
    EXPECT_EQ(form.Left, 192);
    EXPECT_EQ(form.Top, 114);
    EXPECT_EQ(form.OuterWidth, 783);
    EXPECT_EQ(form.OuterHeight, 540);
    // What a sizeable frame of 8 pixels a side and a title bar of 23 leave.
    EXPECT_EQ(form.ClientWidth, 767);
    EXPECT_EQ(form.ClientHeight, 501);
    EXPECT_TRUE(form.BorderIcons.SystemMenu && form.BorderIcons.Minimize &&
                form.BorderIcons.Maximize);
    EXPECT_EQ(form.Color, TSystemColor::ButtonFace);
    EXPECT_EQ(form.Font.Name, "MS Sans Serif");
    EXPECT_EQ(form.Font.Height, 11);
    EXPECT_FALSE(form.Font.Bold);
}

TEST(Form1DescriptionTest, Controls) {
    struct TExpected {
        std::string_view Name;
        TControlKind Kind;
        int Left, Top, Width, Height;
        std::string_view Text;
        bool Bold;
        TAlignment Alignment;
        int TabOrder;
        std::string_view FocusControl;
    };
    using enum TControlKind;
    constexpr auto L = TAlignment::Left;
    constexpr auto C = TAlignment::Centre;
    // clang-format off
    const TExpected expected[] = {
        {"Label4", Label, 480, 40, 10, 29, "r", true, C, -1, "Edit1"},
        {"Edit1", Edit, 544, 40, 97, 37, "", false, L, 0, ""},
        {"Label5", Label, 480, 80, 20, 29, "N", true, L, -1, "Edit2"},
        {"Edit2", Edit, 544, 80, 97, 37, "", false, L, 1, ""},
        {"Label3", Label, 480, 120, 18, 29, "S", true, C, -1, "Label1"},
        {"Label1", Label, 552, 128, 73, 29, "", false, C, -1, ""},
        {"Label6", Label, 480, 168, 25, 29, "Pi", true, L, -1, "Label2"},
        {"Label2", Label, 544, 176, 89, 29, "", false, L, -1, ""},
        {"Image1", Image, 24, 32, 200, 200, "", false, L, -1, ""},
        {"Button1", Button, 216, 376, 153, 41, "Пуск", false, L, 2, ""},
    };
    // clang-format on
    ASSERT_EQ(Form1Description.Controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TControlDescription& control = Form1Description.Controls[i];
        const TExpected& want = expected[i];
        SCOPED_TRACE(want.Name);
        EXPECT_EQ(control.Name, want.Name);
        EXPECT_EQ(control.Kind, want.Kind);
        EXPECT_EQ(control.Left, want.Left);
        EXPECT_EQ(control.Top, want.Top);
        EXPECT_EQ(control.Width, want.Width);
        EXPECT_EQ(control.Height, want.Height);
        EXPECT_EQ(control.Text, want.Text);
        EXPECT_EQ(control.Alignment, want.Alignment);
        EXPECT_EQ(control.TabOrder, want.TabOrder);
        EXPECT_EQ(control.FocusControl, want.FocusControl);
        if (control.Kind != Image) {
            EXPECT_EQ(control.Font.Name, "MS Sans Serif");
            EXPECT_EQ(control.Font.Height, 24);
            EXPECT_EQ(control.Font.Bold, want.Bold);
        }
        // Only the results take a selection, to copy from.
        EXPECT_EQ(control.Selectable, want.Name == "Label1" || want.Name == "Label2");
    }
}

TEST(Form1DescriptionTest, PictureIsTheCanvasSize) {
    const auto image =
        std::find_if(Form1Description.Controls.begin(), Form1Description.Controls.end(),
                     [](const TControlDescription& c) { return c.Name == "Image1"; });
    ASSERT_NE(image, Form1Description.Controls.end());
    EXPECT_EQ(image->Width, TCanvas::Width);
    EXPECT_EQ(image->Height, TCanvas::Height);
}

TEST(Form1DescriptionTest, TabChainIsEdit1Edit2Button1) {
    std::vector<std::string_view> chain;
    for (const std::size_t i : TabChain(Form1Description))
        chain.push_back(Form1Description.Controls[i].Name);
    EXPECT_EQ(chain, (std::vector<std::string_view>{"Edit1", "Edit2", "Button1"}));
}

} // namespace
