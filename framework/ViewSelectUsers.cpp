#include "ViewSelectUsers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSelectUsersView::TSelectUsersView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("TSelectUsersView"));
    TextHeader = new QLabel(Body());
    TextHeader->setObjectName(QStringLiteral("TextHeader"));
    TextHeader->setWordWrap(true);
    ListBox = new QListWidget(Body());
    ListBox->setObjectName(QStringLiteral("ListBox"));
    BtnShare = new QPushButton(Body());
    BtnShare->setObjectName(QStringLiteral("BtnShare"));
    BtnCancel = new QPushButton(Body());
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BindKey(TFormKey::fkAccept, BtnShare);
    BindKey(TFormKey::fkCancel, BtnCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnShare);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(TextHeader);
    layout->addWidget(ListBox, 1);
    layout->addLayout(buttons);
    resize(320, 420);
}
