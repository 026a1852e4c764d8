#pragma once

#include "ControllerPricedLines.h"
#include "ModelDeliveryNSls.h"
#include "ViewDocumentLines.h"

// The line window of a delivery note, for the note screen: the unit price always typed,
// whatever the note's price type, and the lines calculated as delivery-note lines.
class TLinDlnSlsController : public TPricedLinesController {
    Q_OBJECT

public:
    TLinDlnSlsController(TDocumentLinesHost AHost, TDlnSlsModel& AModel, TDeliveryNSlsOrm& ANote,
                         bool ADocumentEditing, TSetup* ASetup = nullptr,
                         TControllersManager* AManager = nullptr);
    ~TLinDlnSlsController() override;

protected:
    bool PricedByType() const override { return false; }
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void SetViewTexts(TDocumentLinesView& AView) override;
    QString WindowCaption() const override;
};

// The line window of a delivery note: the priced line of every document under the note's caption.
class TLinDlnSlsView : public TDocumentLinesView {
    Q_OBJECT

public:
    explicit TLinDlnSlsView(QWidget* AOwner = nullptr);
};
