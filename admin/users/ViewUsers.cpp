#include "ViewUsers.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

TUsersView::TUsersView(QWidget* AOwner) : TAdminScreenView(AOwner) {
    setObjectName(QStringLiteral("UsersView"));
    QWidget* parent = EditFields;
    LabelCode = NamedChild<QLabel>(parent, QStringLiteral("LabelCode"));
    EditCD_USER = NamedChild<QLineEdit>(parent, QStringLiteral("EditCD_USER"));
    EditCD_USER->setMaxLength(12);
    LabelDescription = NamedChild<QLabel>(parent, QStringLiteral("LabelDescription"));
    EditDS_USER = NamedChild<QLineEdit>(parent, QStringLiteral("EditDS_USER"));
    EditDS_USER->setMaxLength(80);
    CheckBoxADMINISTRATOR = NamedChild<QCheckBox>(parent, QStringLiteral("CheckBoxADMINISTRATOR"));
    CheckBoxRESET_PWD_NT = NamedChild<QCheckBox>(parent, QStringLiteral("CheckBoxRESET_PWD_NT"));
    Fields->addRow(LabelCode, EditCD_USER);
    Fields->addRow(LabelDescription, EditDS_USER);
    Fields->addRow(QString(), CheckBoxADMINISTRATOR);
    Fields->addRow(QString(), CheckBoxRESET_PWD_NT);

    BtnRESET_PWD = NamedChild<QToolButton>(parent, QStringLiteral("BtnRESET_PWD"));
    BtnRESET_PWD->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BtnChangePassword = NamedChild<QToolButton>(parent, QStringLiteral("BtnChangePassword"));
    BtnChangePassword->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    FieldButtons->addWidget(BtnRESET_PWD);
    FieldButtons->addWidget(BtnChangePassword);
    FieldButtons->addStretch(1);
}
