#include "ModelDocumentReports.h"

#include "DMDocumentReports.h"

#include <algorithm>

const QString TDocumentReportsModel::TaxBreakdownKey = QStringLiteral("TAX_BREAKDOWN");
const QString TDocumentReportsModel::HeaderDiscountsKey = QStringLiteral("HEADER_DISCOUNTS");
const QString TDocumentReportsModel::LogoKey = QStringLiteral("ENTERPRISE_LOGO");

namespace {

const QString PrmId = QStringLiteral("prmID");
const QString PrmKey = QStringLiteral("prmKEY");
const QString StatesKey = QStringLiteral("DOC_STATES");

} // namespace

TDocumentReportsModel::TDocumentReportsModel(TDBController& ADBController,
                                             const TDisplayFormats& ADisplayFormats,
                                             const TDocumentKind& AKind,
                                             QList<TDocumentReportLookup> ALookups)
    : TDBCustomModel(ADBController, ADisplayFormats), FKind(AKind), FLookups(std::move(ALookups)) {
    DoInitialize();
    // Without the kind's own list, the document's rows in the order every kind has them.
    const auto has = [this](const QString& AKey) {
        return std::any_of(FLookups.cbegin(), FLookups.cend(),
                           [&AKey](const TDocumentReportLookup& ALookup) { return ALookup.Key == AKey; });
    };
    for (const QString& key : {FKind.HeaderTable(), FKind.LinesTable, StatesKey})
        if (!key.isEmpty() && !has(key)) FLookups.append({key, {}, {}});
}

TDocumentReportsModel::~TDocumentReportsModel() = default;

// The query of a key is kept from one print to the next: its columns are described once.
TQuery& TDocumentReportsModel::Open(const QString& AKey, const QStringList& ASQL,
                                    const QVariantMap& AParams) {
    std::unique_ptr<TQuery>& query = FQueries[AKey];
    if (!query || query->SQL() != ASQL) query = DBController().GetQuery(ASQL);
    query->ClearParams();
    for (auto it = AParams.cbegin(); it != AParams.cend(); ++it)
        if (it.key() == PrmId && FKind.Type->WholeNumberKey())
            query->SetParam(it.key(), it.value().toString().toLongLong());
        else if (it.key() == PrmId)
            query->SetKeyParam(it.key(), it.value().toString(), 32);
        else
            query->SetParam(it.key(), it.value());
    query->Open();
    return *query;
}

void TDocumentReportsModel::Register(const QString& AKey, TQuery& AQuery) {
    // Nothing else reads these queries: the report may leave them where it stops.
    ConfigureReporting(AKey, AQuery).Rewind = false;
}

void TDocumentReportsModel::Register(const QString& AKey, const QStringList& ASQL,
                                     const QVariantMap& AParams) {
    Register(AKey, Open(AKey, ASQL, AParams));
}

void TDocumentReportsModel::InitializeReports() {
    CustomFinalizeReports();
    const QVariantMap document{{PrmId, FId}};
    TQuery& header = Open(FKind.HeaderTable(), DMDocumentReports::Header(FKind), document);
    for (const TDocumentReportLookup& lookup : FLookups) {
        if (lookup.Key == FKind.HeaderTable())
            Register(lookup.Key, header);
        else if (lookup.Key == FKind.LinesTable)
            Register(lookup.Key, DMDocumentReports::Lines(FKind), document);
        else if (lookup.Key == StatesKey)
            Register(lookup.Key, DMDocumentReports::State(),
                     {{PrmKey, header.Eof() ? QVariant() : header.Value(QStringLiteral("CD_DOC_STATE"))}});
        else
            RegisterLookup(lookup, header);
    }
    for (const auto& [key, sql] : {std::pair{TaxBreakdownKey, DMDocumentReports::TaxBreakdown(FKind)},
                                   std::pair{HeaderDiscountsKey, DMDocumentReports::HeaderDiscounts(FKind)}})
        if (!sql.isEmpty()) Register(key, sql, document);
    Register(LogoKey, DMDocumentReports::Logo(), {{PrmKey, LogoId()}});
}

void TDocumentReportsModel::RegisterLookup(const TDocumentReportLookup& ALookup, TQuery& AHeader) {
    if (ALookup.PartyColumn.isEmpty()) {
        Register(ALookup.Key, ALookup.SQL, {});
        return;
    }
    const QVariant party = AHeader.Eof() ? QVariant() : AHeader.Value(ALookup.PartyColumn);
    Register(ALookup.Key, DMDocumentReports::RowsOf(ALookup.SQL, ALookup.PartyColumn), {{PrmKey, party}});
}

// The picture named as a logo, else the first one; none without pictures.
QVariant TDocumentReportsModel::LogoId() {
    auto query = DBController().GetQuery(DMDocumentReports::Pictures());
    QVariant first;
    for (query->Open(); !query->Eof(); query->Next()) {
        const QVariant id = query->Value(0);
        if (query->AsString(QStringLiteral("DS_IMAGE_ENTERPRISE"))
                .startsWith(QLatin1String("logo"), Qt::CaseInsensitive))
            return id;
        if (first.isNull()) first = id;
    }
    return first.isNull() ? QVariant(-1) : first;
}
