#include "ORMBulkParties.h"

namespace {

constexpr TBulkPartyColumn CustomerSearchColumns[] = {{"CD_CUSTOMER", 15, false},
                                                      {"NOT_CD_CUSTOMER", 1, false},
                                                      {"DS_CUSTOMER", 80, false},
                                                      {"NOT_DS_CUSTOMER", 1, false},
                                                      {"HIS_CODE", 20, false},
                                                      {"ID_FISCAL", 25, false},
                                                      {"DS_CONTACT", 80, false},
                                                      {"CD_ACTIVITY", 3, false},
                                                      {"NOT_CD_ACTIVITY", 1, false},
                                                      {"CD_ZONE", 3, false},
                                                      {"NOT_CD_ZONE", 1, false},
                                                      {"CD_CUSTOMER_TYPE", 3, false},
                                                      {"NOT_CD_CUSTOMER_TYPE", 1, false},
                                                      {"CD_AGENT", 10, false},
                                                      {"NOT_CD_AGENT", 1, false},
                                                      {"CD_GROUP", 10, false},
                                                      {"NOT_CD_GROUP", 1, false},
                                                      {"CD_ROUTE", 3, false},
                                                      {"NOT_CD_ROUTE", 1, false},
                                                      {"CD_CURRENCY", 3, false},
                                                      {"NOT_CD_CURRENCY", 1, false},
                                                      {"ORIGINAL_CODE", 18, false},
                                                      {"EXISTS_PREVIOUSLY", 1, false},
                                                      {"WAS_MODIFIED", 1, false}};

constexpr TBulkPartyColumn CustomerRowColumns[] = {
    {"CHECK_MARK", 1, false},  {"CD_CUSTOMER", 15, true},       {"HIS_CODE", 20, false},
    {"DS_CUSTOMER", 80, true}, {"ID_FISCAL", 25, false},        {"DS_CONTACT", 80, false},
    {"CD_ACTIVITY", 3, false}, {"CD_ZONE", 3, false},           {"CD_CUSTOMER_TYPE", 3, false},
    {"CD_AGENT", 10, false},   {"CD_GROUP", 10, false},         {"CD_ROUTE", 3, false},
    {"CD_CURRENCY", 3, false}, {"EXISTS_PREVIOUSLY", 1, false}, {"ORIGINAL_CODE", 18, false},
    {"WAS_MODIFIED", 1, false}};

constexpr TBulkPartyColumn SupplierSearchColumns[] = {
    {"CD_SUPPLIER", 15, false},      {"NOT_CD_SUPPLIER", 1, false}, {"DS_SUPPLIER", 80, false},
    {"NOT_DS_SUPPLIER", 1, false},   {"HIS_CODE", 20, false},       {"NOT_HIS_CODE", 1, false},
    {"ID_FISCAL", 25, false},        {"NOT_ID_FISCAL", 1, false},   {"DS_CONTACT", 80, false},
    {"NOT_DS_CONTACT", 1, false},    {"CD_ACTIVITY", 3, false},     {"NOT_CD_ACTIVITY", 1, false},
    {"CD_ZONE", 3, false},           {"NOT_CD_ZONE", 1, false},     {"CD_CUSTOMER_TYPE", 3, false},
    {"NOT_CUSTOMER_TYPE", 1, false}, {"CD_AGENT", 10, false},       {"NOT_CD_AGENT", 1, false},
    {"CD_ROUTE", 3, false},          {"NOT_CD_ROUTE", 1, false},    {"CD_CURRENCY", 3, false},
    {"NOT_CD_CURRENCY", 1, false},   {"ORIGINAL_CODE", 18, false},  {"EXISTS_PREVIOUSLY", 1, false},
    {"WAS_MODIFIED", 1, false}};

constexpr TBulkPartyColumn SupplierRowColumns[] = {
    {"CHECK_MARK", 1, false},        {"CD_SUPPLIER", 15, true},    {"DS_SUPPLIER", 80, true},
    {"HIS_CODE", 20, false},         {"ID_FISCAL", 25, false},     {"DS_CONTACT", 80, false},
    {"CD_ACTIVITY", 3, false},       {"CD_ZONE", 3, false},        {"CD_CUSTOMER_TYPE", 3, false},
    {"CD_AGENT", 10, false},         {"CD_ROUTE", 3, false},       {"CD_CURRENCY", 3, false},
    {"EXISTS_PREVIOUSLY", 1, false}, {"ORIGINAL_CODE", 18, false}, {"WAS_MODIFIED", 1, false}};

} // namespace

namespace BulkPartyColumns {

std::span<const TBulkPartyColumn> CustomerSearch() {
    return CustomerSearchColumns;
}

std::span<const TBulkPartyColumn> CustomerRow() {
    return CustomerRowColumns;
}

std::span<const TBulkPartyColumn> SupplierSearch() {
    return SupplierSearchColumns;
}

std::span<const TBulkPartyColumn> SupplierRow() {
    return SupplierRowColumns;
}

} // namespace BulkPartyColumns

TBulkPartyRecord::TBulkPartyRecord(const TDisplayFormats& formats, std::span<const TBulkPartyColumn> AColumns)
    : TCustomOrm(formats), FColumns(AColumns) {
    Construct();
}

void TBulkPartyRecord::Initialize() {
    QList<TOrmColumn> columns;
    for (const TBulkPartyColumn& column : FColumns)
        columns.append({QString::fromLatin1(column.Name), ftWideString, column.Width, column.Required});
    DeclareColumns(columns);
}
