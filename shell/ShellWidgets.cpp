#include "ShellWidgets.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

QLabel* NewNamedLabel(const QString& AName, QWidget* AParent) {
    auto* label = new QLabel(AParent);
    label->setObjectName(AName);
    return label;
}

QToolButton* NewHelpIcon(QWidget* AParent, const QString& AName) {
    auto* icon = new QToolButton(AParent);
    icon->setObjectName(AName);
    icon->setIcon(AParent->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    icon->setCursor(Qt::PointingHandCursor);
    icon->setAutoRaise(true);
    return icon;
}
