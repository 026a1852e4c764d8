#include "ModelPricedDocuments.h"

#include "Corvelan.Clock.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.Tools.h"
#include "DocumentListSearch.h"
#include "ModelPriceSchema.h"
#include "ModelTaxes.h"
#include "ModelWorkflows.h"
#include "ORMTax.h"

#include <QDateTime>

namespace {

void SetText(TCustomOrm& ARecord, const QString& AColumn, const QString& AValue) {
    ARecord.Field(AColumn).SetAsString(AValue);
}

} // namespace

TPricedDocumentsModel::TPricedDocumentsModel(TDBController& ADBController,
                                             const TDisplayFormats& ADisplayFormats,
                                             const TDocumentKind& AKind, const TDocumentParty& AParty,
                                             const TPricedDocumentStatements& AStatements,
                                             const TFilterDocsSlsColumns& AFilterColumns,
                                             const TSearchTextSource& ASearchTexts)
    : TCustomDocumentsModel(ADBController, ADisplayFormats), FKind(AKind), FParty(AParty),
      FStatements(AStatements), FList(ADBController.GetQuery(AStatements.List)), FStore(ADBController, AKind),
      FFilter(AFilterColumns), FFilterLookups(ADBController, AKind.Code(), *AFilterColumns.Table),
      FSearchTexts(ADBController, ASearchTexts) {
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString}
              << TOrderField{AKind.NumberColumn(), ftInteger};
    SetOriginalQuery(AStatements.List);
    FStore.SetLineDeleteCheck([this](const TCustomOrm& ALine) { CheckLineDeletable(ALine); });
}

TPricedDocumentsModel::~TPricedDocumentsModel() = default;

void TPricedDocumentsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(FKind.HeaderTable(), {FKind.IdColumn()});
    for (const QString& table : FKind.LaterTables)
        DBIntegrity()->AddReference(table, {FKind.IdColumn()});
    DBLinesIntegrity()->AddRefOrigin(FKind.LinesTable, {FKind.IdColumn(), FKind.LineNumberColumn});
    for (const QString& table : FKind.LaterLineTables)
        DBLinesIntegrity()->AddReference(table, {FKind.IdColumn(), FKind.LineNumberColumn});
}

QStringList TPricedDocumentsModel::LookupSQL(const TPricedDocumentStatements& AStatements,
                                             const QString& AKey) {
    for (const TDocumentLookup& lookup : AStatements.Lookups)
        if (lookup.Key == AKey) return lookup.SQL;
    throw Exception(QStringLiteral("The document has no list %1").arg(AKey));
}

std::unique_ptr<TQuery> TPricedDocumentsModel::OpenLookup(const QString& AKey) const {
    auto query = DBController().GetQuery(LookupSQL(AKey));
    query->Open();
    return query;
}

QList<TDocumentReportLookup> TPricedDocumentsModel::ReportLookups() const {
    QList<TDocumentReportLookup> lookups{
        {FStatements.PartyKey, LookupSQL(FStatements.PartyKey), FParty.CodeColumn},
        {FKind.HeaderTable(), {}, {}},
        {FKind.LinesTable, {}, {}}};
    for (const QString& key : FStatements.ReportLookups)
        lookups.append({key, LookupSQL(key), {}});
    lookups.append({QStringLiteral("DOC_STATES"), {}, {}});
    lookups.append({QStringLiteral("SERIES"), LookupSQL(QStringLiteral("SERIES")), {}});
    return lookups;
}

// The lists: the document list as searched, and the lines and state of the document loaded last.
void TPricedDocumentsModel::InitializeReports() {
    FinalizeReports();
    const auto ofCurrent = [this](const QStringList& ASQL) {
        auto query = DBController().GetQuery(ASQL);
        query->SetKeyParam(KeyParam(), FCurrentId, 32);
        query->Open();
        return query;
    };
    for (const TDocumentReportLookup& lookup : ReportLookups()) {
        if (lookup.Key == FKind.HeaderTable()) {
            if (!FList->Active()) ExecuteSearch(QString());
            ConfigureReporting(lookup.Key, *FList);
        } else if (lookup.Key == FKind.LinesTable) {
            AddReportQuery(lookup.Key, ofCurrent(FStatements.Lines));
        } else if (lookup.Key == QLatin1String("DOC_STATES")) {
            AddReportQuery(lookup.Key, ofCurrent(FStatements.DocState));
        } else {
            AddReportQuery(lookup.Key, OpenLookup(lookup.Key));
        }
    }
}

void TPricedDocumentsModel::RefreshStates(const QString& AId) {
    FStatesId = AId;
    GoFirstState();
}

void TPricedDocumentsModel::GoFirstState() {
    StatesQuery(FStatements.States).SetKeyParam(KeyParam(), FStatesId, 32);
    OpenStates();
}

void TPricedDocumentsModel::RequireRow(const TQuery* AQuery, bool AEof) {
    if (!AQuery || AEof) throw Exception(QStringLiteral("There is no row to read"));
}

QString TPricedDocumentsModel::StateDescription(const QString& ACode) const {
    auto query = DBController().GetQuery({QStringLiteral(
        "SELECT CD_DOC_STATE, DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :prmCD_DOC_STATE")});
    query->SetKeyParam(QStringLiteral("prmCD_DOC_STATE"), ACode, 15);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("DS_DOC_STATE"));
}

void TPricedDocumentsModel::RefreshSeries() {
    FSeries = OpenLookup(QStringLiteral("SERIES"));
    FSeriesEOF = FSeries->Eof();
}

void TPricedDocumentsModel::SeriesNext() {
    FSeriesEOF = StepWalked(FSeries.get(), FSeriesEOF);
}

std::unique_ptr<TSeriesOrm> TPricedDocumentsModel::GetCurrentSerie() const {
    return ReadWalkedRecord<TSeriesOrm>(FSeries.get(), FSeriesEOF, DisplayFormats());
}

void TPricedDocumentsModel::ExecuteSearch(const QString& AText) {
    SearchDocumentList(*this, *FList, FFilter, FSearchTexts, FKind.HeaderTable(), AText);
}

bool TPricedDocumentsModel::Locate(const QString& AKeyField, const QString& AValue) {
    return LocateInDocumentList(*FList, AKeyField, AValue);
}

void TPricedDocumentsModel::LoadInto(const QString& AId, THeaderOrm& ADocument) {
    // Header and lines in one engine transaction, read alike: each transaction of its own
    // costs two page writes that wait for the disk.
    TTransaction reading(DBController());
    const bool found = FStore.Load(AId, ADocument);
    reading.Commit();
    if (!found) throw Exception(NotFoundText() + AId);
    FCurrentId = AId;
}

void TPricedDocumentsModel::LocateLinesInto(const QString& AId, THeaderOrm& ADocument) {
    if (!FStore.LoadLines(AId, ADocument)) throw Exception(QStringLiteral("Document not found!"));
    FCurrentId = AId;
}

int TPricedDocumentsModel::SaveDocument(TSeriesController& ASeries, THeaderOrm& ADocument,
                                        TNumbering ANumbering, bool AIsNew) {
    // A code typed with blanks around it would be stored so and then join nothing.
    if (TOrmField* code = ADocument.FindField(FParty.CodeColumn);
        code && !code->IsNull() && code->AsString() != code->AsString().trimmed()) {
        const QString trimmed = code->AsString().trimmed();
        WriteInEdit(ADocument, [&] { code->SetAsString(trimmed); });
    }
    FStore.SetLanguage(Language);
    return FStore.Save(ASeries, ADocument, ANumbering, AIsNew);
}

QString TPricedDocumentsModel::LineReference(const TCustomOrm& ALine) {
    const bool referenced =
        LineIsReferenced(ALine.Field(FKind.IdColumn()).AsString(),
                         static_cast<int>(ALine.Field(FKind.LineNumberColumn).AsInteger()));
    return referenced ? DBLinesIntegrity()->LastTableName() : QString();
}

void TPricedDocumentsModel::CheckLineDeletable(const TCustomOrm& ALine) {
    if (const QString table = LineReference(ALine); !table.isEmpty())
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted, {table}));
}

void TPricedDocumentsModel::DeleteDocument(const QString& AId) {
    RefuseDeletingReferenced(AId);
    DeleteFromStore(FStore, AId);
}

void TPricedDocumentsModel::SetDefaultValues(THeaderOrm& ADocument) {
    const QString series = GetDefaultValueForCD_SERIE();
    TSeriesModel seriesModel(DBController(), DisplayFormats(), true);
    TWorkflowsModel workflows(DBController(), DisplayFormats(), false);
    workflows.SetCD_DOC_TYPE(FKind.Code());
    workflows.DoInitialize();
    const QString regime = series.isEmpty() ? QString() : seriesModel.GetVATRegime(series);
    WriteInEdit(ADocument, [&] {
        SetText(ADocument, FKind.IdColumn(), TfwTools::GetNewDocID());
        SetText(ADocument, QStringLiteral("CD_SERIES"), series);
        ADocument.Field(FKind.NumberColumn())
            .SetAsInteger(series.isEmpty() ? 1 : seriesModel.GetNextNumber(series));
        ADocument.Field(FKind.DateColumn()).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        SetText(ADocument, QStringLiteral("CD_DOC_STATE"),
                workflows.GetStateValue(QStringLiteral("INITIAL_STATE")));
        SetText(ADocument, QStringLiteral("VAT_REGIME"), regime.isEmpty() ? QStringLiteral("N") : regime);
        for (const char* column : {"SURCHARGE", "IS_EXPORT", "WITHHOLDING_PAYED"})
            SetText(ADocument, QLatin1String(column), QStringLiteral("N"));
    });
}

void TPricedDocumentsModel::SetDefaultLineValues(const TDocumentKind& AKind, TCustomOrm& ALine,
                                                 const QString& AIdDocument) {
    WriteInEdit(ALine, [&] {
        SetText(ALine, AKind.IdColumn(), AIdDocument);
        ALine.Field(AKind.LineNumberColumn).SetAsInteger(-1);
        SetText(ALine, QStringLiteral("APPLY_SURCHARGE"), QStringLiteral("N"));
    });
}

void TPricedDocumentsModel::SetDataToParty(const TDocumentParty& AParty, THeaderOrm& ADocument,
                                           const TCustomOrm& APartyRow) {
    WriteInEdit(ADocument, [&] {
        for (const auto& [from, to] : AParty.Copies) {
            const TOrmField* source = APartyRow.FindField(from);
            TOrmField* target = ADocument.FindField(to);
            if (!source || !target) continue;
            if (source->IsNull())
                target->Clear();
            else if (to == AParty.CodeColumn)
                target->SetAsString(source->AsString().trimmed());
            else
                target->SetAsString(source->AsString());
        }
        TOrmField& points = ADocument.Field(QStringLiteral("PRI_POINT_VALUE"));
        const TOrmField* partyPoints = APartyRow.FindField(QStringLiteral("PRI_POINT_VALUE"));
        // Every decimal of the point value is kept.
        if (!partyPoints || partyPoints->IsNull())
            points.Clear();
        else
            points.Assign(*partyPoints);
        const TOrmField* regime = APartyRow.FindField(QStringLiteral("VAT_REGIME"));
        SetText(ADocument, QStringLiteral("VAT_REGIME"),
                !regime || regime->IsNull() ? QStringLiteral("N") : regime->AsString());
    });
}

void TPricedDocumentsModel::SetDataToLine(const THeaderOrm& ADocument, const TItemForLine& AItem,
                                          TCustomOrm& ALine) {
    WriteInEdit(ALine, [&] {
        SetText(ALine, QStringLiteral("CD_ITEM"), AItem.Code);
        SetText(ALine, QStringLiteral("DESCRIPTION"), AItem.Description);
        TOrmField& quantity = ALine.Field(QStringLiteral("QTY_QUANTITY"));
        if (quantity.IsNull()) quantity.SetAsInteger(1);
        if (ADocument.Field(QStringLiteral("VAT_REGIME")).AsString() != QStringLiteral("N")) {
            for (const char* column : {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE"})
                ALine.Field(QLatin1String(column)).Clear();
        } else {
            ReadTaxInto(ADocument, AItem.TaxCode, ALine);
        }
        TPriceSchemaModel schemas(DBController(), DisplayFormats(), false);
        schemas.GetRawPrice(ALine.Field(QStringLiteral("PRI_UNIT")),
                            ADocument.Field(QStringLiteral("CD_SCHEMA")).AsString(), AItem.Code);
    });
}

bool TPricedDocumentsModel::ReadTaxInto(const THeaderOrm& ADocument, const QString& ACode,
                                        TCustomOrm& ALine) {
    TOrmField& taxCode = ALine.Field(QStringLiteral("CD_TAX"));
    TOrmField& taxRate = ALine.Field(QStringLiteral("PRC_TAX"));
    TOrmField& surcharge = ALine.Field(QStringLiteral("PRC_SURCHARGE"));
    TTaxesModel taxes(DBController(), DisplayFormats(), false);
    const auto row = taxes.GetTaxRow(ADocument.Field(FKind.DateColumn()).AsDateTime(), ACode);
    const QString headerSurcharge = ADocument.Field(QStringLiteral("SURCHARGE")).AsString();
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

void TPricedDocumentsModel::SetLineTaxes(const THeaderOrm& ADocument, TCustomOrm& ALine) {
    WriteInEdit(ALine, [&] {
        const QString code = ALine.Field(QStringLiteral("CD_TAX")).AsString();
        if (code.isEmpty()) {
            ALine.Field(QStringLiteral("PRC_TAX")).Clear();
            ALine.Field(QStringLiteral("PRC_SURCHARGE")).Clear();
            return;
        }
        if (ReadTaxInto(ADocument, code, ALine) &&
            ADocument.Field(QStringLiteral("SURCHARGE")).AsString() != QLatin1String("Y"))
            ALine.Field(QStringLiteral("PRC_SURCHARGE")).Clear();
    });
}

QList<std::pair<QString, QString>> TPricedDocumentsModel::TaxChoices() const {
    auto query =
        DBController().GetQuery({QStringLiteral("SELECT CD_TAX, DS_TAX, PRC_TAX, DTE_INI_EFFECT FROM TAXES"),
                                 QStringLiteral("ORDER BY CD_TAX, DTE_INI_EFFECT")});
    query->Open();
    const QDateTime now = TClock::Current().Now();
    QList<std::pair<QString, QString>> choices;
    const int rate = query->FieldIndex(QStringLiteral("PRC_TAX"));
    for (; !query->Eof(); query->Next()) {
        const QString code = query->AsString(QStringLiteral("CD_TAX"));
        const QVariant begins = query->Value(query->FieldIndex(QStringLiteral("DTE_INI_EFFECT")));
        const bool inForce = begins.isNull() || begins.toDateTime() <= now;
        // Of a code's rows, the last one in force today; its first while none is yet.
        if (!choices.isEmpty() && choices.last().first == code && !inForce) continue;
        const QString text =
            QStringLiteral("%1 (%2)").arg(query->AsString(QStringLiteral("DS_TAX")).trimmed(),
                                          TTools::DisplayText(QStringLiteral("PRC_TAX"), query->Value(rate),
                                                              query->FieldScale(rate), DisplayFormats()));
        if (!choices.isEmpty() && choices.last().first == code)
            choices.last().second = text;
        else
            choices.append({code, text});
    }
    return choices;
}

bool TPricedDocumentsModel::ShowItemListAuto() const {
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

// The code as typed first; otherwise the item whose code differs from it only in letter case.
std::optional<TItemForLine> TPricedDocumentsModel::ReadItemForLine(const QString& ACode) const {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT CD_ITEM, DS_ITEM, CD_TAX FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")});
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, 18);
    query->Open();
    if (query->Eof()) {
        query = DBController().GetQuery({QStringLiteral("SELECT FIRST 1 CD_ITEM, DS_ITEM, CD_TAX FROM ITEMS"),
                                         QStringLiteral("WHERE UPPER(CD_ITEM) = UPPER(:prmCD_ITEM)"),
                                         QStringLiteral("ORDER BY CD_ITEM")});
        query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, 18);
        query->Open();
        if (query->Eof()) return std::nullopt;
    }
    return TItemForLine{query->AsString(QStringLiteral("CD_ITEM")),
                        query->AsString(QStringLiteral("DS_ITEM")),
                        query->AsString(QStringLiteral("CD_TAX"))};
}

bool TPricedDocumentsModel::BusinessRulesValidate(const THeaderOrm& ADocument) {
    // The party's table and code column are the program's own names.
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :prmCODE").arg(FParty.Table, FParty.CodeColumn)});
    query->SetKeyParam(QStringLiteral("prmCODE"), ADocument.Field(FParty.CodeColumn).AsString().trimmed(),
                       FParty.CodeWidth);
    query->Open();
    if (query->Eof()) {
        ShowMessage(FParty.UnknownText);
        return false;
    }
    if (ADocument.Field(QStringLiteral("PRICE_TYPE")).AsString().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Debe indicar un esquema de precios"));
        return false;
    }
    return true;
}

bool TPricedDocumentsModel::LineBusinessRulesValidate(const TCustomOrm& ALine) {
    const QString code = ALine.Field(QStringLiteral("CD_ITEM")).AsString().trimmed();
    if (code.isEmpty() || !ReadItemForLine(code)) {
        ShowMessage(QStringLiteral("El código de Artículo no existe en la base de datos"));
        return false;
    }
    return true;
}

void TPricedDocumentsModel::SetNewSerialNumber(const TDocumentKind& AKind, TSeriesController& ASeries,
                                               THeaderOrm& ADocument, const QString& ASerie) {
    const int number = ASeries.GetNextNumber(ASerie);
    const QString regime = ASeries.GetVATRegime(ASerie);
    WriteInEdit(ADocument, [&] {
        SetText(ADocument, QStringLiteral("CD_SERIES"), ASerie);
        ADocument.Field(AKind.NumberColumn()).SetAsInteger(number);
        if (regime.isEmpty())
            ADocument.Field(QStringLiteral("VAT_REGIME")).Clear();
        else
            SetText(ADocument, QStringLiteral("VAT_REGIME"), regime);
    });
}

QString TPricedDocumentsModel::FixDocumentNumber(TSeriesController& ASeries, THeaderOrm& ADocument,
                                                 bool AIsNewOrCloned, bool ASeriesChanged) {
    const qint64 shown = ADocument.Field(FKind.NumberColumn()).AsInteger();
    const int stored =
        SaveDocument(ASeries, ADocument, AcceptNumbering(AIsNewOrCloned, ASeriesChanged), AIsNewOrCloned);
    return NumberChangedMessage(shown, stored, Language);
}

std::unique_ptr<TDocumentLinesEditing> TPricedDocumentsModel::NewLinesEditing(THeaderOrm& ADocument) {
    auto editing = std::make_unique<TDocumentLinesEditing>(FKind, ADocument, Language);
    editing->SetLineDefaults([this, &ADocument](TCustomOrm& ALine) {
        SetDefaultLineValues(FKind, ALine, ADocument.Field(FKind.IdColumn()).AsString());
    });
    editing->SetLinePrepare([this, &ADocument](TCustomOrm& ALine) { SetLineTaxes(ADocument, ALine); });
    editing->SetLineCheck([this](const TCustomOrm& ALine) { return LineBusinessRulesValidate(ALine); });
    editing->SetReferenceCheck([this](const TCustomOrm& ALine) { return LineReference(ALine); });
    return editing;
}

TFilterDocsSlsColumns KindFilterColumns(const TDocumentKind& AKind, const QString& AAlias,
                                        const TFilterDocsColumnTable& ATable) {
    return {AKind.Code(), AKind.HeaderTable(), AKind.NumberColumn(), AKind.DateColumn(), AAlias, &ATable};
}

TSearchTextSource KindSearchTextSource(const TDocumentKind& AKind,
                                       const TPricedDocumentStatements& AStatements) {
    return {AKind.HeaderTable(),       AStatements.ListAlias, AKind.IdColumn(), 32,
            {AStatements.List.last()}, AStatements.List};
}

void RegisterKindListQuery(const TDocumentKind& AKind, const TPricedDocumentStatements& AStatements,
                           const QList<TOrmColumn>& AColumns) {
    QList<TListQueryField> fields;
    for (const TOrmColumn& column : AColumns)
        fields.append({column.Name, column.Kind});
    RegisterListQuery({AKind.HeaderTable(), {}, AStatements.List, fields});
}
