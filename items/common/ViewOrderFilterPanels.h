#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TCustomViewLayout;
class TPopOverPanel;

// One column the list can be ordered by.
struct TOrderChoice {
    QString Column; // CD_ITEM
    QString Caption;
};

// One value of the filter: its field, the name its controls take, its caption and the
// codes with their descriptions to choose from, in the order shown.
struct TFilterChoice {
    QString Field; // CD_FAMILY; the description combo takes DS_FAMILY
    QString Name;  // Family: LabelFilterFamily, BtnClearFilterFamily
    QString Caption;
    QList<QPair<QString, QString>> Choices;
};

// What the panels act on: the list's order and filter, and its search.
class ISearchPanelsTarget {
public:
    virtual ~ISearchPanelsTarget() = default;
    // An empty list leaves the rows in the database's order.
    virtual void SetOrderBy(const QStringList& AColumns) = 0;
    // Only the values set, by field.
    virtual void SetFilter(const QMap<QString, QString>& AValues) = 0;
    // Searches again and focuses the list.
    virtual void Search() = 0;
    virtual void ShowMessage(const QString& AText) = 0;
};

// The order-by and filter pop-over panels of a search page with their buttons and
// summary texts. They only collect the choice; it reaches the target when a panel
// hides (however it closes) and when the whole filter is cleared. The choice is kept
// in the screen's saved layout ("OrderBy", "Filter<field>").
class TOrderFilterPanels : public QObject {
    Q_OBJECT

public:
    TOrderFilterPanels(QWidget* APage, ISearchPanelsTarget& ATarget, const QList<TOrderChoice>& AOrders,
                       const QList<TFilterChoice>& AFilters);

    QPushButton* BtnOrderBy = nullptr;
    QLabel* TextOrderBy = nullptr;
    TPopOverPanel* MultiViewOrderBy = nullptr;
    QPushButton* BtnFilter = nullptr;
    QPushButton* BtnClearFilter = nullptr;
    QLabel* TextFilter = nullptr;
    TPopOverPanel* MultiViewFilter = nullptr;

    // The column of the marked choice; empty when none.
    QString OrderColumn() const;
    void MarkOrder(const QString& AColumn);
    // The value of a filter field; null when not set.
    QString FilterValue(const QString& AField) const { return FFilter.value(AField); }
    void SetFilterValue(const QString& AField, const QString& ACode);

    // New codes and descriptions to choose from, by field; the values chosen stay.
    void SetFilterChoices(const QList<TFilterChoice>& AFilters);

    void OnHiddenOrderBy();
    void OnHiddenFilter();
    void OnClickClearFilter();
    void OnClickClearFilterItem(const QString& AField);

    void SaveLayout(TCustomViewLayout& ALayout) const;
    // Marks the saved order, restores the filter values that are not blank and applies
    // the order; the screen applies the filter when it starts (OnHiddenFilter).
    void ApplyLayout(const TCustomViewLayout& ALayout);
    // Only the filter values that are not blank; nothing is handed to the target.
    void RestoreFilterValues(const TCustomViewLayout& ALayout);

private:
    struct TFilterRow {
        TFilterChoice Choice;
        QComboBox* Codes = nullptr;
        QComboBox* Descriptions = nullptr;
    };
    void BuildOrderPanel(QWidget* APage, const QList<TOrderChoice>& AOrders);
    void BuildFilterPanel(QWidget* APage, const QList<TFilterChoice>& AFilters);
    void AddFilterRow(const TFilterChoice& AChoice);
    void ShowFilterValue(const TFilterRow& ARow);
    void FillChoices(const TFilterRow& ARow);
    void TakeChosen(const QString& AField, int AIndex);
    void HandFilter();

    ISearchPanelsTarget& FTarget;
    QList<QPair<TOrderChoice, QRadioButton*>> FOrders;
    QList<TFilterRow> FRows;
    QMap<QString, QString> FFilter;
};
