#pragma once

#include "ControllerPricedLines.h"
#include "ModelInvoicesSls.h"
#include "ViewDocumentLines.h"

// The line window of a sales invoice, for the invoice screen; its lines priced by the
// invoice's price type and calculated as invoice lines. A duplicated line comes from no
// other document: it would invoice its delivery-note line twice.
class TLinInvSlsController : public TPricedLinesController {
    Q_OBJECT

public:
    TLinInvSlsController(TDocumentLinesHost AHost, TInvSlsModel& AModel, TInvoiceSlsOrm& AInvoice,
                         bool ADocumentEditing, TSetup* ASetup = nullptr,
                         TControllersManager* AManager = nullptr);
    ~TLinInvSlsController() override;

protected:
    // A new line of the same item and amounts, from no other document.
    bool Duplicate(const TCustomOrm& ALine) override;
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void SetViewTexts(TDocumentLinesView& AView) override;
    QString WindowCaption() const override;
};

// The line window of a sales invoice: the priced line of every document under the invoice's
// caption, its description a memo that enlarges to read a long text.
class TLinInvSlsView : public TDocumentLinesView {
    Q_OBJECT

public:
    explicit TLinInvSlsView(QWidget* AOwner = nullptr);
};
