#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <vector>

class TIssuingDlnSlsList;
class TIssuingDlnSlsOrm;
class TMemTable;

// The issuing tool's grid over the selected notes: a check box, then the given columns.
// Texts are formatted when the view asks for them, so only the rows on the screen are.
class TIssuingDlnSlsGridModel final : public QAbstractTableModel {
public:
    TIssuingDlnSlsGridModel(QStringList AColumns, QStringList AHeadings, QObject* AParent = nullptr);

    // One row per note, each chosen.
    void ShowNotes(const TIssuingDlnSlsList& ANotes);
    bool RowChosen(int ANote) const;
    void SetRowChosen(int ANote, bool AChosen);
    void RemoveRow(int ANote);

    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override;

private:
    QString DisplayText(int ARow, int AColumn) const;
    bool RightAligned(int AColumn) const;

    QStringList FColumns;
    QStringList FHeadings;
    std::shared_ptr<const TIssuingDlnSlsOrm> FShape;
    std::shared_ptr<const TMemTable> FTable;
    std::vector<int> FFields; // the shape's field of each shown column
    std::vector<int> FRows;   // the table's row of each grid row
    std::vector<char> FChosen;
};
