#pragma once

#include "KindDocumentConversion.h"
#include "ORMOrderMnf.h"
#include "SalesDocumentsModel.h"

// The manufacturing orders as the document screen lists, filters and heads them: a
// sales document of a customer, its list searched through texts kept by the database.
// One order's load with its line facts, its save and delete stay TOrdersMnfModel's.
class TOrdersMnfScreenModel
    : public TSalesDocumentsModel<TOrderMnfOrm, TLinOrdMnfOrm, TOrdMnfStateOrm, &OrdMnfKind> {
public:
    TOrdersMnfScreenModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                          bool AInitialize);
    ~TOrdersMnfScreenModel() override;

    static TFilterDocsSlsColumns FilterColumns();
    // Those of the priced documents; a printed order's cut list and drawings are its own only.
    QList<TDocumentReportLookup> ReportLookups() const override;
};

// The order list as a list whose search reads texts kept by the database.
TSearchTextSource OrdersMnfSearchTextSource();

// The conversion of an order into a sales delivery note ("OrderMnfToDeliveryNSls"), as
// its convert menu checks and asks; the texts exist in Spanish only.
const TDocumentConversionKind& OrderMnfToDeliveryNoteConversion();
