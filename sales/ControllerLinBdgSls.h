#pragma once

#include "ControllerDocumentLines.h"
#include "ModelBudgetsSls.h"

class TControllersManager;
class TSetup;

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
// ("TItemsController", opened at once on a new line when the enterprise asks for it)
// or from a code typed into the line.
class TLinBdgSlsController : public TDocumentLinesController {
    Q_OBJECT

public:
    static inline const QString ItemsPicker = QStringLiteral("TItemsController");

    TLinBdgSlsController(TDocumentLinesHost AHost, TBudgetsSlsModel& AModel, TBudgetSlsOrm& AQuote,
                         bool ADocumentEditing, TSetup* ASetup = nullptr,
                         TControllersManager* AManager = nullptr);

    // The item into the open line, priced and calculated; nothing without a line window.
    void SetItem(const TItemForLine& AItem);
    // Opens the item picker; false (nothing opened) while it is not available.
    bool OpenItemPicker();
    bool ItemPickerAvailable() const;

protected:
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void PrepareView(TDocumentLinesView& AView) override;
    void StartNewLine() override;

private:
    void ItemCodeEntered();

    TBudgetsSlsModel& FModel;
    TBudgetSlsOrm& FQuote;
    TSetup* FSetup;
    TControllersManager* FManager;
    bool FItemCodeTyped = false;
};
