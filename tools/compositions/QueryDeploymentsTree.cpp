#include "QueryDeploymentsTree.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QStyle>

namespace {

struct TCellSpec {
    int Width;
    const char* Name;
    const char* Field;
    const char* Title;
};

// clang-format off
const TCellSpec Cells[] = {
    {22, "", "", ""},
    {101, "Edit02CD_PARENT", "CD_PARENT", "Código"},
    {201, "edit03ds_parent", "", "Descripción"},
    {110, "Edit04FORMULA_CD_COMPONENT", "FORMULA_CD_COMPONENT", "Cómponente"},
    {90, "Edit05FORMULA_QTY_CANTIDAD", "FORMULA_QTY_QUANTITY", "Cantidad"},
    {200, "edit06ds_component", "", "Descripción"},
    {150, "Edit07FORMULA_FRENTE", "FORMULA_DIM_X", "FRENTE"},
    {150, "Edit08FORMULA_FONDO", "FORMULA_DIM_Y", "FONDO"},
    {150, "Edit09FORMULA_ALTO", "FORMULA_DIM_Z", "ALTO/GRUESO"},
    {17, "ImageModified", "", ""},
};
// clang-format on

// The fields the two label cells show.
QString ShownField(int ACell) {
    if (ACell == TQueryDeploymentsTree::ctDsParent) return QStringLiteral("DS_PARENT");
    if (ACell == TQueryDeploymentsTree::ctDsComponent) return QStringLiteral("DS_COMPONENT");
    return TQueryDeploymentsTree::CellField(ACell);
}

} // namespace

TQueryDeploymentsTree::TQueryDeploymentsTree(const TQueryDeploymentList& AList, QObject* AParent)
    : QAbstractTableModel(AParent), FList(AList) {}

void TQueryDeploymentsTree::Refresh() {
    beginResetModel();
    endResetModel();
}

int TQueryDeploymentsTree::CellWidth(int ACell) {
    return Cells[ACell].Width;
}

QString TQueryDeploymentsTree::CellName(int ACell) {
    return QString::fromLatin1(Cells[ACell].Name);
}

QString TQueryDeploymentsTree::CellField(int ACell) {
    return QString::fromLatin1(Cells[ACell].Field);
}

int TQueryDeploymentsTree::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FList.size()) + 1;
}

int TQueryDeploymentsTree::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : ctCellCount;
}

TQueryDeploymentOrm* TQueryDeploymentsTree::Record(const QModelIndex& AIndex) const {
    if (!AIndex.isValid() || AIndex.row() == 0) return nullptr;
    return FList[static_cast<std::size_t>(AIndex.row() - 1)].get();
}

QVariant TQueryDeploymentsTree::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid()) return {};
    const int cell = AIndex.column();
    if (AIndex.row() == 0) {
        if (ARole == Qt::DisplayRole) return QString::fromUtf8(Cells[cell].Title);
        if (ARole == TagRole) return -1;
        if (ARole == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    const TQueryDeploymentOrm* record = Record(AIndex);
    switch (ARole) {
    case TagRole:
        return AIndex.row() - 1;
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QString field = ShownField(cell);
        return field.isEmpty() ? QVariant() : QVariant(record->Field(field).AsString());
    }
    case Qt::DecorationRole:
        if (cell == ctModified && record->LineState == rsModified)
            return QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton);
        return {};
    case Qt::AccessibleTextRole:
        return cell == ctModified && record->LineState == rsModified ? CellName(ctModified) : QString();
    default:
        return {};
    }
}

bool TQueryDeploymentsTree::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) {
    TQueryDeploymentOrm* record = Record(AIndex);
    const QString field = CellField(AIndex.column());
    if (!record || field.isEmpty() || ARole != Qt::EditRole) return false;
    record->Edit();
    try {
        record->Field(field).SetAsString(AValue.toString().trimmed());
        record->LineState = rsModified;
    } catch (const std::exception& e) {
        emit EditFailed(QStringLiteral("Error : ") + QString::fromUtf8(e.what()));
    }
    record->Post();
    emit dataChanged(index(AIndex.row(), 0), index(AIndex.row(), ctCellCount - 1));
    return true;
}

Qt::ItemFlags TQueryDeploymentsTree::flags(const QModelIndex& AIndex) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(AIndex);
    if (AIndex.isValid() && AIndex.row() > 0 && !CellField(AIndex.column()).isEmpty())
        flags |= Qt::ItemIsEditable;
    return flags;
}

QWidget* TQueryDeploymentsDelegate::createEditor(QWidget* AParent, const QStyleOptionViewItem& AOption,
                                                 const QModelIndex& AIndex) const {
    QWidget* editor = QStyledItemDelegate::createEditor(AParent, AOption, AIndex);
    if (editor) editor->setObjectName(TQueryDeploymentsTree::CellName(AIndex.column()));
    return editor;
}
