// A form's layout as data: the window and each of its controls with place, size, text and font,
// read by TForm when it builds itself. Values are in pixels at 96 pixels per inch. The alignment,
// the title bar's buttons and the background are our own values, which each window backend maps
// onto its toolkit's.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

enum class TControlKind { Label, Edit, Button, Image };

// Where a label sets its text across its width; the text always starts at the top.
enum class TAlignment { Left, Centre };

// The buttons of the window's title bar; the close button comes with the system menu.
struct TBorderIcons {
    bool SystemMenu = false;
    bool Minimize = false;
    bool Maximize = false;
};

// The colours the desktop's settings give.
enum class TSystemColor { ButtonFace };

struct TFontDescription {
    std::string_view Name;
    int Height; // character height in pixels
    bool Bold = false;
};

struct TControlDescription {
    std::string_view Name;
    TControlKind Kind;
    int Left, Top, Width, Height; // in the form's client area
    std::string_view Text = {};   // UTF-8
    TFontDescription Font = {};   // the form's font where it names none
    TAlignment Alignment = TAlignment::Left;
    int TabOrder = -1; // the place in the Tab chain; -1 for a control that Tab does not reach
    std::string_view FocusControl = {}; // the control a label names for the user
    bool Selectable = false;            // a label whose text the user can select and copy
    // What a screen reader says of the control, where its text and its label do not say it.
    std::string_view AccessibleName = {};
    std::string_view AccessibleDescription = {};
};

struct TFormDescription {
    std::string_view Name;
    std::string_view Caption;
    int Left, Top;                 // of the outer window on the screen
    int OuterWidth, OuterHeight;   // frame included, where the window system draws one
    int ClientWidth, ClientHeight; // where it draws none
    TBorderIcons BorderIcons;      // the border itself is always sizeable
    TSystemColor Color;            // of the background
    TFontDescription Font;
    std::span<const TControlDescription> Controls;
};

// The kind's name in lower case ("label", "edit", "button", "image"): as the web page makes its
// controls by it, and as the page's tests read it from the description.
std::string_view NameOf(TControlKind kind);

// The places in form.Controls of the controls that Tab reaches, in Tab order; controls of equal
// order keep the order they are listed in.
std::vector<std::size_t> TabChain(const TFormDescription& form);
