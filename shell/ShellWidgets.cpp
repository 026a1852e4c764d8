#include "ShellWidgets.h"

#include "Corvelan.CustomView.h"

#include <QPushButton>
#include <QShortcut>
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

void CloseWithEscAndEnter(TFormCustomView& AView, QPushButton* AClose) {
    AView.BindKey(TFormKey::fkCancel, AClose);
    AClose->setDefault(true);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QObject::connect(new QShortcut(QKeySequence(key), &AView), &QShortcut::activated, AClose,
                         &QPushButton::click);
}
