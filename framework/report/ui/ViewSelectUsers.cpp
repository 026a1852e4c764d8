#include "ViewSelectUsers.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSelectUsersView::TSelectUsersView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("TSelectUsersView"));
    TextHeader = NamedChild<QLabel>(Body(), QStringLiteral("TextHeader"));
    TextHeader->setWordWrap(true);
    ListBox = NamedChild<QListWidget>(Body(), QStringLiteral("ListBox"));
    BtnShare = NamedChild<QPushButton>(Body(), QStringLiteral("BtnShare"));
    BtnCancel = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCancel"));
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
