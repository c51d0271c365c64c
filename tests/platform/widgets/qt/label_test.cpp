// TLabel: sizes itself to its text, growing from its left edge; shows plain text only; a
// selectable label paints exactly as a plain one and copies its text; a label named by a caption
// reads as "caption text" and is tied to it for screen readers; a text cut off by the window's
// edge is whole in the tooltip and the accessible description.
#include "platform/widgets/label.h"
#include "tests/support/qtest_application.h"
#include "tests/support/test_form.h"

#include "platform/widgets/qt/focus_frame.h"
#include "platform/widgets/qt/label_widget.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QTextDocument>

namespace {

// A plain label, a selectable one above it, and a caption that names the selectable one, as S
// names its result.
constexpr TControlDescription kLabels[] = {
    TestLabel("Label1", 552, 128, 73),
    TestLabel("Label2", 552, 20, 73).AsSelectable(),
    TestLabel("Label3", 480, 20, 18, "S").InBold().Naming("Label2"),
};
constexpr TFormDescription kForm = TestFormDescription(kLabels, 900, 300);

bool HasRelation(QWidget* from, QAccessible::Relation relation, QWidget* to) {
    const QAccessibleInterface* target = QAccessible::queryAccessibleInterface(to);
    for (const auto& [other, kind] :
         QAccessible::queryAccessibleInterface(from)->relations(relation))
        if (other == target && kind == relation)
            return true;
    return false;
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void sizesToTextFromLeftEdge_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty") << "";
        QTest::newRow("short") << "4";
        QTest::newRow("long result") << "31415.9265358979";
        QTest::newRow("markup as text") << "<b>bold</b> &amp;";
    }
    void sizesToTextFromLeftEdge() {
        QFETCH(QString, caption);
        TTestForm form(kForm);
        TLabel* label = form.Control<TLabel>("Label1");
        auto* widget = form.Widget<QLabel>("Label1");
        label->SetCaption(caption.toStdString());
        const QFontMetrics metrics(widget->font());
        QCOMPARE(widget->pos(), QPoint(552, 128));
        QCOMPARE(widget->height(), metrics.height());
        // As wide as the text drawn literally: markup would be narrower once rendered.
        const int advance = metrics.horizontalAdvance(caption);
        QVERIFY2(
            widget->width() >= advance && widget->width() <= advance + 2,
            qPrintable(QString("width %1 for an advance of %2").arg(widget->width()).arg(advance)));
        QCOMPARE(widget->textFormat(), Qt::PlainText);
        QCOMPARE(QString::fromStdString(label->Caption()), caption);
    }

    void selectableLabelPaintsAsAPlainOneAndCopies() {
        TTestForm form(kForm);
        form.Window().show();
        QVERIFY(QTest::qWaitForWindowActive(&form.Window()));
        for (const char* name : {"Label1", "Label2"})
            form.Control<TLabel>(name)->SetCaption("1.41302059473017E19");
        auto* plain = form.Widget<QLabel>("Label1");
        auto* selectable = form.Widget<QLabel>("Label2");
        QVERIFY(!plain->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(selectable->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(selectable->size(), plain->size());
        QCOMPARE(selectable->grab().toImage(), plain->grab().toImage());

        // Dragged across with the mouse, then Ctrl+C, as a user copies a result.
        const int middle = selectable->height() / 2;
        QTest::mousePress(selectable, Qt::LeftButton, Qt::NoModifier, QPoint(0, middle));
        QTest::mouseMove(selectable, QPoint(selectable->width() - 1, middle));
        QTest::mouseRelease(selectable, Qt::LeftButton, Qt::NoModifier,
                            QPoint(selectable->width() - 1, middle));
        QCOMPARE(selectable->selectedText(), QStringLiteral("1.41302059473017E19"));
        QVERIFY(selectable->hasFocus());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(selectable, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.41302059473017E19"));
    }

    void captionNamesItsResult() {
        TTestForm form(kForm);
        QWidget* caption = form.Widget("Label3");
        QWidget* result = form.Widget("Label2");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(result);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("S"));
        form.Control<TLabel>("Label2")->SetCaption("31400.2");
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("S 31400.2"));
        QCOMPARE(QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name),
                 QStringLiteral("S"));
        QVERIFY2(HasRelation(result, QAccessible::Label, caption), "the result is labelled by S");
        QVERIFY2(HasRelation(caption, QAccessible::Labelled, result), "S labels the result");
    }

    void cutTextIsWholeInTooltipAndDescription() {
        TTestForm form(kForm);
        QWidget& window = form.Window();
        window.show(); // a hidden window takes its new sizes only once shown
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(700, 200); // leaves the label 148 pixels
        TLabel* label = form.Control<TLabel>("Label2");
        QWidget* widget = form.Widget("Label2");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString longText = QStringLiteral("1.41302059473017E19");
        label->SetCaption("31400.2");
        QVERIFY(widget->geometry().right() < 700);
        QCOMPARE(widget->toolTip(), QString());
        QCOMPARE(accessible->text(QAccessible::Description), QString());

        label->SetCaption(longText.toStdString());
        QVERIFY(widget->geometry().right() >= 700);
        QCOMPARE(widget->toolTip(), longText);
        QCOMPARE(accessible->text(QAccessible::Description), longText);

        window.resize(900, 200); // room enough again
        QCOMPARE(widget->toolTip(), QString());
        QCOMPARE(accessible->text(QAccessible::Description), QString());

        // Room taken by a scroll bar along the window's right edge counts as cut off too: the
        // window is wide enough for the label, but too low for the other one.
        window.resize(widget->geometry().right() + 1 + TFocusFrame::Margin, 100);
        QVERIFY(window.contentsRect().right() < widget->geometry().right());
        QCOMPARE(widget->toolTip(), longText);
    }

    void tooltipShowsMarkupAsItStands_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << "3.14159265358979";
        QTest::newRow("tags") << "<b>1</b><img src=x>";
        QTest::newRow("entity and spaces") << "&amp;  <i>";
    }
    void tooltipShowsMarkupAsItStands() {
        QFETCH(QString, text);
        // A tooltip takes a text that looks like markup for markup, and any other as plain.
        const QString tip = PlainToolTip(text);
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        QCOMPARE(shown.toPlainText(), text);
    }
};

MCPI_QTEST_MAIN(LabelTest)
#include "label_test.moc"
