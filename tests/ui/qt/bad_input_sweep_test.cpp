// A sweep of good and bad input through the real window: a few thousand presses of "Пуск", each
// with an r and an N drawn from a table of valid numbers, boundary values, hex forms, spaces and
// tabs, markup, very long texts, non-ASCII and control characters. Every press must end in one
// of two ways: no box and both result labels replaced by the run's results, or exactly one error
// box showing the exact message as plain text, after which the labels still hold their old text
// and the window takes the next press.
#include "tests/support/error_box_watcher.h"
#include "tests/support/qtest_application.h"

#include "estimate/run_state.h"
#include "platform/runtime/extended_value.h"
#include "platform/runtime/float_to_str.h"
#include "ui/unit1.h"

#include "platform/widgets/qt/native.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int kPresses = 3000;
constexpr std::int32_t kMaxPoints = 300; // keeps each run short: the sweep is about the window
constexpr std::uint32_t kSeed = 20261222;

struct TEntry {
    QString Text;
    std::optional<std::int32_t> Value; // what StrToInt makes of it, or refused
};

std::vector<TEntry> InputTable() {
    const QString longSpaces(3000, u' ');
    const QString longZeros(5000, u'0');
    return {
        // Accepted, with the values the integer text rules give.
        {"25", 25},
        {" 25", 25},
        {"+25", 25},
        {"$19", 25},
        {"0x19", 25},
        {"x19", 25},
        {"X19", 25},
        {"0XfF", 255},
        {"0", 0},
        {"1", 1},
        {"2", 2},
        {"7", 7},
        {"100", 100},
        {"101", 101},
        {"300", 300},
        {"-1", -1},
        {"-40", -40},
        {"-0", 0},
        {"$FFFFFFFF", -1},
        {"-$80000000", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"$000000001", 1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"   -2147483648", INT32_MIN},
        {longSpaces + "42", 42},
        {longZeros + "7", 7},
        {"-" + longZeros + "3", -3},
        // Refused: empty and blank texts, stray signs and prefixes, out of range.
        {"", {}},
        {" ", {}},
        {"   ", {}},
        {"25 ", {}},
        {"\t25", {}},
        {"25\t", {}},
        {"\t", {}},
        {"-", {}},
        {"+", {}},
        {"$", {}},
        {"0x", {}},
        {"x", {}},
        {"--5", {}},
        {"+-5", {}},
        {"$-5", {}},
        {"00x5", {}},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"$123456789", {}},
        {"0x1FFFFFFFF", {}},
        {"1.5", {}},
        {"1,5", {}},
        {"1e3", {}},
        {"2 5", {}},
        {longSpaces, {}},
        {QString(5000, u'9'), {}},
        {longSpaces + "42 ", {}},
        // Markup, which the box must show as it stands.
        {"<b>1</b>", {}},
        {"<img src=x>", {}},
        {"<i>", {}},
        {"&lt;1&gt;", {}},
        {"&amp;", {}},
        {"<a href=\"x\">25</a>", {}},
        {"<script>alert(1)</script>", {}},
        {"<p style=\"font-size:99px\">1</p>", {}},
        {QString("<b>").repeated(1000), {}},
        // Non-ASCII: other digits, other spaces, letters, emoji, combining and direction marks.
        {QString::fromUtf8("\u0662\u0665"), {}},
        {QString::fromUtf8("\uff12\uff15"), {}},
        {QString::fromUtf8("25\u00a0"), {}},
        {QString::fromUtf8("\u00a025"), {}},
        {QString::fromUtf8("\u3000"
                           "25"),
         {}},
        {QString::fromUtf8("\u041f\u0443\u0441\u043a"), {}},
        {QString::fromUtf8("\U0001F642"), {}},
        {QString::fromUtf8("2\u03015"), {}},
        {QString::fromUtf8("\u202e52"), {}},
        {QString::fromUtf8("\u2212"
                           "5"),
         {}},
        {QString::fromUtf8("\u00b2"), {}},
        // Control characters.
        {"\n25", {}},
        {"25\r", {}},
        {"\x01", {}},
        {"2\x1b"
         "5",
         {}},
        {"\x7f", {}},
        {"\b25", {}},
    };
}

QString Refusal(const QString& text) {
    return "'" + text + "' is not a valid integer value.";
}

QString Shown(const QString& text) {
    return text.size() <= 40 ? text : text.left(40) + "...";
}

// The offscreen platform warns once for every box it sizes; thousands of boxes would bury the
// test's own output under that one line.
QtMessageHandler passOn = nullptr;
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        passOn(type, context, text);
}

} // namespace

class BadInputSweepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void EveryPressEndsInResultsOrOneExactErrorBox();
    void ErrorBoxQuotesATextWithANulCharacterWhole();
};

void BadInputSweepTest::initTestCase() {
    passOn = qInstallMessageHandler(DropSizeHintWarnings);
    Application->CreateForm(Form1);
    NativeWindow(*Form1)->show();
    QVERIFY(QTest::qWaitForWindowExposed(NativeWindow(*Form1)));
}

void BadInputSweepTest::EveryPressEndsInResultsOrOneExactErrorBox() {
    // Each text is an accepted one seven times in ten, so that runs and boxes both come often.
    const std::vector<TEntry> table = InputTable();
    std::vector<const TEntry*> accepted, refused;
    for (const TEntry& entry : table)
        (entry.Value ? accepted : refused).push_back(&entry);
    std::mt19937 random(kSeed);
    const auto pick = [&](bool isCount) -> const TEntry& {
        for (;;) {
            const auto& from = std::bernoulli_distribution(0.7)(random) ? accepted : refused;
            const TEntry& entry =
                *from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
            if (!isCount || !entry.Value || *entry.Value <= kMaxPoints)
                return entry;
        }
    };

    const std::string untouched = "untouched";
    TErrorBoxWatcher watcher;
    int runs = 0, radiusRefusals = 0, countRefusals = 0, zeroCounts = 0;
    for (int press = 0; press < kPresses; ++press) {
        const TEntry& r = pick(false);
        const TEntry& n = pick(true);
        const QByteArray context = QStringLiteral("press %1, r \"%2\", N \"%3\"")
                                       .arg(press)
                                       .arg(Shown(r.Text), Shown(n.Text))
                                       .toUtf8();
        const char* const what = context.constData();
        NativeWidget<QLineEdit>(*Form1->Edit1)->setText(r.Text);
        NativeWidget<QLineEdit>(*Form1->Edit2)->setText(n.Text);
        QVERIFY2(NativeWidget<QLineEdit>(*Form1->Edit1)->text() == r.Text &&
                     NativeWidget<QLineEdit>(*Form1->Edit2)->text() == n.Text,
                 what);
        Form1->Label1->SetCaption(untouched);
        Form1->Label2->SetCaption(untouched);
        const std::int32_t radiusBefore = Radius;
        const std::size_t boxesBefore = watcher.Boxes().size();

        QTest::mouseClick(NativeWidget(*Form1->Button1), Qt::LeftButton);

        QVERIFY2(QApplication::activeModalWidget() == nullptr, what);
        QVERIFY2(NativeWindow(*Form1)->isVisible() && NativeWindow(*Form1)->isEnabled(), what);
        const std::size_t boxes = watcher.Boxes().size() - boxesBefore;
        if (r.Value && n.Value && *n.Value != 0) {
            QVERIFY2(boxes == 0, what);
            QVERIFY2(Radius == *r.Value && PointCount == *n.Value, what);
            const auto k = static_cast<TUint128>(InsideCount);
            const auto rr = static_cast<TUint128>(std::int64_t{*r.Value} * *r.Value);
            const std::string s = FloatToStr(ExtendedQuotient(4 * rr * k, *n.Value));
            const std::string pi = FloatToStr(ExtendedQuotient(4 * k, *n.Value));
            QVERIFY2(Form1->Label1->Caption() == s, what);
            QVERIFY2(Form1->Label2->Caption() == pi, what);
            ++runs;
            continue;
        }
        QVERIFY2(boxes == 1, what);
        const TSeenErrorBox& box = watcher.Boxes().back();
        QString expected = "Invalid floating point operation.";
        const std::int32_t radiusAfter = r.Value.value_or(radiusBefore);
        if (!r.Value) {
            expected = Refusal(r.Text);
            ++radiusRefusals;
        } else if (!n.Value) {
            expected = Refusal(n.Text);
            ++countRefusals;
        } else {
            ++zeroCounts;
        }
        QVERIFY2(box.Text == expected, (context + "\n  box: " + box.Text.toUtf8()).constData());
        QVERIFY2(box.PlainText && box.Icon == QMessageBox::Critical && box.ButtonCount == 1, what);
        QVERIFY2(box.Caption == QString::fromStdString(Application->Title()), what);
        QVERIFY2(Radius == radiusAfter, what);
        QVERIFY2(Form1->Label1->Caption() == untouched && Form1->Label2->Caption() == untouched,
                 what);
    }
    const int boxes = radiusRefusals + countRefusals + zeroCounts;
    qInfo("%d presses: %d runs, %d error boxes (%d refused r, %d refused N, %d with N = 0)",
          kPresses, runs, boxes, radiusRefusals, countRefusals, zeroCounts);
    QCOMPARE(static_cast<int>(watcher.Boxes().size()), boxes);
    QCOMPARE(runs + boxes, kPresses);
}

// Typing cannot put U+0000 into a box, but pasting can; the box must still quote the whole text.
void BadInputSweepTest::ErrorBoxQuotesATextWithANulCharacterWhole() {
    const QString text = QStringLiteral("2") + QChar(0) + QStringLiteral("5");
    NativeWidget<QLineEdit>(*Form1->Edit1)->setText(text);
    NativeWidget<QLineEdit>(*Form1->Edit2)->setText("1");
    TErrorBoxWatcher watcher;
    QTest::mouseClick(NativeWidget(*Form1->Button1), Qt::LeftButton);
    QCOMPARE(watcher.Boxes().size(), std::size_t{1});
    QCOMPARE(watcher.Boxes().front().Text, Refusal(text));
}

MCPI_QTEST_MAIN(BadInputSweepTest)
#include "bad_input_sweep_test.moc"
