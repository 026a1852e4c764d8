#pragma once

#include "Corvelan.IntlBulkScreen.h"
#include "Corvelan.ModuleController.h"

#include <QAbstractButton>
#include <QAction>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QTableView;
class TBulkScreenView;
class TCustomModel;
class TCustomOrm;
class TMemTable;
class TMemTableModel;

// The frame the bulk editing screens share: the view shown in view mode with its grid
// active and the saved layout, the bring-to-front animation, and the texts and column
// heads applied again when the language changes.
//
// On a window built on TBulkScreenView it also holds the screens' common commands: the
// search into the list (edit mode), the cancel that empties it, the statement shown in the
// grid's place, the marks and the clean-ups of the listed rows; a screen gives its search,
// its emptying of the list, the question of its cancel and its save.
class TBulkScreenController : public TViewController {
    Q_OBJECT

public:
    using TViewController::TViewController;

    void BringToFront() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    virtual void SetIntlViewTexts() = 0;
    virtual void ApplyColumnsPresentation() {}
    // The screen's columns, each then as wide as its heading at least.
    void PresentColumns();
    // The grid of the listed rows: the frame's view's, unless the screen has a view of its own.
    virtual QTableView* ResultsGrid() const;

    // The search of the criteria into the list: refused without any criterion, the list
    // emptied when the search fails; once it ran, the number of rows listed and edit mode.
    void OnClick_ExecuteSelect();
    virtual void OnClick_SaveToDatabase() {}
    // Asks the screen's question when it has one, then empties the list (view mode).
    void OnClick_Cancel();
    void OnClick_ViewQuery();
    void OnClick_CheckAll();
    void OnClick_UncheckAll();
    void OnClick_ToggleChecks();
    void OnClick_CleanupMarked();
    void OnClick_CleanupPrevExists();
    // True when a criterion is typed; otherwise false with the refusal shown.
    virtual bool SelectionCriteriaIsCorrect();

protected:
    // Attaches the view, builds it (InitializeView), routes the model's messages to it
    // and shows it.
    void RunView(TFormCustomView* AView, TCustomModel& AModel, QWidget* AGrid);
    virtual void InitializeView() = 0;
    // The part of the view the bring-to-front animation moves.
    virtual QWidget* AnimatedRoot() const;
    // One order box at a time: ticking one unticks the others, and the ticked box's
    // column (none once it is unticked) orders the next search. A box without a column
    // does not stay ticked.
    void ChooseOrderBox(QCheckBox* ABox, const QString& AColumn, const QList<QCheckBox*>& ABoxes);

    // The statement of the last search shown in place of the grid, or the grid again.
    static void ToggleQueryView(QPlainTextEdit& AMemo, QWidget& AGrid, const QString& AStatement);

    // Each menu action runs its handler of the screen, guarded.
    template <class TScreen>
    void ConnectActions(TScreen* AScreen,
                        std::initializer_list<std::pair<QAction*, void (TScreen::*)()>> AHandlers) {
        for (const auto& [action, handler] : AHandlers)
            GuardedConnect(action, &QAction::triggered,
                           [AScreen, handler = handler] { (AScreen->*handler)(); });
    }
    // A menu opened beside its button, which stays the button the menu's actions act on.
    void OpenButtonMenu(QAbstractButton* AButton, QMenu* APopup);
    // Yes or No, No the default.
    bool Confirmed(const QString& AText);

    // The listed rows the marks' commands act on: their mark column and the column that
    // flags a row already stored (-1: none). With AFirstRowAfterChanges a change of the
    // list leaves it on its first row.
    void SetListedRows(TMemTable& ATable, int ACheckMark, int AExistsPreviously = -1,
                       bool AFirstRowAfterChanges = false);
    // Runs a change of the whole list with the grid's repainting suspended.
    void WithoutRepaint(const std::function<void()>& AChange);

    // The window of a screen built on TBulkScreenView, and the parts its screens share.
    TBulkScreenView* BulkScreenView() const;
    // The grid shows the grid model's table: those columns as "Y"/"N" boxes, those the user
    // edits. The screen owns the grid model, after the table it shows: the model lets go of
    // the table when it goes.
    void ShowListedRows(TMemTableModel& AGridModel, const QList<int>& AChecks, const QList<int>& AEditable);
    // The window's caption, the screen's texts, the criteria's labels in their order and the
    // refusal of a search without any criterion.
    void ApplyScreenTexts(const QString& ACaption, const TIntlBulkScreen& ATexts,
                          const QStringList& ACriteria, const QString& ANoCriterion);
    // The criteria and the search in view mode, the list, its buttons and a column's menu
    // button in edit mode; Accept saves and Esc cancels.
    void RegisterScreenControls();
    // The order boxes, the buttons, the help icon and the marks' menu.
    void WireScreen();
    // The criteria typed: each negation box as "Y" or "N" into NOT_<column>, each text
    // typed, trimmed, into its column.
    void CriteriaInto(TCustomOrm& ARecord) const;

    // A screen's part of the search: fills the list from the criteria, the statement into
    // FLastStatement; the number of rows listed, or none when nothing is to be shown.
    virtual std::optional<int> SearchList() { return std::nullopt; }
    // Empties the list of rows.
    virtual void EmptyList() {}
    // The question the cancel asks before the list is emptied; empty when it asks none.
    virtual QString CancelQuestion() const { return {}; }
    // The list emptied, the criteria shown again (view mode).
    void ClearList();

    QString FOrderBy;
    QPointer<QAbstractButton> FTheButton;
    QStringList FLastStatement;

private:
    bool FOrderByFenceUp = true;
    QPointer<QWidget> FGrid;
    TMemTable* FListed = nullptr;
    int FCheckMark = -1;
    int FExistsPreviously = -1;
    bool FFirstRowAfterChanges = false;
    QString FNoCriterion;
};
