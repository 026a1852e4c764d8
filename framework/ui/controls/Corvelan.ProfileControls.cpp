#include "Corvelan.ProfileControls.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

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

bool IsMenuEntry(const QObject* AObject) {
    return qobject_cast<const QAction*>(AObject) || qobject_cast<const QMenu*>(AObject);
}

} // namespace

void ApplyProfileToMenu(const TOptionList& AProfile, QWidget& AForm) {
    for (QObject* entry : AForm.findChildren<QObject*>())
        if (IsMenuEntry(entry)) ApplyProfileToMenuEntry(AProfile, *entry);
}

void ApplyProfileToMenuEntry(const TOptionList& AProfile, QObject& AEntry) {
    const QString optionName = MenuOptionName(AEntry.objectName());
    if (optionName.isEmpty()) return;
    bool found = false;
    if (const TOptionOrm* option = GetOption(AProfile, optionName, found))
        Apply(&AEntry, OptionRight(*option));
}

void ApplyProfileToComponent(const TOptionList& AProfile, QObject* AComponent, const QString& AOptionName) {
    if (AComponent) Apply(AComponent, OptionRight(AProfile, AOptionName));
}
