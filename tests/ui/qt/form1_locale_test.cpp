// Under a German locale the results use its decimal comma. (S = 0.4 k here, so it is a whole
// number for every fifth k.)
#include "tests/support/error_box_watcher.h"
#include "tests/support/qtest_application.h"
#include "ui/unit1.h"

#include "platform/widgets/qt/native.h"

#include <QRegularExpression>

class Form1LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void resultsUseDecimalComma() {
        TForm1 form{*Application};
        form.Edit1->SetText("100");
        form.Edit2->SetText("100000");
        TErrorBoxWatcher watcher;
        QTest::mouseClick(NativeWidget(*form.Button1), Qt::LeftButton);
        QVERIFY(watcher.Boxes().empty());
        const QString area = QString::fromStdString(form.Label1->Caption());
        const QString pi = QString::fromStdString(form.Label2->Caption());
        QVERIFY2(QRegularExpression("^3[01]\\d{3}(,\\d+)?$").match(area).hasMatch(),
                 qPrintable(area));
        QVERIFY2(QRegularExpression("^3,1\\d+$").match(pi).hasMatch(), qPrintable(pi));
    }
};

MCPI_QTEST_MAIN(Form1LocaleTest)
#include "form1_locale_test.moc"
