#include "ModelOrdersMnf.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ListQueries.h"
#include "DMBudgetsSls.h"
#include "DMOrdersMnf.h"
#include "IntlOrdersMnf.h"
#include "ItemCodes.h"
#include "ModelItems.h"
#include "ModelOrdersMnfStorage.h"
#include "ModelPriceSchema.h"
#include "ModelTaxes.h"
#include "ModelWorkflows.h"
#include "ORMCustomer.h"
#include "ORMItems.h"
#include "ORMTax.h"
#include "OrderLineDeployment.h"
#include "SalesDocumentRecords.h"

#include <QDateTime>
#include <QHash>

namespace {

const QString NoAlphaColor = QStringLiteral("#FF000000");

void SetText(TCustomOrm& ARecord, const QString& AColumn, const QString& AValue) {
    ARecord.Field(AColumn).SetAsString(AValue);
}

// The lists this model reads itself; the others are the sales documents' lists.
QStringList OwnLookup(const QString& AKey) {
    if (AKey == QLatin1String("COLORS")) return DMOrdersMnf::Colors;
    if (AKey == QLatin1String("COLOR")) return DMOrdersMnf::Color;
    if (AKey == QLatin1String("SERIES")) return DMOrdersMnf::Series;
    return {};
}

QStringList SalesLookup(const QString& AKey) {
    // The sales lists know the customer types by a key of their own.
    const QString key = AKey == QLatin1String("CUSTOMER_TYPES") ? QStringLiteral("CUSTOM_TYPES") : AKey;
    for (const DMBudgetsSls::TLookup& lookup : DMBudgetsSls::Lookups)
        if (lookup.Key == key) return lookup.SQL;
    throw Exception(QStringLiteral("The manufacturing orders have no list %1").arg(AKey));
}

QStringList LookupSQL(const QString& AKey) {
    const QStringList own = OwnLookup(AKey);
    return own.isEmpty() ? SalesLookup(AKey) : own;
}

} // namespace

TOrdersMnfModel::TOrdersMnfModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TCustomDocumentsModel(ADBController, ADisplayFormats), FStore(ADBController, OrdMnfKind()) {
    DM.QOrdersMnf = ADBController.GetQuery(DMOrdersMnf::List);
    SetQualifiedNames(true);
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString}
              << TOrderField{QStringLiteral("NM_ORD_MNF"), ftInteger};
    SetOriginalQuery(DMOrdersMnf::List);
    FStore.SetLineDeleteCheck(
        [this](const TCustomOrm& ALine) { RefuseDeletingReferencedLine(OrdMnfKind(), ALine); });
    if (AInitialize) DoInitialize();
}

TOrdersMnfModel::~TOrdersMnfModel() = default;

void TOrdersMnfModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    RegisterKindReferences(OrdMnfKind());
}

std::unique_ptr<TQuery> TOrdersMnfModel::OpenLookup(const QString& AKey) const {
    auto query = DBController().GetQuery(LookupSQL(AKey));
    query->Open();
    return query;
}

QList<TDocumentReportLookup> TOrdersMnfModel::ReportLookups() const {
    const TDocumentKind& kind = OrdMnfKind();
    QList<TDocumentReportLookup> lookups{{DMSalesDocuments::CustomersKey,
                                          LookupSQL(DMSalesDocuments::CustomersKey),
                                          QStringLiteral("CD_CUSTOMER")},
                                         {kind.HeaderTable(), {}, {}},
                                         {kind.LinesTable, {}, {}},
                                         {QStringLiteral("CMP_ORD_MNF"), {}, {}}};
    for (const char* key : {"COLORS", "TAXES", "PAYMENT_FORMS", "ACTIVITIES", "COLOR", "PRICE_SCHEMA",
                            "ZONES", "CUSTOMER_TYPES", "AGENTS", "ROUTES", "CURRENCIES", "WAREHOUSES",
                            "TRANSPORTS", "DISCOUNTS", "DOC_TYPES"})
        lookups.append({QLatin1String(key), LookupSQL(QLatin1String(key)), {}});
    lookups.append({QStringLiteral("DOC_STATES"), {}, {}});
    lookups.append({QStringLiteral("SERIES"), LookupSQL(QStringLiteral("SERIES")), {}});
    return lookups;
}

void TOrdersMnfModel::InitializeReports() {
    FinalizeReports();
    const auto ofCurrent = [this](const QStringList& ASQL) {
        auto query = DBController().GetQuery(ASQL);
        query->SetKeyParam(QStringLiteral("prmID_ORD_MNF"), FCurrentId, 32);
        query->Open();
        return query;
    };
    for (const TDocumentReportLookup& lookup : ReportLookups()) {
        if (lookup.Key == OrdMnfKind().HeaderTable()) {
            if (!DM.QOrdersMnf->Active()) Refresh();
            ConfigureReporting(lookup.Key, *DM.QOrdersMnf);
        } else if (lookup.Key == OrdMnfKind().LinesTable) {
            AddReportQuery(lookup.Key, ofCurrent(DMOrdersMnf::ReportLines));
        } else if (lookup.Key == QLatin1String("CMP_ORD_MNF")) {
            AddReportQuery(lookup.Key, ofCurrent(DMOrdersMnf::ReportComponents));
        } else if (lookup.Key == QLatin1String("DOC_STATES")) {
            AddReportQuery(lookup.Key, ofCurrent(DMOrdersMnf::OrderState));
        } else {
            AddReportQuery(lookup.Key, OpenLookup(lookup.Key));
        }
    }
}

void TOrdersMnfModel::Refresh() {
    TQuery& list = *DM.QOrdersMnf;
    list.Close();
    list.SetSQL(DMOrdersMnf::List + QStringList{QStringLiteral("ORDER BY O.CD_SERIES, O.NM_ORD_MNF")});
    list.Open();
    FEOF = list.Eof();
}

std::unique_ptr<TOrderMnfOrm> TOrdersMnfModel::LoadDocument(const QString& AId) {
    auto order = std::make_unique<TOrderMnfOrm>(DisplayFormats());
    LoadDocument(AId, *order);
    return order;
}

void TOrdersMnfModel::LoadDocument(const QString& AId, TOrderMnfOrm& AOrder) {
    if (!FStore.Load(AId, AOrder))
        throw Exception(TIntlOrdersMnf(Language).MsgOriginalDocumentNotFound + AId);
    FCurrentId = AId;
    LoadLines(AOrder);
}

// The store reads the stored columns; the flag of a stored tree and the colour's value
// come in one more statement for the whole order, and the property values a deployed
// line's pieces are checked against in another when one has them.
void TOrdersMnfModel::LoadLines(TOrderMnfOrm& AOrder) {
    const QString id = AOrder.Field(QStringLiteral("ID_ORD_MNF")).AsString();
    if (AOrder.Lines.empty() && !FStore.LoadLines(id, AOrder))
        throw Exception(TIntlOrdersMnf(Language).MsgDocumentNotFound);
    auto facts = DBController().GetQuery(DMOrdersMnf::LineFacts(DBController().DBType()));
    facts->SetKeyParam(QStringLiteral("prmID_ORD_MNF"), id, 32);
    struct TFacts {
        QVariant Color;
        QString HasComposition;
        QVariant Batch; // the number of the batch the line is in
    };
    QHash<qint64, TFacts> byLine;
    for (facts->Open(); !facts->Eof(); facts->Next())
        byLine.insert(facts->AsInteger(QStringLiteral("LN_ORD_MNF")),
                      {facts->Value(QStringLiteral("ALPHA_COLOR")),
                       facts->AsString(QStringLiteral("HAS_COMPOSITION")),
                       facts->Value(QStringLiteral("NM_BATCH"))});
    for (const auto& line : AOrder.Lines) {
        const auto found = byLine.constFind(line->Field(QStringLiteral("LN_ORD_MNF")).AsInteger());
        const bool known = found != byLine.constEnd();
        const TOrmStatus state = line->LineState;
        line->Edit();
        line->Field(QStringLiteral("ALPHA_COLOR")).SetAsVariant(known ? found->Color : QVariant());
        line->Field(QStringLiteral("HAS_COMPOSITION"))
            .SetAsString(known ? found->HasComposition.trimmed() : QStringLiteral("N"));
        line->Field(QStringLiteral("NM_BATCH")).SetAsVariant(known ? found->Batch : QVariant());
        line->Post();
        line->LineState = state;
    }
    LineDeployment::ReadStoredInputs(DBController(), AOrder);
}

int TOrdersMnfModel::SaveDocument(TSeriesController& ASeries, TOrderMnfOrm& AOrder, TNumbering ANumbering,
                                  bool AIsNew) {
    FStore.SetLanguage(Language);
    const int stored = FStore.Save(ASeries, AOrder, ANumbering, AIsNew);
    for (const auto& line : AOrder.Lines)
        line->SetSaveDeploy(false);
    AOrder.SaveColors = false;
    return stored;
}

void TOrdersMnfModel::DeleteDocument(const QString& AId) {
    const TIntlOrdersMnf texts(Language);
    if (!FStore.Exists(AId)) throw Exception(texts.MsgRecordNotFound);
    RefuseDeletingReferenced(AId);
    try {
        FStore.Delete(AId);
    } catch (const EDatabaseError&) {
        throw Exception(texts.MsgDeleteImposible);
    }
}

bool TOrdersMnfModel::InProduction(const QString& AId) const {
    auto query = DBController().GetQuery(DMOrdersMnf::InProduction);
    query->SetKeyParam(QStringLiteral("prmID_ORD_MNF"), AId, 32);
    query->Open();
    if (query->Eof()) return false;
    for (const char* column : {"ID_BATCH", "ID_SHIPMENT", "ID_LOAD_SHEET"})
        if (!query->AsString(QLatin1String(column)).trimmed().isEmpty()) return true;
    return false;
}

int TOrdersMnfModel::GetNextLN_NUMBER(const QString& AId) const {
    auto query = DBController().GetQuery({QStringLiteral("SELECT MAX(LN_ORD_MNF) CURRENT_VALUE"),
                                          QStringLiteral("FROM   LIN_ORD_MNF"),
                                          QStringLiteral("WHERE  ID_ORD_MNF = :prmID_ORD_MNF")});
    query->SetKeyParam(QStringLiteral("prmID_ORD_MNF"), AId, 32);
    query->Open();
    return static_cast<int>(query->AsInteger(QStringLiteral("CURRENT_VALUE"))) + 1;
}

void TOrdersMnfModel::SetDefaultValues(TOrderMnfOrm& AOrder) {
    const QString series = GetDefaultValueForCD_SERIE();
    TSeriesModel seriesModel(DBController(), DisplayFormats(), true);
    TWorkflowsModel workflows(DBController(), DisplayFormats(), false);
    workflows.SetCD_DOC_TYPE(OrdMnfKind().Code());
    workflows.DoInitialize();
    const QString regime = series.isEmpty() ? QString() : seriesModel.GetVATRegime(series);
    WriteInEdit(AOrder, [&] {
        SetText(AOrder, QStringLiteral("ID_ORD_MNF"), TfwTools::GetNewDocID());
        SetText(AOrder, QStringLiteral("CD_SERIES"), series);
        AOrder.Field(QStringLiteral("NM_ORD_MNF"))
            .SetAsInteger(series.isEmpty() ? 1 : seriesModel.GetNextNumber(series));
        AOrder.Field(QStringLiteral("DTE_ORD_MNF"))
            .SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        SetText(AOrder, QStringLiteral("ACCOUNT_BLOCKED"), QStringLiteral("N"));
        SetText(AOrder, QStringLiteral("CD_DOC_STATE"),
                workflows.GetStateValue(QStringLiteral("INITIAL_STATE")));
        SetText(AOrder, QStringLiteral("VAT_REGIME"), regime.isEmpty() ? QStringLiteral("N") : regime);
        for (const char* column : {"SURCHARGE", "IS_EXPORT", "WITHHOLDING_PAYED", "IS_CLAIM", "IS_URGENT"})
            SetText(AOrder, QLatin1String(column), QStringLiteral("N"));
    });
}

void TOrdersMnfModel::SetDefaultLineValues(TLinOrdMnfOrm& ALine, const QString& AIdDocument) {
    WriteInEdit(ALine, [&] {
        SetText(ALine, QStringLiteral("ID_ORD_MNF"), AIdDocument);
        ALine.Field(QStringLiteral("LN_ORD_MNF")).SetAsInteger(-1);
        for (const char* column : {"APPLY_SURCHARGE", "OK", "ANNULLED"})
            SetText(ALine, QLatin1String(column), QStringLiteral("N"));
        SetText(ALine, QStringLiteral("WHICH_DRAW"), QStringLiteral("1"));
    });
}

void TOrdersMnfModel::SetDataToCustomer(TOrderMnfOrm& AOrder, const TCustomerOrm& ACustomer) {
    WriteInEdit(AOrder, [&] {
        for (const auto& [from, to] : CustomerCopies()) {
            const TOrmField* source = ACustomer.FindField(from);
            TOrmField* target = AOrder.FindField(to);
            if (!source || !target) continue;
            if (source->IsNull())
                target->Clear();
            else
                target->SetAsString(source->AsString());
        }
        const QString blocked = ACustomer.Field(QStringLiteral("ACCOUNT_BLOCKED")).AsString();
        SetText(AOrder, QStringLiteral("ACCOUNT_BLOCKED"),
                blocked.isEmpty() ? QStringLiteral("N") : blocked.left(1));
        TOrmField& points = AOrder.Field(QStringLiteral("PRI_POINT_VALUE"));
        const TOrmField& customerPoints = ACustomer.Field(QStringLiteral("PRI_POINT_VALUE"));
        if (customerPoints.IsNull())
            points.Clear();
        else
            points.SetAsFixed(customerPoints.AsFixed());
        const TOrmField& regime = ACustomer.Field(QStringLiteral("VAT_REGIME"));
        SetText(AOrder, QStringLiteral("VAT_REGIME"),
                regime.IsNull() ? QStringLiteral("N") : regime.AsString());
    });
}

QString TOrdersMnfModel::GetCD_TAX(const QString& AItemCode) const {
    auto query = DBController().GetQuery(DMOrdersMnf::ItemTax);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode.trimmed(), ItemCodeWidth);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("CD_TAX"));
}

bool TOrdersMnfModel::ReadTaxInto(const TOrderMnfOrm& AOrder, const QString& ACode, TLinOrdMnfOrm& ALine) {
    TOrmField& taxCode = ALine.Field(QStringLiteral("CD_TAX"));
    TOrmField& taxRate = ALine.Field(QStringLiteral("PRC_TAX"));
    TOrmField& surcharge = ALine.Field(QStringLiteral("PRC_SURCHARGE"));
    const QString headerSurcharge = AOrder.Field(QStringLiteral("SURCHARGE")).AsString();
    SetText(ALine, QStringLiteral("APPLY_SURCHARGE"),
            headerSurcharge.isEmpty() ? QStringLiteral("N") : headerSurcharge);
    std::unique_ptr<TTaxOrm> row;
    if (!ACode.trimmed().isEmpty())
        row = TTaxesModel(DBController(), DisplayFormats(), false)
                  .GetTaxRow(AOrder.Field(QStringLiteral("DTE_ORD_MNF")).AsDateTime(), ACode);
    if (!row || row->FCD_TAX->IsNull() || row->FCD_TAX->AsString().trimmed() != ACode.trimmed()) {
        // An item without a known tax leaves the line's tax to be chosen.
        taxCode.Clear();
        taxRate.Clear();
        surcharge.Clear();
        return false;
    }
    taxCode.SetAsString(row->FCD_TAX->AsString());
    taxRate.SetAsFixed(row->FPRC_TAX->AsFixed());
    if (headerSurcharge == QLatin1String("Y")) surcharge.SetAsFixed(row->FPRC_SURCHARGE->AsFixed());
    return true;
}

namespace {

// The item's measures and station, and its property values, into the line.
void TakeItemMeasures(TDBController& ADB, const TDisplayFormats& AFormats, const TItemOrm& AItem,
                      TLinOrdMnfOrm& ALine) {
    TItemsModel::TPropertyList properties;
    TItemsModel(ADB, AFormats, false)
        .LoadItemProperties(AItem.Field(QStringLiteral("CD_ITEM")).AsString(), properties);
    WriteInEdit(ALine, [&] {
        for (const char* column : {"DIM_X", "DIM_Y", "DIM_Z", "CD_MNF_STATION"})
            ALine.Field(QLatin1String(column)).Assign(AItem.Field(QLatin1String(column)));
    });
    ALine.Properties() = std::move(properties);
    ALine.SetCompositionLoaded(true);
}

} // namespace

bool TOrdersMnfModel::SetItemMeasuresToLine(TLinOrdMnfOrm& ALine) {
    const QString code = ALine.Field(QStringLiteral("CD_ITEM")).AsString().trimmed();
    if (code.isEmpty()) return false;
    const std::unique_ptr<TItemOrm> item =
        TItemsModel(DBController(), DisplayFormats(), false).GetCurrent(code);
    if (!item || item->Field(QStringLiteral("CD_ITEM")).IsNull()) return false;
    TakeItemMeasures(DBController(), DisplayFormats(), *item, ALine);
    return true;
}

void TOrdersMnfModel::SetDataToLine(const TOrderMnfOrm& AOrder, const TItemOrm& AItem, TLinOrdMnfOrm& ALine) {
    const QString code = AItem.Field(QStringLiteral("CD_ITEM")).AsString();
    WriteInEdit(ALine, [&] {
        SetText(ALine, QStringLiteral("CD_ITEM"), code);
        SetText(ALine, QStringLiteral("DESCRIPTION"), AItem.Field(QStringLiteral("DS_ITEM")).AsString());
        TOrmField& quantity = ALine.Field(QStringLiteral("QTY_QUANTITY"));
        if (quantity.IsNull()) quantity.SetAsInteger(1);
        SetText(ALine, QStringLiteral("ID_ORD_MNF"), AOrder.Field(QStringLiteral("ID_ORD_MNF")).AsString());
        if (AOrder.Field(QStringLiteral("VAT_REGIME")).AsString() != QLatin1String("N")) {
            for (const char* column : {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE"})
                ALine.Field(QLatin1String(column)).Clear();
        } else {
            ReadTaxInto(AOrder, GetCD_TAX(code), ALine);
        }
        TPriceSchemaModel(DBController(), DisplayFormats(), false)
            .GetRawPrice(ALine.Field(QStringLiteral("PRI_UNIT")),
                         AOrder.Field(QStringLiteral("CD_SCHEMA")).AsString(), code);
        SetText(ALine, QStringLiteral("OK"), QStringLiteral("N"));
        SetText(ALine, QStringLiteral("ANNULLED"), QStringLiteral("N"));
    });
    TakeItemMeasures(DBController(), DisplayFormats(), AItem, ALine);
}

bool TOrdersMnfModel::Exists(const QStringList& ASQL, const QString& AParam, const QString& AValue) const {
    auto query = DBController().GetQuery(ASQL);
    query->SetKeyParam(AParam, AValue, ItemCodeWidth);
    query->Open();
    return !query->Eof();
}

bool TOrdersMnfModel::CustomerExists(const QString& ACode) const {
    return Exists(DMOrdersMnf::CustomerExists, QStringLiteral("prmCD_CUSTOMER"), ACode.trimmed());
}

bool TOrdersMnfModel::ItemExists(const QString& ACode) const {
    return Exists(DMOrdersMnf::ItemExists, QStringLiteral("prmCD_ITEM"), ACode.trimmed());
}

bool TOrdersMnfModel::ExistsCD_ITEM(const QString& ACode) const {
    return Exists(DMOrdersMnf::ItemExists, QStringLiteral("prmCD_ITEM"), ACode);
}

bool TOrdersMnfModel::ColorRequired(const QString& AItemCode) const {
    auto query = DBController().GetQuery(DMOrdersMnf::ColorRequired);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, ItemCodeWidth);
    query->Open();
    return !query->Eof() && query->AsString(QStringLiteral("COLOR_REQUIRED")) == QLatin1String("Y");
}

void TOrdersMnfModel::GetRelatedFields(const QString& AItemCode, QString& AFamily, QString& AItemType) const {
    const auto related = OrdersMnfStorage::ReadRelated(DBController(), {AItemCode.trimmed()});
    const OrdersMnfStorage::TItemRelated item = related.value(AItemCode.trimmed());
    AFamily = item.Family;
    AItemType = item.ItemType;
}

void TOrdersMnfModel::FillRelatedFields(TCmpOrdMnfOrm& AComponent) const {
    const QString code = AComponent.Field(QStringLiteral("CD_COMPONENT")).AsString().trimmed();
    const OrdersMnfStorage::TItemRelated item =
        OrdersMnfStorage::ReadRelated(DBController(), {code}).value(code);
    WriteInEdit(AComponent, [&] {
        const std::pair<const char*, const QString*> columns[] = {{"CD_PACKAGE_TYPE", &item.PackageType},
                                                                  {"CD_FAMILY", &item.Family},
                                                                  {"CD_ITEM_TYPE", &item.ItemType}};
        for (const auto& [column, value] : columns) {
            TOrmField& field = AComponent.Field(QLatin1String(column));
            if (value->isEmpty())
                field.Clear();
            else
                field.SetAsString(*value);
        }
    });
}

bool TOrdersMnfModel::BusinessRulesValidate(const TOrderMnfOrm& AOrder) {
    const TIntlOrdersMnf texts(Language);
    if (!CustomerExists(AOrder.Field(QStringLiteral("CD_CUSTOMER")).AsString())) {
        ShowMessage(texts.MsgCustomerCodeNotFound);
        return false;
    }
    if (AOrder.Field(QStringLiteral("PRICE_TYPE")).AsString().trimmed().isEmpty()) {
        ShowMessage(texts.MsgPriceSchemaNeeded);
        return false;
    }
    return true;
}

bool TOrdersMnfModel::LineBusinessRulesValidate(const TLinOrdMnfOrm& ALine) {
    const TIntlOrdersMnf texts(Language);
    const QString code = ALine.Field(QStringLiteral("CD_ITEM")).AsString();
    if (!ItemExists(code)) {
        ShowMessage(texts.MsgItemCodeNotFound);
        return false;
    }
    if (ColorRequired(code) && ALine.Field(QStringLiteral("CD_COLOR")).IsNull()) {
        ShowMessage(texts.MsgItemColorNeeded);
        return false;
    }
    return true;
}

void TOrdersMnfModel::SaveOrdMnfColors(const QString& AId, TOrdMnfColorList& AColors) {
    TTransaction transaction(DBController());
    OrdersMnfStorage::WriteColors(DBController(), AId, AColors);
    transaction.Commit();
    RefreshOrdMnfColors(AId);
}

void TOrdersMnfModel::RefreshOrdMnfColors(const QString& AId) {
    auto query = DBController().GetQuery(DMOrdersMnf::ColorsOfOrder);
    query->SetKeyParam(QStringLiteral("prmID_ORD_MNF"), AId, 32);
    DM.OrdMnfColors.clear();
    for (query->Open(); !query->Eof(); query->Next()) {
        const QVariant alpha = query->Value(QStringLiteral("ALPHA_COLOR"));
        DM.OrdMnfColors.push_back(
            {query->Value(QStringLiteral("ID_ORD_MNF")), query->Value(QStringLiteral("NM_COLOR")),
             query->Value(QStringLiteral("CD_COLOR")), query->Value(QStringLiteral("DS_COLOR")),
             alpha.isNull() ? QVariant(NoAlphaColor) : alpha});
    }
    GoFirstOrdMnfColor();
}

void TOrdersMnfModel::GoFirstOrdMnfColor() {
    FOrdMnfColor = 0;
    FOrdMnfColorsEOF = DM.OrdMnfColors.empty();
}

void TOrdersMnfModel::NextOrdMnfColor() {
    if (FOrdMnfColorsEOF) return;
    ++FOrdMnfColor;
    FOrdMnfColorsEOF = FOrdMnfColor >= DM.OrdMnfColors.size();
}

std::unique_ptr<TOrdMnfColorOrm> TOrdersMnfModel::GetCurrentOrdMnfColor() const {
    if (FOrdMnfColorsEOF) throw Exception(QStringLiteral("There is no row to read"));
    auto color = std::make_unique<TOrdMnfColorOrm>(DisplayFormats());
    const QVariantList& row = DM.OrdMnfColors.at(FOrdMnfColor);
    color->Edit();
    for (int i = 0; i < row.size(); ++i)
        color->DataSet().Field(i).SetAsVariant(row.at(i));
    color->Post();
    return color;
}

void TOrdersMnfModel::RefreshColor() {
    auto query = DBController().GetQuery(DMOrdersMnf::Color);
    DM.Color.clear();
    for (query->Open(); !query->Eof(); query->Next())
        DM.Color.push_back({query->Value(0), query->Value(1), query->Value(2), query->Value(3)});
}

// The codes are compared with the loaded master: none of them reaches a statement.
void TOrdersMnfModel::ResctrictColors(const QStringList& ACodes) {
    RefreshColor();
    std::erase_if(DM.Color,
                  [&ACodes](const QVariantList& ARow) { return !ACodes.contains(ARow.at(0).toString()); });
}

QString TOrdersMnfModel::GetCurrentALPHA_COLOR(const QString& ACode) const {
    for (const QVariantList& row : DM.Color)
        if (row.at(0).toString() == ACode && !row.at(3).isNull()) return row.at(3).toString();
    return NoAlphaColor;
}

void TOrdersMnfModel::RefreshOrdMnfStates(const QString& AId) {
    FStatesId = AId;
    GoFirstState();
}

void TOrdersMnfModel::GoFirstState() {
    if (!DM.QOrdMnfStates) DM.QOrdMnfStates = DBController().GetQuery(DMOrdersMnf::States);
    DM.QOrdMnfStates->SetKeyParam(QStringLiteral("prmID_ORD_MNF"), FStatesId, 32);
    DM.QOrdMnfStates->Open();
    FStatesEOF = DM.QOrdMnfStates->Eof();
}

void TOrdersMnfModel::NextState() {
    FStatesEOF = StepWalked(DM.QOrdMnfStates.get(), FStatesEOF);
}

std::unique_ptr<TOrdMnfStateOrm> TOrdersMnfModel::GetCurrentState() const {
    return ReadWalkedRecord<TOrdMnfStateOrm>(DM.QOrdMnfStates.get(), FStatesEOF, DisplayFormats());
}

TAttachedFiles TOrdersMnfModel::FilesOf(const QString& AId) const {
    TAttachedFiles files(DBController(), DocumentFilesTable(OrdMnfKind()));
    files.SetOwner(AId);
    return files;
}

void TOrdersMnfModel::RefreshSeries() {
    DM.QSeries = OpenLookup(QStringLiteral("SERIES"));
    FSeriesEOF = DM.QSeries->Eof();
}

void TOrdersMnfModel::SeriesNext() {
    FSeriesEOF = StepWalked(DM.QSeries.get(), FSeriesEOF);
}

std::unique_ptr<TSeriesOrm> TOrdersMnfModel::GetCurrentSerie() const {
    return ReadWalkedRecord<TSeriesOrm>(DM.QSeries.get(), FSeriesEOF, DisplayFormats());
}

void RegisterOrdersMnfListQuery() {
    RegisterListQuery({OrdMnfKind().HeaderTable(),
                       {},
                       DMOrdersMnf::List,
                       {{QStringLiteral("ID_ORD_MNF"), ftWideString},
                        {QStringLiteral("CD_SERIES"), ftWideString},
                        {QStringLiteral("NM_ORD_MNF"), ftInteger},
                        {QStringLiteral("DTE_ORD_MNF"), ftTimeStamp},
                        {QStringLiteral("CD_DOC_STATE"), ftWideString},
                        {QStringLiteral("DS_DOC_STATE"), ftWideString},
                        {QStringLiteral("CD_CUSTOMER"), ftWideString},
                        {QStringLiteral("DS_CUSTOMER"), ftWideString},
                        {QStringLiteral("HIS_DOCUMENT"), ftWideString},
                        {QStringLiteral("DTE_ESTIMATED"), ftTimeStamp},
                        {QStringLiteral("UID_ORDER_MNF"), ftWideString},
                        {QStringLiteral("IS_URGENT"), ftWideString},
                        {QStringLiteral("IMP_NET"), ftFMTBcd},
                        {QStringLiteral("IMP_TAXES"), ftFMTBcd},
                        {QStringLiteral("IMP_TOTAL"), ftFMTBcd},
                        {QStringLiteral("ID_FISCAL"), ftWideString},
                        {QStringLiteral("PHONE_1"), ftWideString},
                        {QStringLiteral("EMAIL"), ftWideString}}});
}
