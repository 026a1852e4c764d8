#pragma once

#include "ControllerDocumentLines.h"
#include "ModelBudgetsSls.h"

class TControllersManager;
class TSetup;
class TToolTipsController;

// The line window of a sales quote, for the quote screen:
//
//   TLinBdgSlsController lines({window, content, [] { RebuildTree(); }, {}}, model, quote, editing,
//                              &setup, manager);
//   lines.NewLine();            // new-line button
//   lines.ModifyLine(index);    // double click or a node's modify button
//   lines.DeleteLine(index);    // a node's delete button (-1: no line selected)
//   lines.CloseIt();            // the screen changes mode or closes
//
// Lines are taxed by the quote's date and surcharge; an item comes from the item picker
// ("TItemsController", opened at once on a new line when the enterprise asks for it),
// from a code typed into the line or from an item record dropped on the line tab.
class TLinBdgSlsController : public TDocumentLinesController {
    Q_OBJECT

public:
    static inline const QString ItemsPicker = QStringLiteral("TItemsController");

    TLinBdgSlsController(TDocumentLinesHost AHost, TBudgetsSlsModel& AModel, TBudgetSlsOrm& AQuote,
                         bool ADocumentEditing, TSetup* ASetup = nullptr,
                         TControllersManager* AManager = nullptr);
    ~TLinBdgSlsController() override;

    // The item into the open line, priced and calculated; nothing without a line window.
    void SetItem(const TItemForLine& AItem);
    // A new line with the item already in it (no item picker opened for it).
    void NewLineOfItem(const TItemForLine& AItem);
    // Opens the item picker; false (nothing opened) while it is not available.
    bool OpenItemPicker();
    bool ItemPickerAvailable() const;
    // The tooltips of the open line window (the quote screen's module); nullptr without one.
    TToolTipsController* ToolTips() const { return FToolTipsLine.get(); }

protected:
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void SetViewTexts(TDocumentLinesView& AView) override;
    void PrepareView(TDocumentLinesView& AView) override;
    // Enter after an item code typed brings the item in and goes on to the quantity.
    bool EnterTaken() override;
    void BeforeAccept() override;
    void StartNewLine() override;
    void ViewClosed() override;

    // Items dropped on the line tab go into the edited line.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void ItemCodeEntered();

    TBudgetsSlsModel& FModel;
    TBudgetSlsOrm& FQuote;
    TSetup* FSetup;
    TControllersManager* FManager;
    bool FItemCodeTyped = false;
    bool FItemGiven = false;
    std::unique_ptr<TToolTipsController> FToolTipsLine;
};
