#pragma once

#include "Corvelan.CustomView.h"

#include <QString>

#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

// Where a criterion stands on the criteria area.
enum class TBulkCriterionArea : quint8 { Component, Parent, Drawing1, Drawing2, Drawing3, MoreProperties };

// One typed criterion: its label, its edit with the order box at its right end, and its
// NOT and WITHOUT boxes (none where the criterion has no such twin).
struct TBulkComponentCriterion {
    QString Field;       // the criteria record's field
    QString NotFlag;     // its NOT_ twin
    QString WithoutFlag; // its WITHOUT_ twin; empty when it has none
    QString OrderText;   // the column the order box sorts by
    TBulkCriterionArea Area = TBulkCriterionArea::Component;
    QLabel* Label = nullptr;
    QLineEdit* Edit = nullptr;
    QCheckBox* Not = nullptr;
    QCheckBox* Without = nullptr;
    QCheckBox* OrderBy = nullptr;
};

// A band that folds away under its caption.
class TBulkExpander : public QWidget {
    Q_OBJECT

public:
    TBulkExpander(QWidget* AParent, const QString& AName, const QString& ACaption, bool AExpanded);

    QWidget* Content() const { return FContent; }
    bool Expanded() const;
    void SetExpanded(bool AValue);
    void SetCaption(const QString& ACaption);

private:
    QToolButton* FHeader = nullptr;
    QWidget* FContent = nullptr;
};

// The configuration-components bulk screen: the criteria area (component criteria,
// the parent's data, the three drawings' placements and further properties, each edit
// with its order box), the result grid or the executed query in its place, and the
// script and updates bands. F5 runs the search while its button is enabled.
// One column's menu of value changes: the field it changes, its captions (fixed texts of
// the form) and its entries; no new-value entry for the component.
struct TBulkColumnMenu {
    QString Field;
    QString Caption;
    QString NewCaption;
    QString NewLabel;
    QMenu* Menu = nullptr;
    QAction* Replace = nullptr;
    QAction* Add = nullptr;
    QAction* NewValue = nullptr;
};

class TBulkComponentsView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TBulkComponentsView(QWidget* AOwner = nullptr);

    // The criterion of that field; null when there is none.
    const TBulkComponentCriterion* Criterion(const QString& AField) const;
    const std::vector<TBulkComponentCriterion>& Criteria() const { return FCriteria; }
    // Every order box: the criteria's, then the two of the descriptions.
    std::vector<QCheckBox*> OrderBoxes() const;

    QWidget* LayoutRoot = nullptr;
    TBulkExpander* ExpanderSelection = nullptr;
    QLabel* TextTitle = nullptr;
    QLabel* TextSelection = nullptr;
    QToolButton* ImageHelp = nullptr;
    QPushButton* BtnExecuteSelect = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSaveToDatabase = nullptr;
    QPushButton* BtnViewQuery = nullptr;
    QPushButton* BtnCleanupMarked = nullptr;

    QGroupBox* GroupBoxPARENT_DATA = nullptr;
    QLineEdit* EditDIM_X = nullptr;
    QLineEdit* EditDIM_Y = nullptr;
    QLineEdit* EditDIM_Z = nullptr;
    // The parent's five code lists go here, one row each.
    QFormLayout* LookupsLayout = nullptr;
    QCheckBox* CheckBoxOrderByDS_PARENT = nullptr;
    QCheckBox* CheckBoxOrderByDS_COMPONENT = nullptr;

    QTabWidget* TabControlDrawings = nullptr;
    QWidget* TabDraw1 = nullptr;
    QWidget* TabDraw2 = nullptr;
    QWidget* TabDraw3 = nullptr;
    QGroupBox* GroupBoxMoreProperties = nullptr;

    QTableView* Grid = nullptr;
    QPlainTextEdit* Memo = nullptr;

    TBulkExpander* ExpanderScript = nullptr;
    QPlainTextEdit* MemoScriptINITIAL = nullptr;
    QPushButton* BtnApplyScriptToAll = nullptr;
    QPushButton* BtnApplyScriptToMarked = nullptr;
    QCheckBox* SwitchFixScript = nullptr;
    QLabel* TextWarmScriptUse = nullptr;

    TBulkExpander* ExpanderUpdates = nullptr;
    QPushButton* BtnMenuCheckMark = nullptr;
    QPushButton* BtnMenuParent = nullptr;
    QPushButton* BtnMenuNM_COMPONENT = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button3 = nullptr;
    QMenu* PopupMenuCHECK_MARK = nullptr;
    QAction* MenuItemCheckAll = nullptr;
    QAction* MenuItemUncheckAll = nullptr;
    QAction* MenuItemToggleChecks = nullptr;
    // The component commands, first in the component's menu.
    QAction* MenuItemAddConfigComp = nullptr;
    QAction* MenuItemChangeConfigCompBy = nullptr;
    QAction* MenuItemDeleteConfigComp = nullptr;
    // In the order of "Field to modify".
    const std::vector<TBulkColumnMenu>& ColumnMenus() const { return FColumnMenus; }
    // The menu of that field; null when it has none.
    const TBulkColumnMenu* ColumnMenu(const QString& AField) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCriteriaArea(QWidget* AParent);
    QWidget* BuildButtons(QWidget* AParent);
    void BuildCriteria();
    void PlaceCriterion(TBulkComponentCriterion& ACriterion, QWidget* AParent, QGridLayout* ALayout,
                        int ARow);
    QWidget* BuildParentGroup(QWidget* AParent);
    void BuildBands(QWidget* AParent);
    void BuildMenus();

    std::vector<TBulkComponentCriterion> FCriteria;
    std::vector<TBulkColumnMenu> FColumnMenus;
};
