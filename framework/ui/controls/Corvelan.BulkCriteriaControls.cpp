#include "Corvelan.BulkCriteriaControls.h"

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>

QCheckBox* EmbedOrderBox(QLineEdit* AEdit, const QString& AColumn) {
    return EmbedCheckBox(AEdit, QStringLiteral("CheckBoxOrderBy") + AColumn);
}

bool PressOnF5(QWidget& AWindow, QObject* AWatched, QEvent* AEvent, QAbstractButton* AButton) {
    if (!AButton || AEvent->type() != QEvent::KeyPress || !AWatched->isWidgetType() ||
        static_cast<QWidget*>(AWatched)->window() != &AWindow)
        return false;
    const auto* key = static_cast<QKeyEvent*>(AEvent);
    if (key->key() != Qt::Key_F5 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (!AButton->isEnabled() || AButton->isHidden()) return false;
    AButton->setFocus(Qt::ShortcutFocusReason);
    TExceptionGuard::Run(AWindow.objectName(), [AButton] { AButton->click(); });
    return true;
}
