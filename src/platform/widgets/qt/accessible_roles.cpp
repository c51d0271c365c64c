// The accessibility factory for the form's window and the picture.
#include "platform/widgets/qt/accessible_roles.h"

#include "platform/widgets/qt/form_window.h"
#include "platform/widgets/qt/picture_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* RoleOf(const QString&, QObject* object) {
    // Qt asks for each class up the object's hierarchy; the first answer stands.
    if (auto* form = qobject_cast<TFormWindow*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* picture = qobject_cast<TPictureWidget*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    QAccessible::installFactory(RoleOf);
}
