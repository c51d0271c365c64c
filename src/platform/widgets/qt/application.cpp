// TApplication over QApplication.
#include "platform/widgets/application.h"

#include "platform/widgets/qt/accessible_roles.h"
#include "platform/widgets/qt/font_substitutes.h"
#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/number_locale.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>

bool TQtApplication::event(QEvent* event) {
    // Where the system announces a change of regional settings, Qt tells the application.
    if (event->type() == QEvent::LocaleChange)
        ReadNumberSettings();
    return QApplication::event(event);
}

void TApplication::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

TApplication::TNative* TApplication::CreateNative(int& argc, char** argv) {
    auto* native = new TNative(argc, argv);
    ReadNumberSettings();
    return native;
}

std::string TApplication::ExecutableFileName() const {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}

void TApplication::Initialize() {
    InstallFontSubstitutes();
    InstallAccessibleRoles();
    // The executable carries its icon as this resource; without one the window has none.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/application-icon.png")));
    // Lets the desktop match the window to its installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MCPI_APPLICATION_ID));
}

int TApplication::Run() {
    NativeWindow(*MainForm())->show();
    // The loop ends when the last window closes, and the main form is the only one.
    return QApplication::exec();
}
