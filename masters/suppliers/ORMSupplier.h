#pragma once

#include "ORMParty.h"

#include <memory>

// The 93 columns of a supplier; the 13 descriptions joined from the master tables are
// never written.
const TRecordColumns& SupplierColumns();

// One supplier (table SUPPLIERS) with the descriptions of the codes it refers to.
class TSupplierOrm : public TPartyOrm {
public:
    explicit TSupplierOrm(const TDisplayFormats& formats);

    std::unique_ptr<TSupplierOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_SUPPLIER = nullptr;
    TOrmField* FDS_SUPPLIER = nullptr;
    TOrmField* FVERIFICATION_KEY = nullptr;
    TOrmField* FNOTES = nullptr;

protected:
    void Initialize() override;
};

// One attached file of a supplier (table FILES_SUPPLIER).
class TFileSupplierOrm : public TCustomOrm {
public:
    explicit TFileSupplierOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFileSupplierOrm> Clone() const { return CloneOrm(*this); }
    // Every column of FILES_SUPPLIER.
    static const TRecordColumns& Columns();

    TOrmField* FID_FILE_SUPPLIER = nullptr;
    TOrmField* FCD_SUPPLIER = nullptr;
    TOrmField* FDS_FILE_SUPPLIER = nullptr;
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;

protected:
    void Initialize() override;
};
