#include "ViewEnterprises.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TEnterprisesView::TEnterprisesView(QWidget* AOwner) : TAdminScreenView(AOwner) {
    setObjectName(QStringLiteral("EnterprisesView"));
    LabelTitleList->setObjectName(QStringLiteral("LabelAssignedUsers"));
    BtnNew->hide();
    QWidget* parent = EditFields;
    LabelCode = NamedChild<QLabel>(parent, QStringLiteral("LabelCode"));
    EditCD_ENTERPRISE = NamedChild<QLineEdit>(parent, QStringLiteral("EditCD_ENTERPRISE"));
    EditCD_ENTERPRISE->setMaxLength(12);
    LabelDescription = NamedChild<QLabel>(parent, QStringLiteral("LabelDescription"));
    EditDS_ENTERPRISE = NamedChild<QLineEdit>(parent, QStringLiteral("EditDS_ENTERPRISE"));
    EditDS_ENTERPRISE->setMaxLength(80);
    CheckBoxCLOSED = NamedChild<QCheckBox>(parent, QStringLiteral("CheckBoxCLOSED"));
    CheckBoxBLOCKED = NamedChild<QCheckBox>(parent, QStringLiteral("CheckBoxBLOCKED"));
    Fields->addRow(LabelCode, EditCD_ENTERPRISE);
    Fields->addRow(LabelDescription, EditDS_ENTERPRISE);
    Fields->addRow(QString(), CheckBoxCLOSED);
    Fields->addRow(QString(), CheckBoxBLOCKED);

    PanelButtons = NamedChild<QWidget>(EditPage, QStringLiteral("PanelButtons"));
    BtnWizardNew = NamedChild<QPushButton>(PanelButtons, QStringLiteral("BtnWizardNew"));
    BtnAddExisting = NamedChild<QPushButton>(PanelButtons, QStringLiteral("BtnAddExisting"));
    BtnStub = NamedChild<QPushButton>(PanelButtons, QStringLiteral("BtnStub"));
    BtnStub->setText(QStringLiteral("Stub"));
    auto* column = new QVBoxLayout(PanelButtons);
    for (QPushButton* button :
         {BtnWizardNew, BtnAddExisting, BtnStub, BtnModify, BtnDelete, BtnCancel, BtnAccept})
        column->addWidget(button);
    column->addStretch(1);
    // The fields and the button column side by side, above the (now empty) standard row.
    auto* page = static_cast<QVBoxLayout*>(EditPage->layout());
    page->removeWidget(EditFields);
    auto* row = new QHBoxLayout;
    row->addWidget(EditFields, 1);
    row->addWidget(PanelButtons);
    page->insertLayout(0, row, 1);

    PopupMenuStub = new QMenu(this);
    PopupMenuStub->setObjectName(QStringLiteral("PopupMenuStub"));
    for (const char* entry : {"Generar Datos Básicos", "MenuItem2", "MenuItem3"})
        PopupMenuStub->addAction(QString::fromUtf8(entry));
    BindKey(TFormKey::fkNew, BtnWizardNew);
}
