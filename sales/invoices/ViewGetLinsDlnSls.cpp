#include "ViewGetLinsDlnSls.h"

#include "Corvelan.FormControls.h"
#include "ORMGetLinsDlnSls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

const QStringList TGetLinsDlnSlsView::Columns = {
    QStringLiteral("CD_ITEM"),      QStringLiteral("DESCRIPTION"),
    QStringLiteral("QTY_QUANTITY"), QStringLiteral("PRI_UNIT"),
    QStringLiteral("IMP_NET"),      QStringLiteral("IMP_TOTAL"),
    QStringLiteral("CD_DOC_STATE"), QStringLiteral("DTE_HIS_DATE"),
    QStringLiteral("HIS_DOCUMENT"), QStringLiteral("ADDR_LINE_1"),
    QStringLiteral("CITY"),         QStringLiteral("SURCHARGE"),
    QStringLiteral("CD_AGENT"),     QStringLiteral("CD_PAYMENT_FORM"),
    QStringLiteral("QTY_ORIGIN"),   QStringLiteral("QTY_TARGET"),
    QStringLiteral("SELECTED")};

namespace {

const QStringList Headings = {
    QStringLiteral("Cód. Artículo"), QStringLiteral("Descripción"),   QStringLiteral("Cantidad"),
    QStringLiteral("Precio"),        QStringLiteral("Neto"),          QStringLiteral("Total"),
    QStringLiteral("Estado"),        QStringLiteral("Su Fecha"),      QStringLiteral("Su Documento"),
    QStringLiteral("Dirección"),     QStringLiteral("Población"),     QStringLiteral("Recargo"),
    QStringLiteral("Agente"),        QStringLiteral("Forma de Pago"), QStringLiteral("Entregado"),
    QStringLiteral("Facturado"),     QStringLiteral("Marcada")};

QLineEdit* NewEdit(QWidget* AParent, const QString& AName, int AWidth = 0) {
    auto* edit = NamedChild<QLineEdit>(AParent, AName);
    edit->setReadOnly(true);
    if (AWidth > 0) edit->setMaximumWidth(AWidth);
    return edit;
}

QCheckBox* NewCheck(QWidget* AParent, const QString& AName, const QString& AText) {
    auto* check = NamedChild<QCheckBox>(AParent, AName);
    check->setText(AText);
    return check;
}

QPushButton* NewButton(QWidget* AParent, const QString& AName, const QString& AText) {
    auto* button = NamedChild<QPushButton>(AParent, AName);
    button->setText(AText);
    return button;
}

} // namespace

TGetLinsDlnSlsView::TGetLinsDlnSlsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("GetLinsDlnSlsView"));
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    ImageHelp = NewHelpIcon(body);
    EditCD_CUSTOMER = NewEdit(body, QStringLiteral("EditCD_CUSTOMER"), 120);
    EditDS_CUSTOMER = NewEdit(body, QStringLiteral("EditDS_CUSTOMER"));
    EditCD_SERIES = NewEdit(body, QStringLiteral("EditCD_SERIES"), 120);
    EditDS_SERIES = NewEdit(body, QStringLiteral("EditDS_SERIES"));
    EditCD_PAYMENT_FORM = NewEdit(body, QStringLiteral("EditCD_PAYMENT_FORM"), 120);
    EditDS_PAYMENT_FORM = NewEdit(body, QStringLiteral("EditDS_PAYMENT_FORM"));
    EditHIS_DOCUMENT = NewEdit(body, QStringLiteral("EditHIS_DOCUMENT"));
    EditCD_AGENT = NewEdit(body, QStringLiteral("EditCD_AGENT"), 120);
    EditDS_AGENT = NewEdit(body, QStringLiteral("EditDS_AGENT"));
    EditDTE_BEFORE = NewEdit(body, QStringLiteral("EditDTE_BEFORE"), 120);
    EditADDRESS = NewEdit(body, QStringLiteral("EditADDRESS"));
    CheckBoxSeries = NewCheck(body, QStringLiteral("CheckBoxSeries"), QStringLiteral("Serie"));
    CheckBoxPaymentForm =
        NewCheck(body, QStringLiteral("CheckBoxPaymentForm"), QStringLiteral("Forma de Pago"));
    CheckBoxHisDocument =
        NewCheck(body, QStringLiteral("CheckBoxHisDocument"), QStringLiteral("Su Documento"));
    CheckBoxAgent = NewCheck(body, QStringLiteral("CheckBoxAgent"), QStringLiteral("Agente"));
    CheckBoxDteBefore =
        NewCheck(body, QStringLiteral("CheckBoxDteBefore"), QStringLiteral("Anteriores a..."));
    CheckBoxAddress = NewCheck(body, QStringLiteral("CheckBoxAddress"), QStringLiteral("Dirección"));

    auto* filter = new QGridLayout;
    auto* customer = NamedChild<QLabel>(body, QStringLiteral("LabelCustomer"));
    customer->setText(QStringLiteral("Cliente"));
    const auto row = [filter](int ARow, QWidget* ALabel, QWidget* ACode, QWidget* AName) {
        filter->addWidget(ALabel, ARow, 0);
        filter->addWidget(ACode, ARow, 1);
        if (AName) filter->addWidget(AName, ARow, 2);
    };
    row(0, customer, EditCD_CUSTOMER, EditDS_CUSTOMER);
    row(1, CheckBoxSeries, EditCD_SERIES, EditDS_SERIES);
    row(2, CheckBoxPaymentForm, EditCD_PAYMENT_FORM, EditDS_PAYMENT_FORM);
    row(3, CheckBoxAgent, EditCD_AGENT, EditDS_AGENT);
    row(4, CheckBoxHisDocument, EditHIS_DOCUMENT, nullptr);
    filter->addWidget(EditHIS_DOCUMENT, 4, 1, 1, 2);
    row(5, CheckBoxDteBefore, EditDTE_BEFORE, nullptr);
    row(6, CheckBoxAddress, EditADDRESS, nullptr);
    filter->addWidget(EditADDRESS, 6, 1, 1, 2);
    filter->setColumnStretch(2, 1);

    ListLines = NamedChild<QTreeWidget>(body, QStringLiteral("ListLines"));
    ListLines->setRootIsDecorated(false);
    ListLines->setUniformRowHeights(true);
    ListLines->setColumnCount(static_cast<int>(Columns.size()));
    ListLines->setHeaderLabels(Headings);
    ListLines->setSelectionMode(QAbstractItemView::SingleSelection);
    ListLines->setStyleSheet(QStringLiteral("QTreeView::item { height: 19px; }"));

    BtnSelectAll = NewButton(body, QStringLiteral("BtnSelectAll"), QStringLiteral("Seleccionar Todo"));
    BtnUnselectAll = NewButton(body, QStringLiteral("BtnUnselectAll"), QStringLiteral("Deseleccionar Todo"));
    BtnSwapSelection =
        NewButton(body, QStringLiteral("BtnSwapSelection"), QStringLiteral("Intercambiar Selección"));
    BtnImport = NewButton(body, QStringLiteral("BtnImport"), QStringLiteral("Importar Seleccionadas"));
    BtnCancel = NewButton(body, QStringLiteral("BtnCancel"), QStringLiteral("Cancelar"));

    auto* top = new QHBoxLayout;
    top->addLayout(filter, 1);
    top->addWidget(ImageHelp, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnSelectAll);
    buttons->addWidget(BtnUnselectAll);
    buttons->addWidget(BtnSwapSelection);
    buttons->addStretch(1);
    buttons->addWidget(BtnImport);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(top);
    layout->addWidget(ListLines, 1);
    layout->addLayout(buttons);
    resize(1000, 560);
}

QList<QLineEdit*> TGetLinsDlnSlsView::FilterEdits() const {
    return {EditCD_CUSTOMER,     EditDS_CUSTOMER,     EditCD_SERIES,    EditDS_SERIES,
            EditCD_PAYMENT_FORM, EditDS_PAYMENT_FORM, EditHIS_DOCUMENT, EditCD_AGENT,
            EditDS_AGENT,        EditDTE_BEFORE,      EditADDRESS};
}

QList<QCheckBox*> TGetLinsDlnSlsView::CheckBoxes() const {
    return {CheckBoxSeries, CheckBoxPaymentForm, CheckBoxHisDocument,
            CheckBoxAgent,  CheckBoxDteBefore,   CheckBoxAddress};
}

void TGetLinsDlnSlsView::ShowLines(const std::vector<std::unique_ptr<TGetLinDlnSlsOrm>>& ALines) {
    ListLines->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(ALines.size()));
    for (const auto& line : ALines) {
        auto* item = new QTreeWidgetItem;
        for (int i = 0; i < Columns.size(); ++i) {
            const TOrmField& field = line->Field(Columns.at(i));
            item->setText(i, field.DisplayText());
            if (field.Kind() == ftFMTBcd || field.Kind() == ftInteger)
                item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    ListLines->addTopLevelItems(items);
    for (int i = 0; i < ListLines->columnCount(); ++i)
        ListLines->resizeColumnToContents(i);
    if (!items.isEmpty()) ListLines->setCurrentItem(items.first());
}

void TGetLinsDlnSlsView::ShowMark(int ARow, const TGetLinDlnSlsOrm& ALine) {
    if (QTreeWidgetItem* item = ListLines->topLevelItem(ARow))
        item->setText(static_cast<int>(Columns.size()) - 1,
                      ALine.Field(QStringLiteral("SELECTED")).AsString());
}

int TGetLinsDlnSlsView::CurrentRow() const {
    return ListLines->currentItem() ? ListLines->indexOfTopLevelItem(ListLines->currentItem()) : -1;
}
