#pragma once

#include "Corvelan.MemTable.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>

#include <vector>

class QAbstractItemView;

// The grid's model of a TMemTable (not owned; it must outlive the model). Decimals show
// with their column's display format and are typed with the user's decimal point (a
// group separator is refused rather than guessed at); "Y"/"N" columns declared as check
// columns show as check boxes. A change of the whole table (an update of the table: a
// pass over its rows, a clean-up, an emptying) reaches the views as one reset.
class TMemTableModel : public QAbstractTableModel, private TMemTableObserver {
    Q_OBJECT

public:
    explicit TMemTableModel(TMemTable& ATable, QObject* AParent = nullptr);
    ~TMemTableModel() override;

    TMemTable& Table() const { return FTable; }

    void SetHeaders(const QStringList& AHeaders);
    void SetDisplayFormat(int AColumn, const QString& AFormat);
    // A text column holding date-times ("yyyy-MM-dd HH:mm:ss") shown in that format.
    void SetDateFormat(int AColumn, const QString& AFormat);
    // Only these columns take the user's edits.
    void SetEditable(int AColumn, bool AEditable = true);
    // A "Y"/"N" column shown as a check box; the user ticks it only when it is editable.
    void SetCheckColumn(int AColumn);
    bool IsCheckColumn(int AColumn) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A value the table refuses goes to the application-wide handler and changes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct TPresentation {
        QString DisplayFormat;
        QString DateFormat;
        bool Editable = false;
        bool Check = false;
    };

    void UpdateStarted() override;
    void UpdateEnded() override;
    void RowsAboutToBeInserted(int AFirst, int ALast) override;
    void RowsInserted() override;
    void RowAboutToBeRemoved(int ARow) override;
    void RowRemoved() override;
    void ValuesChanged(int ARow, int AFirstColumn, int ALastColumn) override;

    QString DisplayText(int ARow, int AColumn) const;
    QString EditText(int ARow, int AColumn) const;
    bool WriteTyped(int ARow, int AColumn, const QString& AText);
    TPresentation& Presentation(int AColumn);

    TMemTable& FTable;
    std::vector<TPresentation> FPresentation;
    QStringList FHeaders;
};

// Paints a "Y"/"N" check column as a check box centred in its cell and toggles it on a
// click or the space bar, when the model lets the user tick it.
class TYesNoCheckDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    static QRect CheckRect(const QStyleOptionViewItem& option);
};

// The view shows every check column of the model with a TYesNoCheckDelegate it owns.
void ShowCheckColumns(QAbstractItemView& AView, const TMemTableModel& AModel);
