// The main window as laid out: caption, place, outer size, background and fonts; every control's
// class, place, size, text, font and boldness; the fields bound to the right controls; the Tab
// order, which passes the labels and the picture by. (What a screen reader is told is in
// form1_accessibility_test.)
#include "tests/support/qtest_application.h"
#include "ui/unit1.h"

#include "platform/widgets/qt/native.h"
#include "tests/support/native_widgets.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Form1LayoutTest : public QObject {
    Q_OBJECT

private:
    TForm1 form_{*Application};

private slots:
    void initTestCase() {
        NativeWindow(form_)->show();
        QVERIFY(QTest::qWaitForWindowActive(NativeWindow(form_)));
    }

    void window() {
        QCOMPARE(NativeWindow(form_)->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(NativeWindow(form_)->pos(), QPoint(192, 114));
        // The offscreen platform reports a frame, so the outer size is the designed one.
        QTRY_COMPARE(NativeWindow(form_)->frameGeometry().size(), QSize(783, 540));
        const Qt::WindowFlags flags = NativeWindow(form_)->windowFlags();
        QVERIFY(flags.testFlags(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
        QCOMPARE(NativeWindow(form_)->minimumSize(), QSize(0, 0)); // sizeable
        QCOMPARE(NativeWindow(form_)->palette().color(QPalette::Window),
                 NativeWindow(form_)->palette().color(QPalette::Button));
        QCOMPARE(NativeWindow(form_)->font().pixelSize(), 11);
    }

    void controls_data() {
        QTest::addColumn<QWidget*>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("designed"); // a label keeps its place, not its size
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        // clang-format off
        QTest::newRow("Label4") << NativeWidget(*form_.Label4) << "Label4" << "QLabel" << QRect(480, 40, 10, 29) << "r" << true;
        QTest::newRow("Edit1") << NativeWidget(*form_.Edit1) << "Edit1" << "QLineEdit" << QRect(544, 40, 97, 37) << "" << false;
        QTest::newRow("Label5") << NativeWidget(*form_.Label5) << "Label5" << "QLabel" << QRect(480, 80, 20, 29) << "N" << true;
        QTest::newRow("Edit2") << NativeWidget(*form_.Edit2) << "Edit2" << "QLineEdit" << QRect(544, 80, 97, 37) << "" << false;
        QTest::newRow("Label3") << NativeWidget(*form_.Label3) << "Label3" << "QLabel" << QRect(480, 120, 18, 29) << "S" << true;
        QTest::newRow("Label1") << NativeWidget(*form_.Label1) << "Label1" << "QLabel" << QRect(552, 128, 73, 29) << "" << false;
        QTest::newRow("Label6") << NativeWidget(*form_.Label6) << "Label6" << "QLabel" << QRect(480, 168, 25, 29) << "Pi" << true;
        QTest::newRow("Label2") << NativeWidget(*form_.Label2) << "Label2" << "QLabel" << QRect(544, 176, 89, 29) << "" << false;
        QTest::newRow("Image1") << NativeWidget(*form_.Image1) << "Image1" << "TPictureWidget" << QRect(24, 32, 200, 200) << "" << false;
        QTest::newRow("Button1") << NativeWidget(*form_.Button1) << "Button1" << "QPushButton" << QRect(216, 376, 153, 41) << "Пуск" << false;
        // clang-format on
    }
    void controls() {
        QFETCH(QWidget*, control);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, designed);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QCOMPARE(control->objectName(), name);
        QVERIFY(control->inherits(qPrintable(className)));
        QCOMPARE(control->parentWidget(), NativeWindow(form_));
        QCOMPARE(control->pos(), designed.topLeft());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            const QFontMetrics metrics(label->font());
            QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
        } else {
            QCOMPARE(control->size(), designed.size());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            QCOMPARE(edit->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
        if (className != "TPictureWidget") {
            QCOMPARE(control->font().pixelSize(), 24);
            QCOMPARE(control->font().bold(), bold);
        }
    }

    // "MS Sans Serif" is not installed here: its substitute must be found and must draw Cyrillic.
    void fontsResolveToSubstituteWithCyrillic() {
        const QFont font = NativeWidget(*form_.Button1)->font();
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        const QFontMetrics metrics(font);
        for (const QChar c : QStringLiteral("Пуск"))
            QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
    }

    void tabOrder() {
        NativeWindow(form_)->activateWindow();
        QTRY_VERIFY(NativeWidget(*form_.Edit1)->hasFocus());
        for (const QWidget* next : Widgets({form_.Edit2, form_.Button1, form_.Edit1})) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The results take the focus from a click, to copy from; the rest never take it.
        for (QWidget* control : Widgets({form_.Label1, form_.Label2}))
            QCOMPARE(control->focusPolicy(), Qt::ClickFocus);
        for (QWidget* control :
             Widgets({form_.Label3, form_.Label4, form_.Label5, form_.Label6, form_.Image1}))
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
};

MCPI_QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
