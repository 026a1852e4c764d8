#include "ModelFilterDocsSls.h"

#include "Corvelan.DBCustomModel.h"
#include "DMFilterDocsSls.h"

#include <QDateTime>

namespace {

enum class TCompare { Equal, AtLeast, EqualOrLike, OnDay, EnterpriseIban };

using TScope = TFilterDocsSlsColumns::TScope;
constexpr quint8 Sales = 1 << static_cast<int>(TScope::SalesDocuments);
constexpr quint8 Receivables = 1 << static_cast<int>(TScope::Receivables);
constexpr quint8 Both = Sales | Receivables;

struct TCriterion {
    const char* Column; // of the filter
    TCompare Compare;
    quint8 Scopes = Sales;
    const char* ListColumn = nullptr; // the list's column, when not the filter's
};

// In the order of the conditions; the number and the date name the list's own columns.
constexpr TCriterion Criteria[] = {{"CD_DOC_STATE", TCompare::Equal, Both},
                                   {"CD_SERIES", TCompare::Equal, Both},
                                   {"NM_DOC_SINCE", TCompare::AtLeast, Both},
                                   {"DTE_SINCE", TCompare::AtLeast, Both},
                                   {"HIS_DOCUMENT", TCompare::EqualOrLike},
                                   {"DTE_HIS_DATE", TCompare::Equal},
                                   {"CD_CUSTOMER", TCompare::Equal, Both},
                                   {"CD_AGENT", TCompare::Equal, Both},
                                   {"CD_EVENT_TYPE", TCompare::Equal, Receivables},
                                   {"CD_ZONE", TCompare::Equal},
                                   {"CD_CUSTOMER_TYPE", TCompare::Equal},
                                   {"CD_ROUTE", TCompare::Equal},
                                   {"CD_TRANSPORT", TCompare::Equal},
                                   {"CD_PAYMENT_FORM", TCompare::Equal},
                                   {"CD_ACTIVITY", TCompare::Equal},
                                   {"CD_CURRENCY", TCompare::Equal, Both},
                                   {"ID_REMITTANCE", TCompare::Equal, Receivables, "ID_REM_SLS"},
                                   {"DTE_DUE_SINCE", TCompare::OnDay, Receivables, "DTE_DUE"},
                                   {"CD_HIS_BANK", TCompare::Equal, Receivables, "IBAN"},
                                   {"CD_BANK", TCompare::EnterpriseIban, Receivables, "EMP_IBAN"}};

bool InScope(const TCriterion& ACriterion, TScope AScope) {
    return (ACriterion.Scopes & (1 << static_cast<int>(AScope))) != 0;
}

// The bound value of the day after an OnDay criterion's day.
QString NextDayParam(const QString& AName) {
    return QStringLiteral("prm%1_NEXT").arg(AName);
}

QVariant BoundValue(const TOrmField& AField) {
    switch (AField.Kind()) {
    case ftTimeStamp:
    case ftDateTime:
        // The day only: a time of day typed with the date is dropped.
        return QDateTime(AField.AsDateTime().date(), QTime(0, 0));
    case ftInteger:
        return AField.AsInteger();
    default:
        return AField.AsString();
    }
}

} // namespace

void TFilterDocsSls::SetFilter(std::unique_ptr<TFilterDocsSlsOrm> AFilter) {
    FFilter = AFilter ? AFilter->Clone() : nullptr;
}

QString TFilterDocsSls::GetFilterText(const std::function<QString(const QString&)>& AQualified) const {
    if (!FFilter) return {};
    QStringList lines;
    for (const TCriterion& criterion : Criteria) {
        if (!InScope(criterion, FColumns.Scope)) continue;
        const QString name = QLatin1String(criterion.Column);
        const TOrmField& field = FFilter->Field(name);
        if (field.IsNull()) continue;
        QString column = criterion.ListColumn ? QLatin1String(criterion.ListColumn) : name;
        if (name == QLatin1String("NM_DOC_SINCE")) column = FColumns.Number;
        if (name == QLatin1String("DTE_SINCE")) column = FColumns.Date;
        const QString qualified = AQualified(column);
        const QString param = QStringLiteral(":prm") + name;
        switch (criterion.Compare) {
        case TCompare::OnDay:
            lines << QStringLiteral("AND (%1 >= %2 AND %1 < :%3)").arg(qualified, param, NextDayParam(name));
            break;
        case TCompare::EnterpriseIban:
            lines << QStringLiteral(
                         "AND (%1 = (SELECT BKE.IBAN FROM BANKS_ENTERPRISE BKE WHERE BKE.CD_BANK = %2))")
                         .arg(qualified, param);
            break;
        default: {
            QString op = QStringLiteral("=");
            if (criterion.Compare == TCompare::AtLeast) op = QStringLiteral(">=");
            if (criterion.Compare == TCompare::EqualOrLike && field.AsString().contains(u'%'))
                op = QStringLiteral("LIKE");
            lines << QStringLiteral("AND (%1 %2 %3)").arg(qualified, op, param);
        }
        }
    }
    return lines.join(u'\n');
}

QVariantMap TFilterDocsSls::Params() const {
    QVariantMap params;
    if (!FFilter) return params;
    for (const TCriterion& criterion : Criteria) {
        if (!InScope(criterion, FColumns.Scope)) continue;
        const TOrmField& field = FFilter->Field(QLatin1String(criterion.Column));
        if (field.IsNull()) continue;
        const QVariant value = BoundValue(field);
        params.insert(QStringLiteral("prm") + field.FieldName(), value);
        if (criterion.Compare == TCompare::OnDay)
            params.insert(NextDayParam(field.FieldName()), value.toDateTime().addDays(1));
    }
    return params;
}

QString TFilterDocsSls::Qualified(const TDBCustomModel& AModel, const QString& AColumn) const {
    // The definitions are read only once the model's text search has loaded them.
    if (AModel.SearchTableName() == FColumns.SearchTable)
        if (const QString name = AModel.GetQualifiedFieldName(AColumn); !name.isEmpty()) return name;
    return FColumns.Alias.isEmpty() ? AColumn : FColumns.Alias + u'.' + AColumn;
}

QString TFilterDocsSls::GetFilterText(const TDBCustomModel& AModel) const {
    return GetFilterText([this, &AModel](const QString& AColumn) { return Qualified(AModel, AColumn); });
}

void TFilterDocsSls::ApplySearch(TDBCustomModel& AModel, TQuery& AQuery, const QString& AText) const {
    AModel.SetFilterText(GetFilterText(AModel));
    if (!AText.trimmed().isEmpty()) {
        AModel.ApplySearchQuery(AQuery, AText);
    } else {
        QStringList lines = AModel.OriginalQuery();
        if (!AModel.FilterText().trimmed().isEmpty())
            lines << QStringLiteral("WHERE (1 = 1)") << AModel.FilterText();
        if (const QString order = AModel.GetOrderByText(); !order.trimmed().isEmpty())
            lines << QStringLiteral("ORDER BY ") + order;
        AQuery.SetSQL(lines);
    }
    AQuery.SetParams(Params());
}

TFilterDocsSlsLookups::TFilterDocsSlsLookups(TDBController& ADBController, QString ADocType)
    : FDBController(ADBController), FDocType(std::move(ADocType)) {}

const TFilterDocsSlsLookups::TRows& TFilterDocsSlsLookups::Rows(TFilterLookup ALookup) {
    const int index = Index(ALookup);
    if (!FRead[index]) {
        FRows[index] = Read(ALookup);
        FRead[index] = true;
    }
    return FRows[index];
}

TFilterDocsSlsLookups::TRows TFilterDocsSlsLookups::Read(TFilterLookup ALookup) const {
    static const QPair<const char*, const char*> catalogues[] = {
        {"CUSTOMERS", "CUSTOMER"},           {"AGENTS", "AGENT"},        {"ZONES", "ZONE"},
        {"CUSTOMER_TYPES", "CUSTOMER_TYPE"}, {"ROUTES", "ROUTE"},        {"TRANSPORTS", "TRANSPORT"},
        {"PAYMENT_FORMS", "PAYMENT_FORM"},   {"ACTIVITIES", "ACTIVITY"}, {"CURRENCIES", "CURRENCY"}};
    std::unique_ptr<TQuery> query;
    if (ALookup == TFilterLookup::flStates) {
        query = FDBController.GetQuery(DMFilterDocsSls::States);
        query->SetParam(QStringLiteral("prmCD_DOC_TYPE"), FDocType);
    } else if (ALookup == TFilterLookup::flSeries) {
        query = FDBController.GetQuery(DMFilterDocsSls::Series);
        query->SetParam(QStringLiteral("prmDOCUMENT"), FDocType);
    } else {
        const auto& [table, name] = catalogues[Index(ALookup) - Index(TFilterLookup::flCustomers)];
        query = FDBController.GetQuery(DMFilterDocsSls::Catalogue(QLatin1String(table), QLatin1String(name)));
    }
    query->Open();
    TRows rows;
    for (; !query->Eof(); query->Next())
        rows << QPair<QString, QString>{query->Value(0).toString().trimmed(), query->Value(1).toString()};
    return rows;
}

TFilterDocsSlsLookups::TRows TFilterDocsSlsLookups::CountedStates(TDBController& ADBController,
                                                                  const QString& ADocType,
                                                                  const QString& AHeaderTable) {
    // The header table is one of the program's own names.
    auto query = ADBController.GetQuery(DMFilterDocsSls::CountedStates(AHeaderTable));
    query->SetParam(QStringLiteral("prmCD_DOC_TYPE"), ADocType);
    query->Open();
    TRows rows;
    for (; !query->Eof(); query->Next())
        rows << QPair<QString, QString>{query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed(),
                                        QStringLiteral("%1   -%2-")
                                            .arg(query->AsString(QStringLiteral("DS_DOC_STATE")))
                                            .arg(query->AsInteger(QStringLiteral("HOW_MANY")))};
    return rows;
}
