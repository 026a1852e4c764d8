#pragma once

#include "ControllerPricedLines.h"
#include "ModelBudgetsPrs.h"
#include "ViewDocumentLines.h"

// The line window of a purchase quote, for the quote screen; its lines priced by the
// quote's (purchase) price schema and calculated as purchase quote lines.
class TLinBdgPrsController : public TPricedLinesController {
    Q_OBJECT

public:
    TLinBdgPrsController(TDocumentLinesHost AHost, TBudgetsPrsModel& AModel, TBudgetPrsOrm& AQuote,
                         bool ADocumentEditing, TSetup* ASetup = nullptr,
                         TControllersManager* AManager = nullptr);
    ~TLinBdgPrsController() override;

protected:
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void SetViewTexts(TDocumentLinesView& AView) override;
    QString WindowCaption() const override;
    // The item picker lists the items with their prices in the quote's purchase schema.
    std::pair<QString, QString> ItemPickerReferences() const override;

private:
    TBudgetPrsOrm& FQuote;
};

// The line window of a purchase quote: the priced line of every document under the
// quote's caption.
class TLinBdgPrsView : public TDocumentLinesView {
    Q_OBJECT

public:
    explicit TLinBdgPrsView(QWidget* AOwner = nullptr);
};
