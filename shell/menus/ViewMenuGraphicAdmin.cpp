#include "ViewMenuGraphicAdmin.h"

#include "GraphicMenuItems.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

TMenuGraphicAdminView::TMenuGraphicAdminView(QWidget* AOwner) : TMenuGraphicView(AOwner) {
    setObjectName(QStringLiteral("MenuGraphicAdminView"));
    auto* content = new QVBoxLayout(ScrollContent);
    ExpanderConfiguration = new QGroupBox(ScrollContent);
    ExpanderConfiguration->setObjectName(QStringLiteral("ExpanderConfiguration"));
    ExpanderConfiguration->setAlignment(Qt::AlignHCenter);
    auto* row = new QHBoxLayout(ExpanderConfiguration);
    row->setContentsMargins(2, 2, 2, 2);
    for (const TAdminButtonDef& def : AdministrationGraphicMenu()) {
        QToolButton* button =
            NewPictureButton(QString::fromLatin1(def.Name), QSize(74, 82), ExpanderConfiguration);
        row->addWidget(button);
        Buttons << button;
    }
    row->addStretch(1);
    content->addWidget(ExpanderConfiguration);
    content->addStretch(1);
}

QToolButton* TMenuGraphicAdminView::Button(const QString& AName) const {
    return ExpanderConfiguration->findChild<QToolButton*>(AName);
}
