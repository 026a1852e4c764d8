#include "ShellWidgets.h"

#include <QStyle>
#include <QToolButton>

QToolButton* NewHelpIcon(QWidget* AParent, const QString& AName) {
    auto* icon = new QToolButton(AParent);
    icon->setObjectName(AName);
    icon->setIcon(AParent->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    icon->setCursor(Qt::PointingHandCursor);
    icon->setAutoRaise(true);
    return icon;
}
