// The error box as the application shows it: the message with its full stop, captioned with the
// title from this test program's own file name, the stop icon, a single OK button, modal, and
// markup shown as it stands.
#include "tests/support/error_box_watcher.h"
#include "tests/support/qtest_application.h"

#include "platform/runtime/run_errors.h"

#include <stdexcept>
#include <string>

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void applicationShowsModalStopBoxWithOneButton() {
        TErrorBoxWatcher watcher;
        Application->ShowException(
            std::runtime_error("'<b>1</b>&amp;' is not a valid integer value"));
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        const TSeenErrorBox& box = watcher.Boxes().front();
        QCOMPARE(box.Text, QStringLiteral("'<b>1</b>&amp;' is not a valid integer value."));
        QVERIFY(box.PlainText);
        QCOMPARE(box.Caption, QStringLiteral("error_box_test"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.ButtonCount, 1);
        QCOMPARE(box.Modality, Qt::ApplicationModal);
    }

    // A run error's message may quote a pasted NUL, which what() would end at.
    void runErrorIsShownWhole() {
        TErrorBoxWatcher watcher;
        Application->ShowException(EConvertError(std::string("'2\0"
                                                             "5' is bad",
                                                             12)));
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        QCOMPARE(watcher.Boxes().front().Text,
                 QStringLiteral("'2") + QChar(0) + QStringLiteral("5' is bad."));
    }
};

MCPI_QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
