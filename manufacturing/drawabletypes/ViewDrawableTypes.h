#pragma once

#include "Corvelan.CustomView.h"

#include <QAbstractTableModel>

#include <vector>

class QPushButton;
class QTableView;
class QToolButton;

// The drawable kinds of the logged user as the grid shows them: a tick ("Draw") and
// the kind's name ("CSG Object"); ticks change only while the grid is editable.
class TDrawableTypesGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct TRow {
        QString Code;
        QString Name;
        bool Drawable = false;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<TRow> ARows);
    const std::vector<TRow>& Rows() const { return FRows; }
    void SetEditable(bool AEditable);

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;

private:
    std::vector<TRow> FRows;
    bool FEditable = false;
};

// The form of the drawable kinds: the grid, Modify, Accept and Cancel, the navigation
// buttons and the help icon.
class TDrawableTypesView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TDrawableTypesView(QWidget* AOwner = nullptr);

    TDrawableTypesGridModel* Rows = nullptr;
    QTableView* Grid = nullptr;
    QPushButton* BtnModify = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnFirst = nullptr;
    QPushButton* BtnPrior = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnLast = nullptr;
    QToolButton* ImageHelpEdit = nullptr;

    // The grid's current row, 0 when none; moves it within the rows.
    int CurrentRow() const;
    void SetCurrentRow(int ARow);
};
