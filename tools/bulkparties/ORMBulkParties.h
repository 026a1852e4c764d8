#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>
#include <span>

// One text column of the bulk party records and of the result table.
struct TBulkPartyColumn {
    const char* Name;
    int Width;
    bool Required;
};

// The declared columns of the four records, in declaration order; the result tables
// have exactly the row records' columns.
namespace BulkPartyColumns {
std::span<const TBulkPartyColumn> CustomerSearch();
std::span<const TBulkPartyColumn> CustomerRow();
std::span<const TBulkPartyColumn> SupplierSearch();
std::span<const TBulkPartyColumn> SupplierRow();
} // namespace BulkPartyColumns

// A record of text columns declared from one of the tables above; bound to no table.
class TBulkPartyRecord : public TCustomOrm {
public:
    TBulkPartyRecord(const TDisplayFormats& formats, std::span<const TBulkPartyColumn> AColumns);

protected:
    void Initialize() override;

private:
    std::span<const TBulkPartyColumn> FColumns;
};

// What the user typed into the selection panel of the bulk customers screen. A null
// criterion sets no condition; a NOT_ flag other than "Y" leaves its pattern positive.
class TBulkCustomerSearchOrm : public TBulkPartyRecord {
public:
    explicit TBulkCustomerSearchOrm(const TDisplayFormats& formats)
        : TBulkPartyRecord(formats, BulkPartyColumns::CustomerSearch()) {}
    std::unique_ptr<TBulkCustomerSearchOrm> Clone() const { return CloneOrm(*this); }
};

// One listed customer.
class TBulkCustomerOrm : public TBulkPartyRecord {
public:
    explicit TBulkCustomerOrm(const TDisplayFormats& formats)
        : TBulkPartyRecord(formats, BulkPartyColumns::CustomerRow()) {}
    std::unique_ptr<TBulkCustomerOrm> Clone() const { return CloneOrm(*this); }
};

class TBulkSupplierSearchOrm : public TBulkPartyRecord {
public:
    explicit TBulkSupplierSearchOrm(const TDisplayFormats& formats)
        : TBulkPartyRecord(formats, BulkPartyColumns::SupplierSearch()) {}
    std::unique_ptr<TBulkSupplierSearchOrm> Clone() const { return CloneOrm(*this); }
};

// One listed supplier; CD_CUSTOMER_TYPE holds the supplier's type.
class TBulkSupplierOrm : public TBulkPartyRecord {
public:
    explicit TBulkSupplierOrm(const TDisplayFormats& formats)
        : TBulkPartyRecord(formats, BulkPartyColumns::SupplierRow()) {}
    std::unique_ptr<TBulkSupplierOrm> Clone() const { return CloneOrm(*this); }
};
