#pragma once

#include "Corvelan.CustomView.h"

#include <QAbstractItemView>
#include <QList>
#include <QString>

class QAction;
class QCheckBox;
class QFont;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QVBoxLayout;

// One criterion of a bulk screen's search: its label, its box with the order box at its
// right end, its negation box (none where the column cannot be negated) and the menu
// button of its column (none on a screen without column menus).
struct TBulkCriterion {
    QString Column;
    QLabel* Label = nullptr;
    QLineEdit* Edit = nullptr;
    QCheckBox* OrderBy = nullptr;
    QCheckBox* Not = nullptr;
    QPushButton* Menu = nullptr;
};

// A criterion as a screen lists them: its column and whether it can be negated.
struct TBulkCriterionSpec {
    const char* Column;
    bool Negable;
};

// The window the bulk screens share: the criteria of the search under the title and the
// count of rows listed, the buttons that search, save, cancel and clean the list up, the
// marks' menu, and the grid of the listed rows or, in its place, the statement of the last
// search. Each screen arranges these parts; a button or the statement box that a screen
// does not have stays null. F5 runs the search while its button is enabled.
class TBulkScreenView : public TFormCustomView {
    Q_OBJECT

public:
    // The criterion of that column; null when there is none.
    const TBulkCriterion* Criterion(const QString& AColumn) const;

    QGroupBox* PanelCriteria = nullptr;
    QLabel* TextTitle = nullptr;
    QLabel* TextSelection = nullptr;
    QToolButton* ImageHelp = nullptr;
    QList<TBulkCriterion> Criteria;

    QPushButton* BtnExecuteSelect = nullptr;
    QPushButton* BtnSaveToDatabase = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnViewQuery = nullptr;
    QPushButton* BtnCleanupPrevExists = nullptr;
    QPushButton* BtnCleanupMarked = nullptr;
    QPushButton* BtnMenuCheckMark = nullptr;
    QTableView* Grid = nullptr;
    QPlainTextEdit* Memo = nullptr;

    QMenu* PopupMenuCHECK_MARK = nullptr;
    QAction* MenuItemCheckAll = nullptr;
    QAction* MenuItemUncheckAll = nullptr;
    QAction* MenuItemToggleChecks = nullptr;

protected:
    // The window AName of that size in the middle of the screen, its criteria panel
    // (PanelCriteria, named APanelName) on top; below it come, as the screen adds them, its
    // rows of buttons, the grid taking the rest and the statement box in the grid's place.
    TBulkScreenView(const QString& AName, const QSize& ASize, const QString& APanelName, QWidget* AOwner);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The title, the count and the help icon in a row, title first and help last.
    QHBoxLayout* NewTitleRow(QWidget* APanel);
    // A criterion of the column, with its label named ALabelName, added to Criteria.
    TBulkCriterion& AddCriterion(QWidget* APanel, const QString& AColumn, const QString& ALabelName,
                                 bool ANegable);
    // The criterion in a row of the panel: the label, the box over two cells, then the
    // negation and the menu button where it has them.
    static void PlaceCriterion(QGridLayout& AGrid, const TBulkCriterion& ACriterion, int ARow, int AColumn);
    QHBoxLayout* AddRow();
    // The buttons named as their members, in a row of their own: the search, the save and
    // the cancel, with the statement's and the drop of the rows stored already when
    // AStatement; the drop of the marked rows is made but left for the screen to place.
    QHBoxLayout* AddListButtons(bool AStatement);
    // The grid of the listed rows: whole rows selected one at a time, columns sized by the
    // user, rows 20 pixels high and a context menu of the screen's own.
    void AddGrid(QAbstractItemView::EditTriggers ATriggers);
    // The read-only box of the last statement, hidden until asked for.
    void AddMemo(const QFont& AFont);
    // The marks' menu: check all, uncheck all and toggle, captioned by the screen.
    void BuildCheckMarkMenu();
    static QAction* NamedAction(QMenu* AMenu, const QString& AName, const QString& ACaption = {});

private:
    QVBoxLayout* FLayout = nullptr;
};
