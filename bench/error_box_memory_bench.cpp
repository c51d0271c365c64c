// What an error box leaves behind. The program's window with both boxes empty, "Пуск" pressed
// with the keyboard and each error box, once it has painted, closed with Enter, as a user would,
// again and again: after a warm-up, the heap in use (glibc's count of the bytes allocated) and the
// resident set before and after the boxes that follow. The baseline, in the same run, is the box
// as Qt makes it with its standard OK button, shown over the same window and closed the same way.
// Run it in an X server, where the box's OK button has its icon as on a desktop (Qt's offscreen
// platform leaves the icon out):
//   xvfb-run -a bench/error_box_memory_bench [boxes]      (1000 unless told)
#include "platform/widgets/application.h"
#include "platform/widgets/qt/native.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr int kWarmUpBoxes = 200;

// Presses Enter in each box as it opens, once it has painted, so that what opened it returns.
class TBoxCloser {
public:
    TBoxCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (!QTest::qWaitForWindowExposed(box))
                    return;
                QCoreApplication::processEvents(); // the box's paint
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
                ++closed_;
            }
        });
        timer_.start(0);
    }

    int Closed() const { return closed_; }

private:
    QTimer timer_;
    int closed_ = 0;
};

double HeapInUseKiB() {
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

double ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble();
    return 0;
}

struct TGrowth {
    double HeapKiB = 0;
    double ResidentKiB = 0;
};

// What `boxes` boxes that `openOne` opens, one a call, leave behind after the warm-up's; none
// where one of them did not open.
std::optional<TGrowth> GrowthOver(int boxes, const std::function<void()>& openOne) {
    TBoxCloser closer;
    for (int i = 0; i < kWarmUpBoxes; ++i)
        openOne();
    const double heap = HeapInUseKiB(), resident = ResidentKiB();
    for (int i = 0; i < boxes; ++i)
        openOne();
    if (closer.Closed() != kWarmUpBoxes + boxes)
        return std::nullopt;
    return TGrowth{HeapInUseKiB() - heap, ResidentKiB() - resident};
}

void Report(const char* what, int boxes, const TGrowth& growth) {
    std::printf("%-44s heap in use %+8.1f KiB (%5.2f KiB a box), resident %+6.0f KiB\n", what,
                growth.HeapKiB, growth.HeapKiB / boxes, growth.ResidentKiB);
}

} // namespace

int main(int argc, char** argv) {
    const int boxes = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (boxes <= 0) {
        std::fprintf(stderr, "usage: %s [boxes, at least 1]\n", argv[0]);
        return 2;
    }
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    QWidget* window = NativeWindow(*Form1);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;

    // Each press opens one box, since both boxes are empty.
    const std::optional<TGrowth> program =
        GrowthOver(boxes, [] { QTest::keyClick(NativeWidget(*Form1->Button1), Qt::Key_Space); });
    const std::optional<TGrowth> qts = GrowthOver(boxes, [window] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("montecarlo-pi"),
                        QStringLiteral("'' is not a valid integer value."), QMessageBox::Ok,
                        window);
        box.exec();
    });
    if (!program || !qts) {
        std::fprintf(stderr, "a box did not open\n");
        return 1;
    }
    std::printf("%d boxes, after %d of each\n", boxes, kWarmUpBoxes);
    Report("the program's error box:", boxes, *program);
    Report("Qt's box with its standard OK (baseline):", boxes, *qts);
}
