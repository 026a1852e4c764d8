#include "ModelBudgetsSls.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.TextFormat.h"
#include "DMBudgetsSls.h"
#include "DocumentVATRegime.h"
#include "ModelPriceSchema.h"
#include "ModelTaxes.h"
#include "ModelWorkflows.h"
#include "ORMCustomer.h"
#include "ORMTax.h"
#include "SalesDocumentRecords.h"

#include <QDateTime>

TBudgetsSlsModel::TBudgetsSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TCustomDocumentsModel(ADBController, ADisplayFormats),
      FList(ADBController.GetQuery(DMBudgetsSls::List)), FStore(ADBController, BdgSlsKind()),
      FFilterLookups(ADBController, BdgSlsKind().Code()),
      FSearchTexts(ADBController, BudgetsSlsSearchTextSource()) {
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString}
              << TOrderField{QStringLiteral("NM_BDG_SLS"), ftInteger};
    SetOriginalQuery(DMBudgetsSls::List);
    FStore.SetLineDeleteCheck([this](const TCustomOrm& ALine) { CheckLineDeletable(ALine); });
    if (AInitialize) DoInitialize();
}

TBudgetsSlsModel::~TBudgetsSlsModel() = default;

void TBudgetsSlsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    const TDocumentKind& kind = BdgSlsKind();
    DBIntegrity()->AddRefOrigin(kind.HeaderTable(), {kind.IdColumn()});
    for (const QString& table : kind.LaterTables)
        DBIntegrity()->AddReference(table, {kind.IdColumn()});
    DBLinesIntegrity()->AddRefOrigin(kind.LinesTable, {kind.IdColumn(), kind.LineNumberColumn});
    for (const QString& table : kind.LaterLineTables)
        DBLinesIntegrity()->AddReference(table, {kind.IdColumn(), kind.LineNumberColumn});
}

QStringList TBudgetsSlsModel::LookupSQL(const QString& AKey) {
    for (const DMBudgetsSls::TLookup& lookup : DMBudgetsSls::Lookups)
        if (lookup.Key == AKey) return lookup.SQL;
    throw Exception(QStringLiteral("The quotes have no list %1").arg(AKey));
}

std::unique_ptr<TQuery> TBudgetsSlsModel::OpenLookup(const QString& AKey) const {
    auto query = DBController().GetQuery(LookupSQL(AKey));
    query->Open();
    return query;
}

QList<TDocumentReportLookup> TBudgetsSlsModel::ReportLookups() const {
    QList<TDocumentReportLookup> lookups{
        {DMBudgetsSls::CustomersKey, LookupSQL(DMBudgetsSls::CustomersKey), QStringLiteral("CD_CUSTOMER")},
        {BdgSlsKind().HeaderTable(), {}, {}},
        {BdgSlsKind().LinesTable, {}, {}}};
    for (const char* key :
         {"TAXES", "PAYMENT_FORMS", "ACTIVITIES", "PRICE_SCHEMA", "ZONES", "CUSTOM_TYPES", "AGENTS", "ROUTES",
          "CURRENCIES", "WAREHOUSES", "TRANSPORTS", "DISCOUNTS", "DOC_TYPES"})
        lookups.append({QLatin1String(key), LookupSQL(QLatin1String(key)), {}});
    lookups.append({QStringLiteral("DOC_STATES"), {}, {}});
    lookups.append({QStringLiteral("SERIES"), LookupSQL(QStringLiteral("SERIES")), {}});
    return lookups;
}

// The lists: the quote list as searched, and the lines and state of the quote loaded last.
void TBudgetsSlsModel::InitializeReports() {
    FinalizeReports();
    const auto add = [this](const QString& AKey, std::unique_ptr<TQuery> AQuery) {
        ConfigureReporting(AKey, *AQuery);
        FReportQueries.push_back(std::move(AQuery));
    };
    const auto ofCurrent = [this](const QStringList& ASQL) {
        auto query = DBController().GetQuery(ASQL);
        query->SetKeyParam(QStringLiteral("prmID_BDG_SLS"), FCurrentId, 32);
        query->Open();
        return query;
    };
    for (const TDocumentReportLookup& lookup : ReportLookups()) {
        if (lookup.Key == BdgSlsKind().HeaderTable()) {
            if (!FList->Active()) ExecuteSearch(QString());
            ConfigureReporting(lookup.Key, *FList);
        } else if (lookup.Key == BdgSlsKind().LinesTable) {
            add(lookup.Key, ofCurrent(DMBudgetsSls::Lines));
        } else if (lookup.Key == QLatin1String("DOC_STATES")) {
            add(lookup.Key, ofCurrent(DMBudgetsSls::QuoteState));
        } else {
            add(lookup.Key, OpenLookup(lookup.Key));
        }
    }
}

void TBudgetsSlsModel::FinalizeReports() {
    CustomFinalizeReports();
    FReportQueries.clear();
}

void TBudgetsSlsModel::RefreshBdgSlsStates(const QString& AId) {
    FStatesId = AId;
    GoFirstState();
}

void TBudgetsSlsModel::GoFirstState() {
    if (!FStates) FStates = DBController().GetQuery(DMBudgetsSls::States);
    FStates->SetKeyParam(QStringLiteral("prmID_BDG_SLS"), FStatesId, 32);
    FStates->Open();
    FStatesEOF = FStates->Eof();
}

namespace {

// A walked query one row on; answers whether it is past its last row.
bool StepOn(TQuery* AQuery, bool AEof) {
    if (!AQuery || AEof) return true;
    AQuery->Next();
    return AQuery->Eof();
}

// A new record of the walked query's current row.
template <class TRecord>
std::unique_ptr<TRecord> ReadWalked(TQuery* AQuery, bool AEof, const TDisplayFormats& AFormats) {
    if (!AQuery || AEof) throw Exception(QStringLiteral("There is no row to read"));
    auto record = std::make_unique<TRecord>(AFormats);
    TDBCustomModel::CopyRow(*AQuery, *record);
    return record;
}

} // namespace

void TBudgetsSlsModel::NextState() {
    FStatesEOF = StepOn(FStates.get(), FStatesEOF);
}

std::unique_ptr<TBdgSlsStateOrm> TBudgetsSlsModel::GetCurrentState() const {
    return ReadWalked<TBdgSlsStateOrm>(FStates.get(), FStatesEOF, DisplayFormats());
}

QString TBudgetsSlsModel::StateDescription(const QString& ACode) const {
    auto query = DBController().GetQuery(DMBudgetsSls::StateDescription);
    query->SetKeyParam(QStringLiteral("prmCD_DOC_STATE"), ACode, 15);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("DS_DOC_STATE"));
}

void TBudgetsSlsModel::RefreshSeries() {
    FSeries = OpenLookup(QStringLiteral("SERIES"));
    FSeriesEOF = FSeries->Eof();
}

void TBudgetsSlsModel::SeriesNext() {
    FSeriesEOF = StepOn(FSeries.get(), FSeriesEOF);
}

std::unique_ptr<TSeriesOrm> TBudgetsSlsModel::GetCurrentSerie() const {
    return ReadWalked<TSeriesOrm>(FSeries.get(), FSeriesEOF, DisplayFormats());
}

void TBudgetsSlsModel::ExecuteSearch(const QString& AText) {
    FList->Close();
    // The user's search definition is read when the first search by text needs it.
    const bool byText = !AText.trimmed().isEmpty();
    if (byText) {
        if (StringOfValues().isEmpty()) SetSearchTableName(BdgSlsKind().HeaderTable());
        FSearchTexts.ApplyTo(*this);
    }
    // The plain list walks its order's index; a search by text sorts the few rows it finds
    // rather than walking every quote in order.
    SetOrderByOwnCollation(!byText);
    FFilter.ApplySearch(*this, *FList, AText);
    FList->Open();
}

TFilterDocsSlsColumns TBudgetsSlsModel::FilterColumns() {
    return {BdgSlsKind().Code(), BdgSlsKind().HeaderTable(), QStringLiteral("NM_BDG_SLS"),
            QStringLiteral("DTE_BDG_SLS"), QStringLiteral("B")};
}

void TBudgetsSlsModel::LoadDocument(const QString& AId, TBudgetSlsOrm& AQuote) {
    if (!FStore.Load(AId, AQuote)) throw Exception(QStringLiteral("Original document not found! ") + AId);
    FCurrentId = AId;
}

void TBudgetsSlsModel::LocateLines(const QString& AId, TBudgetSlsOrm& AQuote) {
    if (!FStore.LoadLines(AId, AQuote)) throw Exception(QStringLiteral("Document not found!"));
    FCurrentId = AId;
}

int TBudgetsSlsModel::SaveDocument(TSeriesController& ASeries, TBudgetSlsOrm& AQuote, TNumbering ANumbering,
                                   bool AIsNew) {
    FStore.SetLanguage(Language);
    return FStore.Save(ASeries, AQuote, ANumbering, AIsNew);
}

void TBudgetsSlsModel::CheckLineDeletable(const TCustomOrm& ALine) {
    const TDocumentKind& kind = BdgSlsKind();
    if (LineIsReferenced(ALine.Field(kind.IdColumn()).AsString(),
                         static_cast<int>(ALine.Field(kind.LineNumberColumn).AsInteger())))
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted,
                                   {DBLinesIntegrity()->LastTableName()}));
}

void TBudgetsSlsModel::DeleteDocument(const QString& AId) {
    DBIntegrity()->ClearOriginalValues();
    DBIntegrity()->AddOriginalValue(AId);
    if (DBIntegrity()->IsReferenced())
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted,
                                   {DBIntegrity()->LastTableName()}));
    try {
        FStore.Delete(AId);
    } catch (const EDatabaseError&) {
        throw Exception(QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    }
}

namespace {

void SetText(TCustomOrm& ARecord, const QString& AColumn, const QString& AValue) {
    ARecord.Field(AColumn).SetAsString(AValue);
}

} // namespace

void TBudgetsSlsModel::SetDefaultValues(TBudgetSlsOrm& AQuote) {
    const QString series = GetDefaultValueForCD_SERIE();
    TSeriesModel seriesModel(DBController(), DisplayFormats(), true);
    TWorkflowsModel workflows(DBController(), DisplayFormats(), false);
    workflows.SetCD_DOC_TYPE(BdgSlsKind().Code());
    workflows.DoInitialize();
    const QString regime = series.isEmpty() ? QString() : seriesModel.GetVATRegime(series);
    WriteInEdit(AQuote, [&] {
        SetText(AQuote, QStringLiteral("ID_BDG_SLS"), TfwTools::GetNewDocID());
        SetText(AQuote, QStringLiteral("CD_SERIES"), series);
        AQuote.Field(QStringLiteral("NM_BDG_SLS"))
            .SetAsInteger(series.isEmpty() ? 1 : seriesModel.GetNextNumber(series));
        AQuote.Field(QStringLiteral("DTE_BDG_SLS"))
            .SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        SetText(AQuote, QStringLiteral("CD_DOC_STATE"),
                workflows.GetStateValue(QStringLiteral("INITIAL_STATE")));
        SetText(AQuote, QStringLiteral("VAT_REGIME"), regime.isEmpty() ? QStringLiteral("N") : regime);
        for (const char* column : {"SURCHARGE", "IS_EXPORT", "WITHHOLDING_PAYED"})
            SetText(AQuote, QLatin1String(column), QStringLiteral("N"));
    });
}

void TBudgetsSlsModel::SetDefaultLineValues(TLinBdgSlsOrm& ALine, const QString& AIdDocument) {
    WriteInEdit(ALine, [&] {
        SetText(ALine, QStringLiteral("ID_BDG_SLS"), AIdDocument);
        ALine.Field(QStringLiteral("LN_BDG_SLS")).SetAsInteger(-1);
        SetText(ALine, QStringLiteral("APPLY_SURCHARGE"), QStringLiteral("N"));
    });
}

void TBudgetsSlsModel::SetDataToCustomer(TBudgetSlsOrm& AQuote, const TCustomerOrm& ACustomer) {
    WriteInEdit(AQuote, [&] {
        for (const auto& [from, to] : CustomerCopies()) {
            const TOrmField* source = ACustomer.FindField(from);
            TOrmField* target = AQuote.FindField(to);
            if (!source || !target) continue;
            if (source->IsNull())
                target->Clear();
            else
                target->SetAsString(source->AsString());
        }
        TOrmField& points = AQuote.Field(QStringLiteral("PRI_POINT_VALUE"));
        const TOrmField& customerPoints = ACustomer.Field(QStringLiteral("PRI_POINT_VALUE"));
        if (customerPoints.IsNull())
            points.Clear();
        else
            points.SetAsFixed(customerPoints.AsFixed()); // four decimals
        const TOrmField& regime = ACustomer.Field(QStringLiteral("VAT_REGIME"));
        SetText(AQuote, QStringLiteral("VAT_REGIME"),
                regime.IsNull() ? QStringLiteral("N") : regime.AsString());
    });
}

void TBudgetsSlsModel::SetDataToLine(const TBudgetSlsOrm& AQuote, const TItemForLine& AItem,
                                     TLinBdgSlsOrm& ALine) {
    WriteInEdit(ALine, [&] {
        SetText(ALine, QStringLiteral("CD_ITEM"), AItem.Code);
        SetText(ALine, QStringLiteral("DESCRIPTION"), AItem.Description);
        TOrmField& quantity = ALine.Field(QStringLiteral("QTY_QUANTITY"));
        if (quantity.IsNull()) quantity.SetAsInteger(1);
        if (AQuote.Field(QStringLiteral("VAT_REGIME")).AsString() != QStringLiteral("N")) {
            for (const char* column : {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE"})
                ALine.Field(QLatin1String(column)).Clear();
        } else {
            ReadTaxInto(AQuote, AItem.TaxCode, ALine);
        }
        TPriceSchemaModel schemas(DBController(), DisplayFormats(), false);
        schemas.GetRawPrice(ALine.Field(QStringLiteral("PRI_UNIT")),
                            AQuote.Field(QStringLiteral("CD_SCHEMA")).AsString(), AItem.Code);
    });
}

bool TBudgetsSlsModel::ReadTaxInto(const TBudgetSlsOrm& AQuote, const QString& ACode, TLinBdgSlsOrm& ALine) {
    TOrmField& taxCode = ALine.Field(QStringLiteral("CD_TAX"));
    TOrmField& taxRate = ALine.Field(QStringLiteral("PRC_TAX"));
    TOrmField& surcharge = ALine.Field(QStringLiteral("PRC_SURCHARGE"));
    TTaxesModel taxes(DBController(), DisplayFormats(), false);
    const auto row = taxes.GetTaxRow(AQuote.Field(QStringLiteral("DTE_BDG_SLS")).AsDateTime(), ACode);
    const QString headerSurcharge = AQuote.Field(QStringLiteral("SURCHARGE")).AsString();
    SetText(ALine, QStringLiteral("APPLY_SURCHARGE"), headerSurcharge);
    if (row->FCD_TAX->IsNull()) {
        // A code without its tax row leaves the line without tax.
        taxCode.Clear();
        taxRate.Clear();
        surcharge.Clear();
        return false;
    }
    taxCode.SetAsString(row->FCD_TAX->AsString());
    taxRate.SetAsFixed(row->FPRC_TAX->AsFixed());
    if (headerSurcharge == QStringLiteral("Y")) surcharge.SetAsFixed(row->FPRC_SURCHARGE->AsFixed());
    return true;
}

void TBudgetsSlsModel::SetLineTaxes(const TBudgetSlsOrm& AQuote, TLinBdgSlsOrm& ALine) {
    WriteInEdit(ALine, [&] {
        const QString code = ALine.Field(QStringLiteral("CD_TAX")).AsString();
        if (code.isEmpty()) {
            ALine.Field(QStringLiteral("PRC_TAX")).Clear();
            ALine.Field(QStringLiteral("PRC_SURCHARGE")).Clear();
            return;
        }
        if (ReadTaxInto(AQuote, code, ALine) &&
            AQuote.Field(QStringLiteral("SURCHARGE")).AsString() != QLatin1String("Y"))
            ALine.Field(QStringLiteral("PRC_SURCHARGE")).Clear();
    });
}

QStringList TBudgetsSlsModel::TaxCodes() const {
    auto query =
        DBController().GetQuery({QStringLiteral("SELECT DISTINCT CD_TAX FROM TAXES ORDER BY CD_TAX")});
    query->Open();
    QStringList codes;
    for (; !query->Eof(); query->Next())
        codes << query->AsString(QStringLiteral("CD_TAX"));
    return codes;
}

bool TBudgetsSlsModel::ShowItemListAuto() const {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT SHOW_ITEM_LIST_AUTO FROM PARAMETERS"),
         QStringLiteral("WHERE CD_PARAMETERS = (SELECT MAX(CD_PARAMETERS) FROM PARAMETERS)")});
    try {
        query->Open();
    } catch (const EDatabaseError&) {
        return false; // an enterprise without its parameters opens no picker by itself
    }
    return !query->Eof() && query->AsString(QStringLiteral("SHOW_ITEM_LIST_AUTO")) == QStringLiteral("Y");
}

std::optional<TItemForLine> TBudgetsSlsModel::ReadItemForLine(const QString& ACode) const {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT CD_ITEM, DS_ITEM, CD_TAX FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")});
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, 18);
    query->Open();
    if (query->Eof()) return std::nullopt;
    return TItemForLine{query->AsString(QStringLiteral("CD_ITEM")),
                        query->AsString(QStringLiteral("DS_ITEM")),
                        query->AsString(QStringLiteral("CD_TAX"))};
}

bool TBudgetsSlsModel::BusinessRulesValidate(const TBudgetSlsOrm& AQuote) {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT 1 FROM CUSTOMERS WHERE CD_CUSTOMER = :prmCD_CUSTOMER")});
    query->SetKeyParam(QStringLiteral("prmCD_CUSTOMER"),
                       AQuote.Field(QStringLiteral("CD_CUSTOMER")).AsString(), 15);
    query->Open();
    if (query->Eof()) {
        ShowMessage(QStringLiteral("El código de cliente no existe en la base de datos"));
        return false;
    }
    if (AQuote.Field(QStringLiteral("PRICE_TYPE")).AsString().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Debe indicar un esquema de precios"));
        return false;
    }
    return true;
}

bool TBudgetsSlsModel::LineBusinessRulesValidate(const TLinBdgSlsOrm& ALine) {
    const QString code = ALine.Field(QStringLiteral("CD_ITEM")).AsString();
    if (code.isEmpty() || !ReadItemForLine(code)) {
        ShowMessage(QStringLiteral("El código de Artículo no existe en la base de datos"));
        return false;
    }
    return true;
}

void TBudgetsSlsModel::SetNewSerialNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote,
                                          const QString& ASerie) {
    const int number = ASeries.GetNextNumber(ASerie);
    const QString regime = ASeries.GetVATRegime(ASerie);
    WriteInEdit(AQuote, [&] {
        SetText(AQuote, QStringLiteral("CD_SERIES"), ASerie);
        AQuote.Field(BdgSlsKind().NumberColumn()).SetAsInteger(number);
        if (regime.isEmpty())
            AQuote.Field(QStringLiteral("VAT_REGIME")).Clear();
        else
            SetText(AQuote, QStringLiteral("VAT_REGIME"), regime);
    });
}

bool TBudgetsSlsModel::SetVATRegime(TBudgetSlsOrm& AQuote, const QString& ARegime) {
    return DocumentVATRegime::Set(AQuote, BdgSlsKind(), ARegime);
}

QString TBudgetsSlsModel::FixDocumentNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote,
                                            bool AIsNewOrCloned, bool ASeriesChanged) {
    const QString& column = BdgSlsKind().NumberColumn();
    const qint64 shown = AQuote.Field(column).AsInteger();
    const TNumbering numbering = AIsNewOrCloned || ASeriesChanged ? TNumbering::nmFix : TNumbering::nmKeep;
    const int stored = SaveDocument(ASeries, AQuote, numbering, AIsNewOrCloned);
    if (stored == shown) return {};
    return IsSpanishLanguage(Language)
               ? QStringLiteral("El número finalmente asignado no coincide con el número inicial")
               : QStringLiteral("The number finally assigned differs from the assigned initally");
}

std::unique_ptr<TDocumentLinesEditing> TBudgetsSlsModel::NewLinesEditing(TBudgetSlsOrm& AQuote) {
    auto editing = std::make_unique<TDocumentLinesEditing>(BdgSlsKind(), AQuote, Language);
    editing->SetLineDefaults([&AQuote](TCustomOrm& ALine) {
        SetDefaultLineValues(static_cast<TLinBdgSlsOrm&>(ALine),
                             AQuote.Field(QStringLiteral("ID_BDG_SLS")).AsString());
    });
    editing->SetLinePrepare(
        [this, &AQuote](TCustomOrm& ALine) { SetLineTaxes(AQuote, static_cast<TLinBdgSlsOrm&>(ALine)); });
    editing->SetLineCheck([this](const TCustomOrm& ALine) {
        return LineBusinessRulesValidate(static_cast<const TLinBdgSlsOrm&>(ALine));
    });
    editing->SetReferenceCheck([this](const TCustomOrm& ALine) {
        const TDocumentKind& kind = BdgSlsKind();
        const bool referenced =
            LineIsReferenced(ALine.Field(kind.IdColumn()).AsString(),
                             static_cast<int>(ALine.Field(kind.LineNumberColumn).AsInteger()));
        return referenced ? DBLinesIntegrity()->LastTableName() : QString();
    });
    return editing;
}

void RegisterBudgetsSlsListQuery() {
    RegisterListQuery({BdgSlsKind().HeaderTable(),
                       {},
                       DMBudgetsSls::List,
                       {{QStringLiteral("ID_BDG_SLS"), ftWideString},
                        {QStringLiteral("CD_SERIES"), ftWideString},
                        {QStringLiteral("NM_BDG_SLS"), ftInteger},
                        {QStringLiteral("DTE_BDG_SLS"), ftTimeStamp},
                        {QStringLiteral("CD_DOC_STATE"), ftWideString},
                        {QStringLiteral("DS_DOC_STATE"), ftWideString},
                        {QStringLiteral("CD_CUSTOMER"), ftWideString},
                        {QStringLiteral("DS_CUSTOMER"), ftWideString},
                        {QStringLiteral("HIS_DOCUMENT"), ftWideString},
                        {QStringLiteral("DTE_EXPECTED"), ftTimeStamp},
                        {QStringLiteral("IMP_NET"), ftFMTBcd},
                        {QStringLiteral("IMP_TAXES"), ftFMTBcd},
                        {QStringLiteral("IMP_TOTAL"), ftFMTBcd},
                        {QStringLiteral("ID_FISCAL"), ftWideString},
                        {QStringLiteral("PHONE_1"), ftWideString},
                        {QStringLiteral("EMAIL"), ftWideString}}});
}

TSearchTextSource BudgetsSlsSearchTextSource() {
    const TDocumentKind& kind = BdgSlsKind();
    // The list's one join, its last line.
    return {kind.HeaderTable(),          QStringLiteral("B"), kind.IdColumn(), 32,
            {DMBudgetsSls::List.last()}, DMBudgetsSls::List};
}

void SynchronizeSalesSearchTexts(TDBController& ADBController) {
    SynchronizeSearchTexts(ADBController, {BudgetsSlsSearchTextSource()});
}
