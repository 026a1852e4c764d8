#include "ViewMngPassword.h"

#include "Corvelan.FormControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLineEdit* NewPasswordEdit(QWidget* AParent, const QString& AName) {
    auto* edit = NamedChild<QLineEdit>(AParent, AName);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

TMngPasswordView::TMngPasswordView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("MngPasswordView"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    LabelTitleText = NamedChild<QLabel>(body, QStringLiteral("LabelTitleText"));
    LabelEditPassword = NamedChild<QLabel>(body, QStringLiteral("LabelEditPassword"));
    LabelEditRepeat = NamedChild<QLabel>(body, QStringLiteral("LabelEditRepeat"));
    EditPASSWORD_1 = NewPasswordEdit(body, QStringLiteral("EditPASSWORD_1"));
    EditPASSWORD_2 = NewPasswordEdit(body, QStringLiteral("EditPASSWORD_2"));
    BtnAccept = NamedChild<QPushButton>(body, QStringLiteral("BtnAccept"));
    BtnAccept->setDefault(true);
    BtnCancel = NamedChild<QPushButton>(body, QStringLiteral("BtnCancel"));
    ImageHelp = NamedChild<QPushButton>(body, QStringLiteral("ImageHelp"));
    ImageHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    ImageHelp->setFlat(true);

    auto* fields = new QGridLayout;
    fields->addWidget(LabelEditPassword, 0, 0);
    fields->addWidget(EditPASSWORD_1, 0, 1);
    fields->addWidget(LabelEditRepeat, 1, 0);
    fields->addWidget(EditPASSWORD_2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelp);
    buttons->addStretch(1);
    buttons->addWidget(BtnAccept);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(LabelTitleText);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(420, 180);
}
