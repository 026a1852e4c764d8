#include "ViewLinesSettlCommissions.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString GroupColumn = QStringLiteral("LN_GROUP");

} // namespace

TLinSettlCommissionsView::TLinSettlCommissionsView(QWidget* AOwner)
    : TDocumentLinesView(AOwner, TLineTabs::ltOwn) {
    setObjectName(QStringLiteral("LinSettlCommissionsView"));
    QGridLayout& grid = LineGrid();
    QWidget* page = TabLine;
    EditCD_CUSTOMER = AddEdit(grid, QStringLiteral("LabelCode"), QStringLiteral("CD_CUSTOMER"), true);
    BtnListClientes = NamedChild<QToolButton>(page, QStringLiteral("BtnListClientes"));
    BtnListClientes->setText(QStringLiteral("..."));
    BtnListClientes->setCursor(Qt::PointingHandCursor);
    grid.addWidget(BtnListClientes, grid.rowCount() - 1, 2);
    LabelDS_CUSTOMER = NamedChild<QLabel>(page, QStringLiteral("LabelDS_CUSTOMER"));
    grid.addWidget(LabelDS_CUSTOMER, grid.rowCount(), 1, 1, 2);
    MapProperty(LabelDS_CUSTOMER, QStringLiteral("DS_CUSTOMER"), "text");
    EditDESCRIPTION = AddEdit(grid, QStringLiteral("LabelDescription"), QStringLiteral("DESCRIPTION"), true);
    EditIMP_BASE = AddEdit(grid, QStringLiteral("LabelImpBase"), QStringLiteral("IMP_BASE"), true);
    EditPRC_COMMISSION =
        AddEdit(grid, QStringLiteral("LabelPrcCommission"), QStringLiteral("PRC_COMMISSION"), true);
    EditIMP_COMMISSION =
        AddEdit(grid, QStringLiteral("LabelImpCommission"), QStringLiteral("IMP_COMMISSION"), false);
    CheckBoxToPay = NamedChild<QCheckBox>(page, QStringLiteral("CheckBoxToPay"));
    grid.addWidget(CheckBoxToPay, grid.rowCount(), 1);
    ModeListAdd(BtnListClientes, TMode::fmEdit);
    ModeListAdd(LabelDS_CUSTOMER, TMode::fmReadOnly);
    ModeListAdd(CheckBoxToPay, TMode::fmEdit);
    // Only what the user ticks goes into the line, at once.
    connect(CheckBoxToPay, &QCheckBox::clicked, this, &TLinSettlCommissionsView::ToPayToggled);
}

void TLinSettlCommissionsView::ToPayToggled(bool AChecked) {
    const int column = DataSet().ColumnOf(GroupColumn);
    if (column < 0) return;
    DataSet().setData(DataSet().index(0, column), AChecked ? QStringLiteral("P") : QStringLiteral("C"),
                      Qt::EditRole);
    Refresh();
}

void TLinSettlCommissionsView::Refreshed() {
    const int column = DataSet().ColumnOf(GroupColumn);
    const QString group = column < 0
                              ? QString()
                              : DataSet().data(DataSet().index(0, column), Qt::EditRole).toString().trimmed();
    CheckBoxToPay->setChecked(group != QStringLiteral("C"));
}
