#include "ViewGetEvtColNotInRemittance.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TGetEvtColNotInRemittanceView::TGetEvtColNotInRemittanceView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("GetEvtColNotInRemittanceView"));
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    auto* conditions = new QGridLayout;
    int row = 0;
    // A condition's row: its check box (or label), then its boxes.
    const auto addRow = [&](QWidget* AFirst, const QList<QLineEdit**>& AEdits, const QStringList& ANames) {
        conditions->addWidget(AFirst, row, 0);
        for (qsizetype i = 0; i < AEdits.size(); ++i) {
            *AEdits.at(i) = NamedChild<QLineEdit>(body, ANames.at(i));
            (*AEdits.at(i))->setReadOnly(true);
            conditions->addWidget(*AEdits.at(i), row, static_cast<int>(i) + 1, 1, AEdits.size() == 1 ? 2 : 1);
        }
        ++row;
    };
    const auto check = [&](QCheckBox*& ABox, const QString& AName, const QString& AText) {
        ABox = NamedChild<QCheckBox>(body, AName);
        ABox->setText(AText);
        return ABox;
    };
    auto* customer = NamedChild<QLabel>(body, QStringLiteral("LabelCustomer"));
    customer->setText(QStringLiteral("Cliente"));
    addRow(customer, {&EditCD_CUSTOMER, &EditDS_CUSTOMER},
           {QStringLiteral("EditCD_CUSTOMER"), QStringLiteral("EditDS_CUSTOMER")});
    addRow(check(CheckBoxUSE_BANK_ENTITY, QStringLiteral("CheckBoxUSE_BANK_ENTITY"), QStringLiteral("Banco")),
           {&EditBANK_ENTITY, &EditDS_BANK},
           {QStringLiteral("EditBANK_ENTITY"), QStringLiteral("EditDS_BANK")});
    addRow(check(CheckBoxUSE_SERIES, QStringLiteral("CheckBoxUSE_SERIES"), QStringLiteral("Serie")),
           {&EditCD_SERIES, &EditDS_SERIES},
           {QStringLiteral("EditCD_SERIES"), QStringLiteral("EditDS_SERIES")});
    addRow(check(CheckBoxUSE_HIS_DOCUMENT, QStringLiteral("CheckBoxUSE_HIS_DOCUMENT"),
                 QStringLiteral("Su Documento")),
           {&EditHIS_DOCUMENT}, {QStringLiteral("EditHIS_DOCUMENT")});
    addRow(check(CheckBoxUSE_AGENT, QStringLiteral("CheckBoxUSE_AGENT"), QStringLiteral("Agente")),
           {&EditCD_AGENT, &EditDS_AGENT}, {QStringLiteral("EditCD_AGENT"), QStringLiteral("EditDS_AGENT")});
    addRow(check(CheckBoxUSE_DTE_BEFORE, QStringLiteral("CheckBoxUSE_DTE_BEFORE"),
                 QStringLiteral("Anteriores a...")),
           {&EditDTE_BEFORE}, {QStringLiteral("EditDTE_BEFORE")});
    addRow(check(CheckBoxUSE_ADDRESS, QStringLiteral("CheckBoxUSE_ADDRESS"), QStringLiteral("Dirección")),
           {&EditADDRESS}, {QStringLiteral("EditADDRESS")});
    conditions->setColumnStretch(2, 1);

    Grid = NamedChild<QTableWidget>(body, QStringLiteral("Grid"));
    Grid->setColumnCount(8);
    Grid->setHorizontalHeaderLabels({QString(), QStringLiteral("Serie"), QStringLiteral("Número"),
                                     QStringLiteral("Fecha"), QStringLiteral("Vencimiento"),
                                     QStringLiteral("Cliente"), QStringLiteral("Nombre"),
                                     QStringLiteral("Importe")});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);

    const auto button = [&](QPushButton*& AButton, const QString& AName, const QString& AText) {
        AButton = NamedChild<QPushButton>(body, AName);
        AButton->setText(AText);
        return AButton;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        button(BtnSelectAll, QStringLiteral("BtnSelectAll"), QStringLiteral("Seleccionar Todo")));
    buttons->addWidget(
        button(BtnDeselectAll, QStringLiteral("BtnDeselectAll"), QStringLiteral("Deseleccionar Todo")));
    buttons->addWidget(button(BtnSwitchSelection, QStringLiteral("BtnSwitchSelection"),
                              QStringLiteral("Intercambiar Selección")));
    buttons->addStretch(1);
    buttons->addWidget(
        button(BtnAccept, QStringLiteral("BtnAccept"), QStringLiteral("Importar Seleccionadas")));
    buttons->addWidget(button(BtnCancel, QStringLiteral("BtnCancel"), QStringLiteral("Cancelar")));
    ImageHelp = NewHelpIcon(body);

    auto* top = new QHBoxLayout;
    top->addLayout(conditions, 1);
    top->addWidget(ImageHelp, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(top);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    resize(900, 600);
}

QList<QLineEdit*> TGetEvtColNotInRemittanceView::Edits() const {
    return {EditCD_CUSTOMER,  EditDS_CUSTOMER, EditBANK_ENTITY, EditDS_BANK,    EditCD_SERIES, EditDS_SERIES,
            EditHIS_DOCUMENT, EditCD_AGENT,    EditDS_AGENT,    EditDTE_BEFORE, EditADDRESS};
}

QList<QCheckBox*> TGetEvtColNotInRemittanceView::CheckBoxes() const {
    return {CheckBoxUSE_BANK_ENTITY, CheckBoxUSE_SERIES,     CheckBoxUSE_HIS_DOCUMENT,
            CheckBoxUSE_AGENT,       CheckBoxUSE_DTE_BEFORE, CheckBoxUSE_ADDRESS};
}
