#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// The criteria of a sales-document list (quotes, orders, delivery notes, invoices,
// manufacturing orders, collection events); a null column sets no criterion. The last
// five columns serve the collection events only.
class TFilterDocsSlsOrm final : public TCustomOrm {
public:
    explicit TFilterDocsSlsOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFilterDocsSlsOrm> Clone() const { return CloneOrm(*this); }

    // The fifteen columns a document list filters by, in the order of its conditions.
    static const QStringList& ListColumns();

    TOrmField* FCD_DOC_STATE = nullptr;
    TOrmField* FCD_SERIES = nullptr;
    TOrmField* FNM_DOC_SINCE = nullptr;
    TOrmField* FDTE_SINCE = nullptr;
    TOrmField* FHIS_DOCUMENT = nullptr;
    TOrmField* FDTE_HIS_DATE = nullptr;
    TOrmField* FCD_CUSTOMER = nullptr;
    TOrmField* FCD_AGENT = nullptr;
    TOrmField* FCD_ZONE = nullptr;
    TOrmField* FCD_CUSTOMER_TYPE = nullptr;
    TOrmField* FCD_ROUTE = nullptr;
    TOrmField* FCD_TRANSPORT = nullptr;
    TOrmField* FCD_PAYMENT_FORM = nullptr;
    TOrmField* FCD_ACTIVITY = nullptr;
    TOrmField* FCD_CURRENCY = nullptr;
    TOrmField* FID_REMITTANCE = nullptr;
    TOrmField* FDTE_DUE_SINCE = nullptr;
    TOrmField* FCD_EVENT_TYPE = nullptr;
    TOrmField* FCD_BANK = nullptr;
    TOrmField* FCD_HIS_BANK = nullptr;

protected:
    void Initialize() override;
};
