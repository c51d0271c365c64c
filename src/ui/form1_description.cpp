// The main window's form description. The controls are listed from top to bottom as they appear;
// the fonts ask for "MS Sans Serif", for which each window backend finds a stand-in where it is
// missing.
#include "ui/form1_description.h"

#include "platform/canvas/canvas.h"

namespace {

constexpr TFontDescription kWindowFont{.Name = "MS Sans Serif", .Height = 11};
constexpr TFontDescription kTextFont{.Name = "MS Sans Serif", .Height = 24};
constexpr TFontDescription kCaptionFont{.Name = "MS Sans Serif", .Height = 24, .Bold = true};
constexpr TAlignment kCentred = TAlignment::Centre;

// The window's outer size, and the frame it was designed in: a sizeable border of 8 pixels on
// each side and a title bar of 23. The client area is what the frame leaves.
constexpr int kOuterWidth = 783;
constexpr int kOuterHeight = 540;
constexpr int kBorder = 8;
constexpr int kTitleBar = 23;
constexpr int kClientWidth = kOuterWidth - 2 * kBorder;               // 767
constexpr int kClientHeight = kOuterHeight - kTitleBar - 2 * kBorder; // 501

// clang-format off
constexpr TControlDescription kControls[] = {
    {.Name = "Label4", .Kind = TControlKind::Label, .Left = 480, .Top = 40, .Width = 10, .Height = 29,
     .Text = "r", .Font = kCaptionFont, .Alignment = kCentred, .FocusControl = "Edit1"},
    {.Name = "Edit1", .Kind = TControlKind::Edit, .Left = 544, .Top = 40, .Width = 97, .Height = 37,
     .Font = kTextFont, .TabOrder = 0, .AccessibleDescription = "Radius of the circle, in pixels"},
    {.Name = "Label5", .Kind = TControlKind::Label, .Left = 480, .Top = 80, .Width = 20, .Height = 29,
     .Text = "N", .Font = kCaptionFont, .FocusControl = "Edit2"},
    {.Name = "Edit2", .Kind = TControlKind::Edit, .Left = 544, .Top = 80, .Width = 97, .Height = 37,
     .Font = kTextFont, .TabOrder = 1, .AccessibleDescription = "Number of random points"},
    {.Name = "Label3", .Kind = TControlKind::Label, .Left = 480, .Top = 120, .Width = 18, .Height = 29,
     .Text = "S", .Font = kCaptionFont, .Alignment = kCentred, .FocusControl = "Label1"},
    {.Name = "Label1", .Kind = TControlKind::Label, .Left = 552, .Top = 128, .Width = 73, .Height = 29,
     .Font = kTextFont, .Alignment = kCentred, .Selectable = true},
    {.Name = "Label6", .Kind = TControlKind::Label, .Left = 480, .Top = 168, .Width = 25, .Height = 29,
     .Text = "Pi", .Font = kCaptionFont, .FocusControl = "Label2"},
    {.Name = "Label2", .Kind = TControlKind::Label, .Left = 544, .Top = 176, .Width = 89, .Height = 29,
     .Font = kTextFont, .Selectable = true},
    {.Name = "Image1", .Kind = TControlKind::Image, .Left = 24, .Top = 32, .Width = TCanvas::Width, .Height = TCanvas::Height,
     .AccessibleName = "Picture"},
    {.Name = "Button1", .Kind = TControlKind::Button, .Left = 216, .Top = 376, .Width = 153, .Height = 41,
     .Text = "Пуск", .Font = kTextFont, .TabOrder = 2},
};
// clang-format on

} // namespace

const TFormDescription Form1Description{
    .Name = "Form1",
    .Caption = "Form1",
    .Left = 192,
    .Top = 114,
    .OuterWidth = kOuterWidth,
    .OuterHeight = kOuterHeight,
    .ClientWidth = kClientWidth,
    .ClientHeight = kClientHeight,
    .BorderIcons = {.SystemMenu = true, .Minimize = true, .Maximize = true},
    .Color = TSystemColor::ButtonFace,
    .Font = kWindowFont,
    .Controls = kControls,
};
