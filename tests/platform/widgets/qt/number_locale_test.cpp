// The decimal separator comes from the user's locale (this test runs under a German one) at
// start-up, and is read again when the system announces a change of its regional settings.
#include "tests/support/qtest_application.h"

#include "platform/runtime/number_settings.h"

#include <QCoreApplication>
#include <QEvent>

class NumberLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void readAtStartUp() { QCOMPARE(FormatSettings.DecimalSeparator, std::string(",")); }

    void readAgainOnLocaleChange() {
        SetDecimalSeparator(".");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(FormatSettings.DecimalSeparator, std::string(","));
    }
};

MCPI_QTEST_MAIN(NumberLocaleTest)
#include "number_locale_test.moc"
