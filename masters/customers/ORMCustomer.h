#pragma once

#include "ORMParty.h"

#include <memory>

// The 126 columns of a customer in the order the customer list reads them; the
// descriptions joined from the master tables are never written.
const TRecordColumns& CustomerColumns();
// The 18 columns of an extra address; DS_ADDRESS_TYPE is joined.
const TRecordColumns& CustAddressColumns();

// One customer (table CUSTOMERS) with the descriptions of the codes it refers to.
class TCustomerOrm : public TPartyOrm {
public:
    explicit TCustomerOrm(const TDisplayFormats& formats);

    std::unique_ptr<TCustomerOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_CUSTOMER = nullptr;
    TOrmField* FACCOUNT_BLOCKED = nullptr;
    TOrmField* FDS_CUSTOMER = nullptr;
    TOrmField* FCD_GROUP = nullptr;
    TOrmField* FNEW_PASSWORD = nullptr;
    TOrmField* FBILLING_DAY_1 = nullptr;
    TOrmField* FBILLING_DAY_2 = nullptr;
    TOrmField* FAPPLY_SURCHARGE = nullptr;

protected:
    void Initialize() override;
};

// One extra address of a customer (table CUST_ADDRESSES); the database numbers it.
class TCustAddressOrm : public TCustomOrm {
public:
    explicit TCustAddressOrm(const TDisplayFormats& formats);

    std::unique_ptr<TCustAddressOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_CUSTOMER = nullptr;
    TOrmField* FID_CUSTADDRESS = nullptr;
    TOrmField* FCD_ADDRESS_TYPE = nullptr;
    TOrmField* FBY_DEFAULT = nullptr;

protected:
    void Initialize() override;
};

// One attached file of a customer (table FILES_CUSTOMER).
class TFileCustomerOrm : public TCustomOrm {
public:
    explicit TFileCustomerOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFileCustomerOrm> Clone() const { return CloneOrm(*this); }
    // Every column of FILES_CUSTOMER.
    static const TRecordColumns& Columns();

    TOrmField* FID_FILE_CUSTOMER = nullptr;
    TOrmField* FCD_CUSTOMER = nullptr;
    TOrmField* FDS_FILE_CUSTOMER = nullptr;
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;

protected:
    void Initialize() override;
};
