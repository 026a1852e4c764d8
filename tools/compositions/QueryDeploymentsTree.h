#pragma once

#include "ORMQueryDeployment.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

using TQueryDeploymentList = std::vector<std::unique_ptr<TQueryDeploymentOrm>>;

// The flat tree of the composition query: a header row, then one row per record of the
// list (not owned). Edits go into the records only; an edited record shows the modified
// picture.
class TQueryDeploymentsTree : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TCell : int {
        ctStrip,
        ctCdParent,
        ctDsParent,
        ctFormulaCdComponent,
        ctFormulaQtyQuantity,
        ctDsComponent,
        ctFormulaFrente,
        ctFormulaFondo,
        ctFormulaAlto,
        ctModified,
        ctCellCount
    };
    // The row's record index (the row's tag); -1 for the header row.
    static constexpr int TagRole = Qt::UserRole;
    static constexpr int RowHeight = 19;

    explicit TQueryDeploymentsTree(const TQueryDeploymentList& AList, QObject* AParent = nullptr);

    // The list changed as a whole.
    void Refresh();
    static int CellWidth(int ACell);
    // The object name of a cell's editor or picture ("Edit02CD_PARENT", "ImageModified").
    static QString CellName(int ACell);
    // The record field an editable cell shows; empty for the others.
    static QString CellField(int ACell);

    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;

signals:
    // A value could not be stored: the text to show.
    void EditFailed(const QString& AMessage);

private:
    TQueryDeploymentOrm* Record(const QModelIndex& AIndex) const;

    const TQueryDeploymentList& FList;
};

// Edits a cell in a box named like the cell.
class TQueryDeploymentsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem& AOption,
                          const QModelIndex& AIndex) const override;
};
