/*
 * Walks the accessibility tree Qt builds for a widget, depth first from the root's interface. An
 * invisible object is skipped together with everything beneath it. The walk is used to list
 * actionable objects without a name, to look one up by name, or to trigger an object's first
 * action.
 */
#include "support/widgets/accessible_tree.h"

#include <QAccessible>
#include <QWidget>
#include <functional>

namespace vexlow::test {
namespace {

void walk(QAccessibleInterface* object, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!object || object->state().invisible)
        return;
    visit(object);
    for (int child = 0; child < object->childCount(); ++child)
        walk(object->child(child), visit);
}

QString describe(QAccessibleInterface* object) {
    QStringList path;
    // Climbs toward the root, prepending class names, and stops at the first object that has an
    // object name, giving paths such as "form/QPushButton". Interfaces without a QObject show as
    // "(painted)".
    for (QAccessibleInterface* at = object; at; at = at->parent()) {
        if (at->object() && !at->object()->objectName().isEmpty()) {
            path.prepend(at->object()->objectName());
            break;
        }
        path.prepend(at->object() ? QString::fromLatin1(at->object()->metaObject()->className())
                                  : QStringLiteral("(painted)"));
    }
    // The role comes first, written in hexadecimal.
    return QString::number(object->role(), 16) + QLatin1Char(' ') + path.join(QLatin1Char('/'));
}

} // namespace

QStringList unnamedActionables(QWidget* root) {
    QStringList unnamed;
    walk(QAccessible::queryAccessibleInterface(root), [&](QAccessibleInterface* object) {
        const bool acts = object->actionInterface() && !object->actionInterface()->actionNames().isEmpty();
        if (acts && object->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(describe(object));
    });
    return unnamed;
}

QAccessibleInterface* accessibleNamed(QWidget* root, const QString& name) {
    QAccessibleInterface* found = nullptr;
    walk(QAccessible::queryAccessibleInterface(root), [&](QAccessibleInterface* object) {
        // The first match in walk order wins; later objects with the same name are ignored.
        if (!found && object->text(QAccessible::Name) == name)
            found = object;
    });
    return found;
}

void pressAccessible(QAccessibleInterface* object) {
    object->actionInterface()->doAction(object->actionInterface()->actionNames().value(0));
}

} // namespace vexlow::test
