#pragma once

#include "ControllerPricedLines.h"
#include "ModelOrdersSls.h"
#include "ViewDocumentLines.h"

// The line window of a sales order, for the order screen; its lines priced by the
// order's price type and calculated as order lines.
class TLinOrdSlsController : public TPricedLinesController {
    Q_OBJECT

public:
    TLinOrdSlsController(TDocumentLinesHost AHost, TOrdSlsModel& AModel, TOrderSlsOrm& AOrder,
                         bool ADocumentEditing, TSetup* ASetup = nullptr,
                         TControllersManager* AManager = nullptr);
    ~TLinOrdSlsController() override;

protected:
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void SetViewTexts(TDocumentLinesView& AView) override;
    QString WindowCaption() const override;
};

// The line window of a sales order: the priced line of every document under the order's caption.
class TLinOrdSlsView : public TDocumentLinesView {
    Q_OBJECT

public:
    explicit TLinOrdSlsView(QWidget* AOwner = nullptr);
};
