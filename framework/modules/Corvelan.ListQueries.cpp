#include "Corvelan.ListQueries.h"

#include "Corvelan.ORMClasses.h"

#include <algorithm>
#include <iterator>

namespace {

struct TStandardSearch {
    const char* Code;
    const char* Description;
};

const TStandardSearch StandardSearchs[] = {
    {"ITEMS", "Items"},
    {"TRANSPORTS", "Transports"},
    {"DISCOUNTS", "Discounts"},
    {"FAMILIES", "Families"},
    {"CUSTOMERS", "Customers"},
    {"AGENTS", "Agents"},
    {"WORKERS", "Workers"},
    {"BUDGETS_SLS", "Budgets Sales"},
    {"ORDERS_SLS", "Orders Sales"},
    {"ORDERS_MNF", "Orders (Manufacturing)"},
    {"DELIVERYN_SLS", "Delivery Notes Sales"},
    {"INVOICES_SLS", "Invoices Sales"},
    {"BUDGETS_PRS", "Budgets Purchases"},
    {"ORDERS_PRS", "Orders Purchases"},
    {"DELIVERYN_PRS", "Delivery Notes Purchases"},
    {"INVOICES_PRS", "Invoices Purchases"},
    {"SUPPLIERS", "Suppliers"},
    {"EVENTS_COLLECTION", "Events Collection"},
    {"REMITTANCES_SLS", "Remittances Sales"},
    {"SETTLE_COMMISSIONS", "Settlement Commissions"},
    {"GET_LIN_DELIVERYN_SLS", "Lns Dlv Notes Sales"},
    {"SHIPMENTS", "Shipments"},
    {"BATCHES", "Batches"},
};

} // namespace

const TListQueryField* TListQuery::FindField(const QString& AName) const {
    const auto found = std::find_if(Fields.cbegin(), Fields.cend(), [&AName](const TListQueryField& field) {
        return field.Name.compare(AName, Qt::CaseInsensitive) == 0;
    });
    return found == Fields.cend() ? nullptr : &*found;
}

QString TListQuery::SearchDescription() const {
    return Description.isEmpty() ? StandardSearchDescription(SearchCode) : Description;
}

void TListQueryRegistry::Register(TListQuery AQuery) {
    const auto same = std::find_if(FEntries.begin(), FEntries.end(), [&AQuery](const TListQuery& entry) {
        return entry.SearchCode == AQuery.SearchCode;
    });
    if (same == FEntries.end())
        FEntries.push_back(std::move(AQuery));
    else
        *same = std::move(AQuery);
}

const TListQuery* TListQueryRegistry::Find(const QString& ASearchCode) const {
    const auto found =
        std::find_if(FEntries.cbegin(), FEntries.cend(),
                     [&ASearchCode](const TListQuery& entry) { return entry.SearchCode == ASearchCode; });
    return found == FEntries.cend() ? nullptr : &*found;
}

TListQueryRegistry& ListQueries() {
    static TListQueryRegistry registry;
    return registry;
}

void RegisterListQuery(TListQuery AQuery) {
    ListQueries().Register(std::move(AQuery));
}

QList<TListQueryField> ListQueryFieldsOf(const TCustomOrm& ARecord) {
    QList<TListQueryField> fields;
    for (const TOrmField* field : ARecord.Fields())
        fields << TListQueryField{field->FieldName(), field->Kind()};
    return fields;
}

QString StandardSearchDescription(const QString& ASearchCode) {
    const auto found = std::find_if(
        std::begin(StandardSearchs), std::end(StandardSearchs),
        [&ASearchCode](const TStandardSearch& search) { return ASearchCode == QLatin1String(search.Code); });
    return found == std::end(StandardSearchs) ? ASearchCode : QString::fromLatin1(found->Description);
}
