// The form's user on Qt's offscreen platform: the window shown and exposed, the button clicked
// with the mouse, the error box found and closed by TErrorBoxWatcher, and the picture grabbed as
// the widget paints it.
#include "tests/support/form_user.h"

#include "platform/widgets/qt/native.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/shown_picture.h"

#include <QCoreApplication>
#include <QTest>

namespace FormUser {

void Open(TForm& form) {
    TFormWindow& window = *NativeWindow(form);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The form's window was never exposed");
}

std::vector<TErrorBoxSeen> Press(TButton& button) {
    std::vector<TErrorBoxSeen> seen;
    {
        TErrorBoxWatcher watcher;
        QTest::mouseClick(NativeWidget(button), Qt::LeftButton);
        for (const TSeenErrorBox& box : watcher.Boxes())
            seen.push_back({.Caption = box.Caption.toStdString(),
                            .Text = box.Text.toStdString(),
                            .StopIcon = box.Icon == QMessageBox::Critical,
                            .Buttons = box.ButtonCount});
    }
    QCoreApplication::processEvents();
    return seen;
}

std::vector<std::uint32_t> Shown(const TImage& image) {
    const QImage shown = ::Shown(image);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            pixels.push_back(shown.pixel(x, y) & 0xffffff);
    return pixels;
}

} // namespace FormUser
