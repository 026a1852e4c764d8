#include "ModelFilterDocsSls.h"

#include "Corvelan.DBCustomModel.h"
#include "DMFilterDocsSls.h"

#include <QDateTime>

namespace {

enum class TCompare { Equal, AtLeast, EqualOrLike };

struct TCriterion {
    const char* Column; // of the filter
    TCompare Compare;
};

// In the order of the conditions; the number and the date name the list's own columns.
constexpr TCriterion Criteria[] = {{"CD_DOC_STATE", TCompare::Equal},
                                   {"CD_SERIES", TCompare::Equal},
                                   {"NM_DOC_SINCE", TCompare::AtLeast},
                                   {"DTE_SINCE", TCompare::AtLeast},
                                   {"HIS_DOCUMENT", TCompare::EqualOrLike},
                                   {"DTE_HIS_DATE", TCompare::Equal},
                                   {"CD_CUSTOMER", TCompare::Equal},
                                   {"CD_AGENT", TCompare::Equal},
                                   {"CD_ZONE", TCompare::Equal},
                                   {"CD_CUSTOMER_TYPE", TCompare::Equal},
                                   {"CD_ROUTE", TCompare::Equal},
                                   {"CD_TRANSPORT", TCompare::Equal},
                                   {"CD_PAYMENT_FORM", TCompare::Equal},
                                   {"CD_ACTIVITY", TCompare::Equal},
                                   {"CD_CURRENCY", TCompare::Equal}};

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
        const QString name = QLatin1String(criterion.Column);
        const TOrmField& field = FFilter->Field(name);
        if (field.IsNull()) continue;
        QString column = name;
        if (name == QLatin1String("NM_DOC_SINCE")) column = FColumns.Number;
        if (name == QLatin1String("DTE_SINCE")) column = FColumns.Date;
        QString op = QStringLiteral("=");
        if (criterion.Compare == TCompare::AtLeast) op = QStringLiteral(">=");
        if (criterion.Compare == TCompare::EqualOrLike && field.AsString().contains(u'%'))
            op = QStringLiteral("LIKE");
        lines << QStringLiteral("AND (%1 %2 :prm%3)").arg(AQualified(column), op, name);
    }
    return lines.join(u'\n');
}

QVariantMap TFilterDocsSls::Params() const {
    QVariantMap params;
    if (!FFilter) return params;
    for (const TCriterion& criterion : Criteria) {
        const TOrmField& field = FFilter->Field(QLatin1String(criterion.Column));
        if (!field.IsNull()) params.insert(QStringLiteral("prm") + field.FieldName(), BoundValue(field));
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
