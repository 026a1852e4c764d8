#pragma once

#include "ControllerPricedLines.h"
#include "ControllerPurchaseDocuments.h"
#include "Corvelan.Setup.h"
#include "IntlPurchaseDocuments.h"

// The screen of a purchase kind made only by conversion (orders, delivery notes, invoices):
// its list, card and edit page with header, lines, states and files shown, never edited;
// the document moves through its states, prints, and converts where its kind says so.
// The kind's model gives the documents; a kind class names its caption, series and conversions.
template <class TModel, class THeader> class TPurchaseBrowseController : public TPurchaseDocumentsController {
public:
    TPurchaseBrowseController(TSetup& ASetup, const TDocumentKind& AKind, TAppModule AModule)
        : TPurchaseDocumentsController(
              ASetup, AKind, AModule,
              std::make_unique<TModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

    TModel& Model() const { return static_cast<TModel&>(PricedModel()); }

protected:
    bool BrowseOnly() const override { return true; }
    std::unique_ptr<THeaderOrm> NewDocument() const override {
        return std::make_unique<THeader>(Setup().DisplayFormats());
    }
    QList<TDocumentColumn> ListColumns() const override { return IntlPurchaseDocuments::ListColumns(Kind()); }
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override {
        Model().LoadDocument(AId, static_cast<THeader&>(ADocument));
    }
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override {
        Model().LocateLines(AId, static_cast<THeader&>(ADocument));
    }
    // The lines are shown in the tree only.
    std::unique_ptr<TPricedLinesController> NewLineWindow(THeaderOrm&, bool) override { return nullptr; }
};
