#include "ViewDrawableTypes.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DrawColumn = 0;
constexpr int NameColumn = 1;

} // namespace

// TDrawableTypesGridModel

void TDrawableTypesGridModel::SetRows(std::vector<TRow> ARows) {
    beginResetModel();
    FRows = std::move(ARows);
    endResetModel();
}

void TDrawableTypesGridModel::SetEditable(bool AEditable) {
    FEditable = AEditable;
    if (!FRows.empty()) emit dataChanged(index(0, DrawColumn), index(rowCount() - 1, DrawColumn));
}

int TDrawableTypesGridModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TDrawableTypesGridModel::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : 2;
}

QVariant TDrawableTypesGridModel::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= rowCount()) return {};
    const TRow& row = FRows[static_cast<size_t>(AIndex.row())];
    if (AIndex.column() == DrawColumn && ARole == Qt::CheckStateRole)
        return row.Drawable ? Qt::Checked : Qt::Unchecked;
    if (AIndex.column() == NameColumn && ARole == Qt::DisplayRole) return row.Name;
    return {};
}

bool TDrawableTypesGridModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) {
    if (!FEditable || !AIndex.isValid() || AIndex.column() != DrawColumn || ARole != Qt::CheckStateRole)
        return false;
    FRows[static_cast<size_t>(AIndex.row())].Drawable = AValue.toInt() == Qt::Checked;
    emit dataChanged(AIndex, AIndex, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TDrawableTypesGridModel::flags(const QModelIndex& AIndex) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(AIndex);
    if (AIndex.isValid() && AIndex.column() == DrawColumn && FEditable) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TDrawableTypesGridModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole) return {};
    return ASection == DrawColumn ? QStringLiteral("Draw") : QStringLiteral("CSG Object");
}

// TDrawableTypesView

TDrawableTypesView::TDrawableTypesView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("DrawableTypesView"));
    setWindowTitle(QStringLiteral("Tipos Dibujables"));
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    Rows = new TDrawableTypesGridModel(this);
    Grid = NamedChild<QTableView>(body, QStringLiteral("Grid"));
    Grid->setModel(Rows);
    Grid->setAlternatingRowColors(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Grid->horizontalHeader()->setStretchLastSection(true);
    const auto button = [body](const char* AName, const char* ACaption) {
        auto* pushButton = NamedChild<QPushButton>(body, QLatin1String(AName));
        pushButton->setText(QLatin1String(ACaption));
        return pushButton;
    };
    BtnFirst = button("BtnFirst", "|<");
    BtnPrior = button("BtnPrior", "<");
    BtnNext = button("BtnNext", ">");
    BtnLast = button("BtnLast", ">|");
    BtnModify = button("BtnModify", "Modificar");
    BtnAccept = button("BtnAccept", "Aceptar");
    BtnCancel = button("BtnCancel", "Cancelar");
    ImageHelpEdit = NewHelpIcon(body, QStringLiteral("ImageHelpEdit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelpEdit);
    for (QPushButton* navigation : {BtnFirst, BtnPrior, BtnNext, BtnLast})
        buttons->addWidget(navigation);
    buttons->addStretch(1);
    for (QPushButton* command : {BtnModify, BtnAccept, BtnCancel})
        buttons->addWidget(command);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    resize(420, 620);
}

int TDrawableTypesView::CurrentRow() const {
    return qMax(0, Grid->currentIndex().row());
}

void TDrawableTypesView::SetCurrentRow(int ARow) {
    if (Rows->rowCount() == 0) return;
    const int row = qBound(0, ARow, Rows->rowCount() - 1);
    Grid->setCurrentIndex(Rows->index(row, 0));
    Grid->selectRow(row);
}
