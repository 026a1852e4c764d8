#pragma once

#include "ControllerPricedLines.h"
#include "ModelBudgetsSls.h"

// The line window of a sales quote, for the quote screen:
//
//   TLinBdgSlsController lines({window, content, [] { RebuildTree(); }, {}}, model, quote, editing,
//                              &setup, manager);
//   lines.NewLine();            // new-line button
//   lines.ModifyLine(index);    // double click or a node's modify button
//   lines.DeleteLine(index);    // a node's delete button (-1: no line selected)
//   lines.CloseIt();            // the screen changes mode or closes
class TLinBdgSlsController : public TPricedLinesController {
    Q_OBJECT

public:
    TLinBdgSlsController(TDocumentLinesHost AHost, TBudgetsSlsModel& AModel, TBudgetSlsOrm& AQuote,
                         bool ADocumentEditing, TSetup* ASetup = nullptr,
                         TControllersManager* AManager = nullptr);
    ~TLinBdgSlsController() override;

protected:
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void SetViewTexts(TDocumentLinesView& AView) override;
    QString WindowCaption() const override;
};
