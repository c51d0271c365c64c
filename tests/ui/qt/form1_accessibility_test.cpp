// What a screen reader finds in the main window, through Qt's accessibility interfaces: a window
// named Form1; each box named by its caption and described; each result tied to its caption and
// read as "S 31476.8"; the picture, a named graphic that tells what the run drew. After each run
// the results are in the description of the button, which keeps the focus through it. (That a
// screen reader is told of each change, a repeated result included, is tested through the
// desktop's accessibility stack, in tests/app: offscreen, Qt sends no accessibility events.)
#include "tests/support/error_box_watcher.h"
#include "tests/support/qtest_application.h"
#include "ui/unit1.h"

#include "platform/widgets/qt/native.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

QString Text(const TControl* control, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(NativeWidget(*control))->text(kind);
}

bool LabelledBy(QWidget* control, QWidget* label) {
    const QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(label);
    for (const auto& [other, relation] :
         QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
        if (other == caption)
            return true;
    return false;
}

} // namespace

class Form1AccessibilityTest : public QObject {
    Q_OBJECT

private:
    TForm1 form_{*Application};

    // Types both texts and presses the button from the keyboard, as a screen-reader user does.
    std::size_t Press(const QString& r, const QString& n) {
        NativeWidget<QLineEdit>(*form_.Edit1)->setText(r);
        NativeWidget<QLineEdit>(*form_.Edit2)->setText(n);
        NativeWidget(*form_.Button1)->setFocus();
        TErrorBoxWatcher watcher;
        QTest::keyClick(NativeWidget(*form_.Button1), Qt::Key_Space);
        return watcher.Boxes().size();
    }

private slots:
    void initTestCase() {
        NativeWindow(form_)->show();
        QVERIFY(QTest::qWaitForWindowActive(NativeWindow(form_)));
    }

    void windowIsAWindow() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(NativeWindow(form_));
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
    }

    // Before any run.
    void controls_data() {
        QTest::addColumn<QWidget*>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QWidget*>("caption");
        // clang-format off
        QTest::newRow("r box") << NativeWidget(*form_.Edit1) << QAccessible::EditableText << "r" << "Radius of the circle, in pixels" << NativeWidget(*form_.Label4);
        QTest::newRow("N box") << NativeWidget(*form_.Edit2) << QAccessible::EditableText << "N" << "Number of random points" << NativeWidget(*form_.Label5);
        QTest::newRow("S result") << NativeWidget(*form_.Label1) << QAccessible::StaticText << "S" << "" << NativeWidget(*form_.Label3);
        QTest::newRow("Pi result") << NativeWidget(*form_.Label2) << QAccessible::StaticText << "Pi" << "" << NativeWidget(*form_.Label6);
        QTest::newRow("picture") << NativeWidget(*form_.Image1) << QAccessible::Graphic << "Picture" << "" << (QWidget*)nullptr;
        QTest::newRow("start button") << NativeWidget(*form_.Button1) << QAccessible::Button << "Пуск" << "" << (QWidget*)nullptr;
        // clang-format on
    }
    void controls() {
        QFETCH(QWidget*, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QWidget*, caption);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
        if (caption)
            QVERIFY2(LabelledBy(control, caption), "tied to its caption");
        QCOMPARE(accessible->parent()->object(), NativeWindow(form_));
    }

    void runIsHeardOnTheButton() {
        QCOMPARE(Press("100", "100000"), std::size_t{0});
        const QString s = QString::fromStdString(form_.Label1->Caption());
        const QString pi = QString::fromStdString(form_.Label2->Caption());
        QVERIFY(!s.isEmpty() && !pi.isEmpty());
        QCOMPARE(Text(form_.Label1, QAccessible::Name), "S " + s);
        QCOMPARE(Text(form_.Label2, QAccessible::Name), "Pi " + pi);
        QCOMPARE(Text(form_.Button1, QAccessible::Description), "S " + s + ", Pi " + pi);
        QVERIFY(NativeWidget(*form_.Button1)->hasFocus());
        QCOMPARE(Text(form_.Image1, QAccessible::Description),
                 QStringLiteral("r 100, N 100000: the square of side 200 with its inscribed "
                                "circle and 100000 points"));
    }

    void pictureTellsWhatTheRunLeft_data() {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("description");
        QTest::newRow("one point") << "$19"
                                   << "1"
                                   << "r 25, N 1: the square of side 50 with its inscribed circle "
                                      "and 1 point";
        QTest::newRow("negative N: no points")
            << "-7"
            << "-3"
            << "r -7, N -3: the square of side 14 with its inscribed circle and no points";
        QTest::newRow("N = 0 stops after the circle")
            << "50"
            << "0"
            << "r 50, N 0: the square of side 100 with its inscribed circle and no points";
        QTest::newRow("refused r: wiped") << "x"
                                          << "10"
                                          << "Blank";
        QTest::newRow("refused N: wiped") << "10"
                                          << "1.5"
                                          << "Blank";
    }
    void pictureTellsWhatTheRunLeft() {
        QFETCH(QString, r);
        QFETCH(QString, n);
        QFETCH(QString, description);
        Press(r, n);
        QCOMPARE(Text(form_.Image1, QAccessible::Description), description);
    }

    // The failed runs above left the results, and so what the button says, as they were.
    void failedRunLeavesTheResultsOnTheButton() {
        QCOMPARE(Press("5", "10"), std::size_t{0});
        const QString said = Text(form_.Button1, QAccessible::Description);
        QCOMPARE(Press("", ""), std::size_t{1});
        QCOMPARE(Text(form_.Button1, QAccessible::Description), said);
    }

    // A window narrowed by the user cuts both results off at its edge; widened, it shows them.
    void cutResultIsWholeInItsDescription() {
        // N prime: k / N never ends in few digits (at N = 100000, k = 78500 gives "3.14", which
        // ends short of x = 600), so both texts are long whatever the seed.
        QCOMPARE(Press("100", "100003"), std::size_t{0});
        const QSize designed = NativeWindow(form_)->size();
        const QString s = QString::fromStdString(form_.Label1->Caption());
        const QString pi = QString::fromStdString(form_.Label2->Caption());
        NativeWindow(form_)->resize(600, designed.height()); // both results reach past x = 600
        for (auto [label, text] : {std::pair{form_.Label1, s}, std::pair{form_.Label2, pi}}) {
            QVERIFY2(NativeWidget(*label)->geometry().right() >
                         NativeWindow(form_)->contentsRect().right(),
                     qPrintable(text));
            QCOMPARE(Text(label, QAccessible::Description), text);
            QCOMPARE(NativeWidget(*label)->toolTip(), text);
        }
        QCOMPARE(Text(form_.Label1, QAccessible::Name), "S " + s);
        NativeWindow(form_)->resize(designed);
        for (TLabel* label : {form_.Label1, form_.Label2}) {
            QCOMPARE(Text(label, QAccessible::Description), QString());
            QCOMPARE(NativeWidget(*label)->toolTip(), QString());
        }
    }
};

MCPI_QTEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
