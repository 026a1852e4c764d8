#include "Corvelan.ProfileControls.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

const QString MenuItemPrefix = QStringLiteral("MenuItem");
const QString SubMenuPrefix = QStringLiteral("SubMenu");

// A menu stands in its parent menu or menu bar through its action.
void SetEnabledVisible(QObject* AComponent, bool AEnabled, bool AVisible) {
    if (auto* menu = qobject_cast<QMenu*>(AComponent)) {
        menu->setEnabled(AEnabled);
        AComponent = menu->menuAction();
    }
    if (auto* action = qobject_cast<QAction*>(AComponent)) {
        action->setEnabled(AEnabled);
        action->setVisible(AVisible);
    } else if (auto* widget = qobject_cast<QWidget*>(AComponent)) {
        widget->setEnabled(AEnabled);
        widget->setVisible(AVisible);
    }
}

void Apply(QObject* AComponent, TOptionRight ARight) {
    SetEnabledVisible(AComponent, ARight == TOptionRight::orEnabled, ARight != TOptionRight::orHidden);
}

// The option a menu entry's name gives; empty for names of no option.
QString MenuOptionName(const QObject& AEntry) {
    const QString name = AEntry.objectName();
    if (name.startsWith(MenuItemPrefix)) return name.mid(MenuItemPrefix.size());
    if (name.startsWith(SubMenuPrefix)) return name.mid(SubMenuPrefix.size());
    return {};
}

bool IsMenuEntry(const QObject* AObject) {
    return qobject_cast<const QAction*>(AObject) || qobject_cast<const QMenu*>(AObject);
}

} // namespace

void ApplyProfileToMenu(const TOptionList& AProfile, QWidget& AForm) {
    for (QObject* entry : AForm.findChildren<QObject*>()) {
        if (!IsMenuEntry(entry)) continue;
        const QString optionName = MenuOptionName(*entry);
        if (optionName.isEmpty()) continue;
        bool found = false;
        if (const TOptionOrm* option = GetOption(AProfile, optionName, found))
            Apply(entry, OptionRight(*option));
    }
}

void ApplyProfileToComponent(const TOptionList& AProfile, QObject* AComponent, const QString& AOptionName) {
    if (AComponent) Apply(AComponent, OptionRight(AProfile, AOptionName));
}
