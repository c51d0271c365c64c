// Presses of "Пуск" on the real window: a refused text or N = 0 shows the error box and leaves the
// picture and labels as the run left them; a good run shows both results and the points; the
// window works again after the box is closed; the keyboard presses the button too.
#include "tests/support/error_box_watcher.h"
#include "tests/support/qtest_application.h"
#include "tests/support/shown_picture.h"
#include "ui/unit1.h"

#include "platform/widgets/qt/native.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

} // namespace

class Form1RunTest : public QObject {
    Q_OBJECT

private:
    TForm1 form_{*Application};

    // Types both texts as a user would, then clicks the button; returns the boxes it showed.
    std::vector<TSeenErrorBox> Press(const QString& r, const QString& n) {
        for (auto [control, text] : {std::pair{form_.Edit1, r}, std::pair{form_.Edit2, n}}) {
            auto* edit = NativeWidget<QLineEdit>(*control);
            edit->clear();
            // keyClicks aborts on characters outside Latin-1; this sends any text.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
        }
        TErrorBoxWatcher watcher;
        QTest::mouseClick(NativeWidget(*form_.Button1), Qt::LeftButton);
        return watcher.Boxes();
    }

private slots:
    void initTestCase() {
        NativeWindow(form_)->show();
        QVERIFY(QTest::qWaitForWindowActive(NativeWindow(form_)));
    }

    // First, while the picture still has no bitmap.
    void firstPressWithEmptyBoxes() {
        const QRgb background = NativeWindow(form_)->palette().color(QPalette::Window).rgb();
        QCOMPARE(Shown(*form_.Image1).pixel(100, 100), background);

        const std::vector<TSeenErrorBox> boxes = Press("", "");
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].Text, QStringLiteral("'' is not a valid integer value."));
        QCOMPARE(boxes[0].Caption, QStringLiteral("form1_run_test"));
        QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].ButtonCount, 1);

        const QImage picture = Shown(*form_.Image1);
        for (const QPoint p : {QPoint(0, 0), QPoint(100, 100), QPoint(199, 199)})
            QCOMPARE(picture.pixel(p), kWhite);
        QCOMPARE(form_.Label1->Caption(), std::string());
        QCOMPARE(form_.Label2->Caption(), std::string());
    }

    void goodRunShowsResultsAndPoints() {
        QVERIFY(Press("100", "100000").empty());
        bool areaOk = false;
        const double area = QString::fromStdString(form_.Label1->Caption()).toDouble(&areaOk);
        QVERIFY(areaOk);
        QVERIFY2(area > 30000 && area < 32800, form_.Label1->Caption().c_str());
        QVERIFY2(QString::fromStdString(form_.Label2->Caption()).startsWith("3.1"),
                 form_.Label2->Caption().c_str());
        // Each result label is sized to its text, which may be narrower than designed: S is a
        // whole number of five digits whenever k is a multiple of 5.
        for (const TLabel* label : {form_.Label1, form_.Label2}) {
            const QWidget* widget = NativeWidget(*label);
            const QFontMetrics metrics(widget->font());
            const QString text = QString::fromStdString(label->Caption());
            QCOMPARE(widget->size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
        }

        QTRY_COMPARE(Shown(*form_.Image1).pixel(0, 100), kBlack);
        const QImage picture = Shown(*form_.Image1);
        int black = 0;
        for (int y = 0; y < 200; ++y) {
            QCOMPARE(picture.pixel(0, y), kBlack); // the square's outline on the picture's edges
            QCOMPARE(picture.pixel(199, y), kBlack);
            for (int x = 0; x < 200; ++x)
                black += picture.pixel(x, y) == kBlack;
        }
        // 100000 points on 40000 pixels leave about e^-2.5 of them white.
        QVERIFY2(black > 34000, qPrintable(QString::number(black)));
    }

    // N = 0 stops after the square and circle are drawn; the labels keep their text.
    void zeroPointsDrawsSquareAndCircleOnly() {
        const std::string area = form_.Label1->Caption();
        const std::string pi = form_.Label2->Caption();
        const std::vector<TSeenErrorBox> boxes = Press("50", "0");
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].Text, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(form_.Label1->Caption(), area);
        QCOMPARE(form_.Label2->Caption(), pi);

        const QImage picture = Shown(*form_.Image1);
        QCOMPARE(picture.pixel(50, 50), kBlack);   // square's corner
        QCOMPARE(picture.pixel(149, 149), kBlack); // and the opposite one
        QCOMPARE(picture.pixel(100, 50), kBlack);  // circle and square meet at the top
        QCOMPARE(picture.pixel(100, 100), kWhite); // no points inside
        QCOMPARE(picture.pixel(55, 55), kWhite);   // between square and circle
        QCOMPARE(picture.pixel(20, 20), kWhite);   // the old square is wiped
    }

    void refusedTextIsQuotedAsTyped_data() {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("r refused") << "1.5"
                                   << "10"
                                   << "'1.5' is not a valid integer value.";
        QTest::newRow("N refused") << "10"
                                   << "25 "
                                   << "'25 ' is not a valid integer value.";
        QTest::newRow("Cyrillic") << "пять"
                                  << "10"
                                  << "'пять' is not a valid integer value.";
        QTest::newRow("markup stays literal") << "<b>1</b>&amp;"
                                              << "10"
                                              << "'<b>1</b>&amp;' is not a valid integer value.";
    }
    void refusedTextIsQuotedAsTyped() {
        QFETCH(QString, r);
        QFETCH(QString, n);
        QFETCH(QString, text);
        const std::vector<TSeenErrorBox> boxes = Press(r, n);
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].Text, text);
        QVERIFY(boxes[0].PlainText);
    }

    void pressAfterErrorRunsAgain() {
        QCOMPARE(Press("", "1").size(), std::size_t{1});
        QVERIFY(Press("0", "5").empty());
        QCOMPARE(form_.Label1->Caption(), std::string("0"));
        QCOMPARE(form_.Label2->Caption(), std::string("4"));
    }

    void keyboardPressesButton_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Return") << Qt::Key_Return;
    }
    void keyboardPressesButton() {
        QFETCH(Qt::Key, key);
        form_.Edit1->SetText("0");
        form_.Edit2->SetText("-1");
        form_.Label2->SetCaption("");
        NativeWidget(*form_.Button1)->setFocus();
        QTest::keyClick(NativeWidget(*form_.Button1), key);
        QCOMPARE(form_.Label2->Caption(), std::string("0"));
    }
};

MCPI_QTEST_MAIN(Form1RunTest)
#include "form1_run_test.moc"
