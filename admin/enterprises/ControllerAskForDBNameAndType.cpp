#include "ControllerAskForDBNameAndType.h"

#include "Corvelan.OwnMessages.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TAskForDBNameAndTypeView::TAskForDBNameAndTypeView(QWidget* AParent) : TFormCustomView(AParent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetPosition(TFormPosition::poScreenCenter);
    auto* label = new QLabel(QStringLiteral("Nombre de la Base de Datos"), Body());
    EditDBName = new QLineEdit(Body());
    EditDBName->setObjectName(QStringLiteral("EditDBName"));
    EditDBName->setPlaceholderText(QStringLiteral("Indique el Nombre exacto de la Base de Datos"));
    EditDBName->setMinimumWidth(300);
    RadioButtonINVOICING = new QRadioButton(QStringLiteral("Facturación"), Body());
    RadioButtonINVOICING->setObjectName(QStringLiteral("RadioButtonINVOICING"));
    RadioButtonINVOICING->setChecked(true);
    RadioButtonACCOUNTING = new QRadioButton(QStringLiteral("Contabilidad"), Body());
    RadioButtonACCOUNTING->setObjectName(QStringLiteral("RadioButtonACCOUNTING"));
    auto* group = new QButtonGroup(this);
    group->addButton(RadioButtonINVOICING);
    group->addButton(RadioButtonACCOUNTING);
    BtnAccept = new QPushButton(QStringLiteral("Ac&eptar"), Body());
    BtnAccept->setObjectName(QStringLiteral("BtnAccept"));
    BtnAccept->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("&Cancelar"), Body());
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(RadioButtonINVOICING);
    kinds->addWidget(RadioButtonACCOUNTING);
    kinds->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnAccept);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(label);
    layout->addWidget(EditDBName);
    layout->addLayout(kinds);
    layout->addLayout(buttons);
}

TAskForDBNameAndTypeController::TAskForDBNameAndTypeController() = default;

TAskForDBNameAndTypeController::~TAskForDBNameAndTypeController() {
    delete FView.data();
}

bool TAskForDBNameAndTypeController::Run() {
    delete FView.data();
    FView = new TAskForDBNameAndTypeView;
    TAskForDBNameAndTypeView* view = FView;
    QObject::connect(view->BtnAccept, &QPushButton::clicked, view, [this, view] {
        GetPropertyDataFromView();
        view->SetModalResult(TModalResult::mrOk);
    });
    QObject::connect(view->BtnCancel, &QPushButton::clicked, view,
                     [view] { view->SetModalResult(TModalResult::mrCancel); });
    // F9 accepts and Esc cancels, each while its button is enabled.
    view->BindKey(TFormKey::fkAccept, view->BtnAccept);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
    view->setWindowTitle(QStringLiteral("Nombre y Tipo de la Base de datos a Adjuntar"));
    return view->ShowModal() == TModalResult::mrOk;
}

void TAskForDBNameAndTypeController::GetPropertyDataFromView() {
    FDBName = FView->EditDBName->text();
    FDBType = FView->RadioButtonINVOICING->isChecked()    ? QStringLiteral("INVOICING")
              : FView->RadioButtonACCOUNTING->isChecked() ? QStringLiteral("ACCOUNTING")
                                                          : QStringLiteral("ERROR");
}
