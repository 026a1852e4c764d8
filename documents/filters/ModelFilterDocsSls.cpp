#include "ModelFilterDocsSls.h"

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "DMFilterDocsSls.h"

#include <QDateTime>

namespace {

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

// The bound value of the day after an OnDay criterion's day.
QString NextDayParam(const QString& AName) {
    return QStringLiteral("prm%1_NEXT").arg(AName);
}

} // namespace

void TFilterDocsSls::SetFilter(std::unique_ptr<TFilterDocsOrm> AFilter) {
    FFilter = AFilter ? AFilter->CloneFilter() : nullptr;
}

QString TFilterDocsSls::GetFilterText(const std::function<QString(const QString&)>& AQualified) const {
    if (!FFilter) return {};
    QStringList lines;
    for (const TFilterDocsColumn& criterion : *FColumns.Table) {
        if (criterion.Compare == TFilterCompare::None) continue;
        const QString& name = criterion.Name;
        const TOrmField& field = FFilter->Field(name);
        if (field.IsNull()) continue;
        QString column = criterion.ListColumn.isEmpty() ? name : criterion.ListColumn;
        if (name == QLatin1String("NM_DOC_SINCE")) column = FColumns.Number;
        if (name == QLatin1String("DTE_SINCE")) column = FColumns.Date;
        const QString qualified = AQualified(column);
        const QString param = QStringLiteral(":prm") + name;
        switch (criterion.Compare) {
        case TFilterCompare::OnDay:
            lines << QStringLiteral("AND (%1 >= %2 AND %1 < :%3)").arg(qualified, param, NextDayParam(name));
            break;
        case TFilterCompare::EnterpriseIban:
            lines << QStringLiteral(
                         "AND (%1 = (SELECT BKE.IBAN FROM BANKS_ENTERPRISE BKE WHERE BKE.CD_BANK = %2))")
                         .arg(qualified, param);
            break;
        default: {
            QString op = QStringLiteral("=");
            if (criterion.Compare == TFilterCompare::AtLeast) op = QStringLiteral(">=");
            if (criterion.Compare == TFilterCompare::EqualOrLike && field.AsString().contains(u'%'))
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
    for (const TFilterDocsColumn& criterion : *FColumns.Table) {
        if (criterion.Compare == TFilterCompare::None) continue;
        const TOrmField& field = FFilter->Field(criterion.Name);
        if (field.IsNull()) continue;
        const QVariant value = BoundValue(field);
        params.insert(QStringLiteral("prm") + field.FieldName(), value);
        if (criterion.Compare == TFilterCompare::OnDay)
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

TFilterDocsSlsLookups::TFilterDocsSlsLookups(TDBController& ADBController, QString ADocType,
                                             const TFilterDocsColumnTable& ATable)
    : FDBController(ADBController), FDocType(std::move(ADocType)), FTable(ATable) {}

const TFilterDocsColumn& TFilterDocsSlsLookups::CatalogueColumn(TFilterLookup ALookup) const {
    // The catalogue lists follow the enumeration in the order of the table's catalogues.
    qsizetype wanted = Index(ALookup) - Index(TFilterLookup::flCustomers);
    for (const TFilterDocsColumn& column : FTable)
        if (!column.Catalogue.isEmpty() && wanted-- == 0) return column;
    throw Exception(QStringLiteral("The filter offers no such list"));
}

const TFilterDocsSlsLookups::TRows& TFilterDocsSlsLookups::Rows(TFilterLookup ALookup) {
    const int index = Index(ALookup);
    if (!FRead[index]) {
        FRows[index] = Read(ALookup);
        FRead[index] = true;
    }
    return FRows[index];
}

TFilterDocsSlsLookups::TRows TFilterDocsSlsLookups::Read(TFilterLookup ALookup) const {
    if (ALookup == TFilterLookup::flStates && FStatesReader) return FStatesReader();
    std::unique_ptr<TQuery> query;
    if (const QStringList& statement = FStatements[static_cast<size_t>(Index(ALookup))];
        !statement.isEmpty()) {
        query = FDBController.GetQuery(statement);
    } else if (ALookup == TFilterLookup::flStates) {
        query = FDBController.GetQuery(DMFilterDocsSls::States);
        query->SetParam(QStringLiteral("prmCD_DOC_TYPE"), FDocType);
    } else if (ALookup == TFilterLookup::flSeries) {
        query = FDBController.GetQuery(DMFilterDocsSls::Series);
        query->SetParam(QStringLiteral("prmDOCUMENT"), FDocType);
    } else {
        // CD_<name> and DS_<name> of the catalogue.
        const TFilterDocsColumn& column = CatalogueColumn(ALookup);
        query = FDBController.GetQuery(DMFilterDocsSls::Catalogue(column.Catalogue, column.Name.mid(3)));
    }
    query->Open();
    TRows rows;
    // A list of codes alone shows each code as its description.
    const int description = query->FieldCount() > 1 ? 1 : 0;
    for (; !query->Eof(); query->Next())
        rows << QPair<QString, QString>{query->Value(0).toString().trimmed(),
                                        query->Value(description).toString()};
    return rows;
}

QString TFilterDocsSlsLookups::StateDescription(const QString& ACode) const {
    auto query = FDBController.GetQuery(DMFilterDocsSls::StateDescription);
    query->SetParam(QStringLiteral("prmCD_DOC_STATE"), ACode);
    query->Open();
    const QString description = query->Eof() ? QString() : query->Value(0).toString();
    return description.isEmpty() ? ACode : description;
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
