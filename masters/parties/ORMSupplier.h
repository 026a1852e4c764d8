#pragma once

#include "Corvelan.ORMClasses.h"
#include "PartyColumns.h"

#include <memory>

// The 93 columns of a supplier; the 13 descriptions joined from the master tables are
// never written.
const TPartyColumns& SupplierColumns();

// One supplier (table SUPPLIERS) with the descriptions of the codes it refers to.
class TSupplierOrm : public TCustomOrm {
public:
    explicit TSupplierOrm(const TDisplayFormats& formats);

    std::unique_ptr<TSupplierOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_SUPPLIER = nullptr;
    TOrmField* FHIS_CODE = nullptr;
    TOrmField* FID_FISCAL = nullptr;
    TOrmField* FDS_SUPPLIER = nullptr;
    TOrmField* FCD_PAYMENT_FORM = nullptr;
    TOrmField* FCD_SCHEMA = nullptr;
    TOrmField* FCD_AGENT = nullptr;
    TOrmField* FTHE_PASSWORD = nullptr;
    TOrmField* FVERIFICATION_KEY = nullptr;
    TOrmField* FMONTH_WO_PAYMENT_1 = nullptr;
    TOrmField* FMONTH_WO_PAYMENT_2 = nullptr;
    TOrmField* FPAYDAY_1 = nullptr;
    TOrmField* FPAYDAY_2 = nullptr;
    TOrmField* FPAYDAY_3 = nullptr;
    TOrmField* FPAYDAY_4 = nullptr;
    TOrmField* FCD_TAX = nullptr;
    TOrmField* FVAT_REGIME = nullptr;
    TOrmField* FNOTES = nullptr;
    TOrmField* FIMG_PHOTO = nullptr;

protected:
    void Initialize() override;
};

// One attached file of a supplier (table FILES_SUPPLIER).
class TFileSupplierOrm : public TCustomOrm {
public:
    explicit TFileSupplierOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFileSupplierOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FID_FILE_SUPPLIER = nullptr;
    TOrmField* FCD_SUPPLIER = nullptr;
    TOrmField* FDS_FILE_SUPPLIER = nullptr;
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;

protected:
    void Initialize() override;
};
