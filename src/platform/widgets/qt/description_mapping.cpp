// Turning a description's values into Qt's.
#include "platform/widgets/qt/description_mapping.h"

#include "platform/widgets/qt/utf8_text.h"

#include <QWidget>

QFont ToQFont(const TFontDescription& font) {
    QFont result(FromUtf8(font.Name));
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    return result;
}

Qt::Alignment ToQtAlignment(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Left:
        return Qt::AlignLeft | Qt::AlignTop;
    case TAlignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

Qt::WindowFlags ToWindowFlags(const TBorderIcons& icons) {
    Qt::WindowFlags flags = Qt::WindowTitleHint;
    if (icons.SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.Minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.Maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

QPalette::ColorRole ToColorRole(TSystemColor color) {
    switch (color) {
    case TSystemColor::ButtonFace:
        return QPalette::Button;
    }
    return QPalette::Window;
}

void ApplyDescription(QWidget& control, const TControlDescription& description) {
    control.setObjectName(FromUtf8(description.Name));
    if (!description.Font.Name.empty()) // otherwise it keeps the form's font
        control.setFont(ToQFont(description.Font));
    control.setGeometry(description.Left, description.Top, description.Width, description.Height);
    control.setAccessibleName(FromUtf8(description.AccessibleName));
    control.setAccessibleDescription(FromUtf8(description.AccessibleDescription));
}
