#include "ORMFilterDocsSls.h"

#include <algorithm>

const TFilterDocsColumnTable& SalesFilterColumnTable() {
    using enum TFilterCompare;
    static const TFilterDocsColumnTable table{
        {QStringLiteral("CD_DOC_STATE"), ftWideString, 15, Equal, {}},
        {QStringLiteral("CD_SERIES"), ftWideString, 3, Equal, {}},
        {QStringLiteral("NM_DOC_SINCE"), ftInteger, 0, AtLeast, {}},
        {QStringLiteral("DTE_SINCE"), ftTimeStamp, 0, AtLeast, {}},
        {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25, EqualOrLike, {}},
        {QStringLiteral("DTE_HIS_DATE"), ftTimeStamp, 0, Equal, {}},
        {QStringLiteral("CD_CUSTOMER"), ftWideString, 15, Equal, QStringLiteral("CUSTOMERS")},
        {QStringLiteral("CD_AGENT"), ftWideString, 10, Equal, QStringLiteral("AGENTS")},
        {QStringLiteral("CD_ZONE"), ftWideString, 3, Equal, QStringLiteral("ZONES")},
        {QStringLiteral("CD_CUSTOMER_TYPE"), ftWideString, 3, Equal, QStringLiteral("CUSTOMER_TYPES")},
        {QStringLiteral("CD_ROUTE"), ftWideString, 3, Equal, QStringLiteral("ROUTES")},
        {QStringLiteral("CD_TRANSPORT"), ftWideString, 10, Equal, QStringLiteral("TRANSPORTS")},
        {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3, Equal, QStringLiteral("PAYMENT_FORMS")},
        {QStringLiteral("CD_ACTIVITY"), ftWideString, 3, Equal, QStringLiteral("ACTIVITIES")},
        {QStringLiteral("CD_CURRENCY"), ftWideString, 3, Equal, QStringLiteral("CURRENCIES")},
        {QStringLiteral("ID_REMITTANCE"), ftInteger, 0, None, {}},
        {QStringLiteral("DTE_DUE_SINCE"), ftTimeStamp, 0, None, {}},
        {QStringLiteral("CD_EVENT_TYPE"), ftWideString, 12, None, {}},
        {QStringLiteral("CD_BANK"), ftWideString, 12, None, {}},
        {QStringLiteral("CD_HIS_BANK"), ftWideString, 40, None, {}}}; // an IBAN
    return table;
}

const TFilterDocsColumnTable& ReceivablesFilterColumnTable() {
    static const TFilterDocsColumnTable table = [] {
        using enum TFilterCompare;
        const QStringList kept{QStringLiteral("CD_DOC_STATE"), QStringLiteral("CD_SERIES"),
                               QStringLiteral("NM_DOC_SINCE"), QStringLiteral("DTE_SINCE"),
                               QStringLiteral("CD_CUSTOMER"),  QStringLiteral("CD_AGENT"),
                               QStringLiteral("CD_CURRENCY")};
        TFilterDocsColumnTable columns;
        for (TFilterDocsColumn column : SalesFilterColumnTable()) {
            if (!kept.contains(column.Name)) column.Compare = None;
            if (column.Name == QLatin1String("ID_REMITTANCE")) {
                column.Compare = Equal;
                column.ListColumn = QStringLiteral("ID_REM_SLS");
            } else if (column.Name == QLatin1String("DTE_DUE_SINCE")) {
                column.Compare = OnDay;
                column.ListColumn = QStringLiteral("DTE_DUE");
            } else if (column.Name == QLatin1String("CD_HIS_BANK")) {
                column.Compare = Equal;
                column.ListColumn = QStringLiteral("IBAN");
            } else if (column.Name == QLatin1String("CD_BANK")) {
                column.Compare = EnterpriseIban;
                column.ListColumn = QStringLiteral("EMP_IBAN");
            } else if (column.Name == QLatin1String("CD_EVENT_TYPE")) {
                column.Compare = Equal;
            }
            columns << column;
        }
        // The event type is compared right after the agent.
        const auto isEventType = [](const TFilterDocsColumn& AColumn) {
            return AColumn.Name == QLatin1String("CD_EVENT_TYPE");
        };
        const auto eventType = std::find_if(columns.begin(), columns.end(), isEventType);
        const TFilterDocsColumn moved = *eventType;
        columns.erase(eventType);
        const auto agent = std::find_if(columns.begin(), columns.end(), [](const TFilterDocsColumn& AColumn) {
            return AColumn.Name == QLatin1String("CD_AGENT");
        });
        columns.insert(agent + 1, moved);
        return columns;
    }();
    return table;
}

const TFilterDocsColumnTable& PurchasesFilterColumnTable() {
    static const TFilterDocsColumnTable table = [] {
        TFilterDocsColumnTable columns = SalesFilterColumnTable();
        for (TFilterDocsColumn& column : columns) {
            if (column.Name == QLatin1String("CD_CUSTOMER")) {
                column.Name = QStringLiteral("CD_SUPPLIER");
                column.Catalogue = QStringLiteral("SUPPLIERS");
            } else if (column.Name == QLatin1String("CD_CUSTOMER_TYPE")) {
                column.Name = QStringLiteral("CD_SUPPLIER_TYPE");
                column.Catalogue = QStringLiteral("SUPPLIER_TYPES");
            }
        }
        return columns;
    }();
    return table;
}

void TFilterDocsOrm::Initialize() {
    for (const TFilterDocsColumn& column : FTable)
        AddField(column.Kind, column.Name, column.Size);
    DataSet().CreateDataSet();
    FCD_DOC_STATE = &Field(QStringLiteral("CD_DOC_STATE"));
    FCD_SERIES = &Field(QStringLiteral("CD_SERIES"));
    FNM_DOC_SINCE = &Field(QStringLiteral("NM_DOC_SINCE"));
    FDTE_SINCE = &Field(QStringLiteral("DTE_SINCE"));
    FHIS_DOCUMENT = &Field(QStringLiteral("HIS_DOCUMENT"));
    FDTE_HIS_DATE = &Field(QStringLiteral("DTE_HIS_DATE"));
}

QStringList TFilterDocsOrm::FilterListColumns(const TFilterDocsColumnTable& ATable) {
    QStringList names;
    for (const TFilterDocsColumn& column : ATable)
        if (column.Compare != TFilterCompare::None) names << column.Name;
    return names;
}

TFilterDocsSlsOrm::TFilterDocsSlsOrm(const TDisplayFormats& formats)
    : TFilterDocsOrm(formats, SalesFilterColumnTable()) {
    Construct();
}

const QStringList& TFilterDocsSlsOrm::ListColumns() {
    static const QStringList columns = FilterListColumns(SalesFilterColumnTable());
    return columns;
}

void TFilterDocsSlsOrm::Initialize() {
    TFilterDocsOrm::Initialize();
    TOrmField** fields[] = {&FCD_DOC_STATE,    &FCD_SERIES,        &FNM_DOC_SINCE, &FDTE_SINCE,
                            &FHIS_DOCUMENT,    &FDTE_HIS_DATE,     &FCD_CUSTOMER,  &FCD_AGENT,
                            &FCD_ZONE,         &FCD_CUSTOMER_TYPE, &FCD_ROUTE,     &FCD_TRANSPORT,
                            &FCD_PAYMENT_FORM, &FCD_ACTIVITY,      &FCD_CURRENCY,  &FID_REMITTANCE,
                            &FDTE_DUE_SINCE,   &FCD_EVENT_TYPE,    &FCD_BANK,      &FCD_HIS_BANK};
    int index = 0;
    for (const TFilterDocsColumn& column : SalesFilterColumnTable())
        *fields[index++] = &Field(column.Name);
}

TFilterDocsPrsOrm::TFilterDocsPrsOrm(const TDisplayFormats& formats)
    : TFilterDocsOrm(formats, PurchasesFilterColumnTable()) {
    Construct();
}

std::unique_ptr<TFilterDocsOrm> NewFilterDocsOrm(const TDisplayFormats& formats,
                                                 const TFilterDocsColumnTable& table) {
    if (&table == &PurchasesFilterColumnTable()) return std::make_unique<TFilterDocsPrsOrm>(formats);
    return std::make_unique<TFilterDocsSlsOrm>(formats);
}
