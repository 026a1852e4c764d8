#include "DB_Invoicing_DataOnDocuments.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Savepoint.h"
#include "Corvelan.Setup.h"
#include "ModelBudgetsPrs.h"
#include "ModelBudgetsSls.h"
#include "ModelCustomers.h"
#include "ModelDeliveryNPrs.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesPrs.h"
#include "ModelInvoicesSls.h"
#include "ModelItems.h"
#include "ModelOrdersMnf.h"
#include "ModelOrdersPrs.h"
#include "ModelOrdersSls.h"
#include "ModelPriceSchema.h"
#include "ModelSuppliers.h"
#include "ModelTaxes.h"
#include "ORMTax.h"
#include "SampleRandom.h"

#include <QDateTime>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

// The customer's columns a document header takes, as (customer's, header's).
const QList<QPair<QString, QString>>& HeaderColumnsOfCustomer() {
    static const QList<QPair<QString, QString>> columns = [] {
        QList<QPair<QString, QString>> list;
        for (const char* column : {"CD_CUSTOMER",     "HIS_CODE",    "ACCOUNT_BLOCKED", "DS_CUSTOMER",
                                   "DS_CONTACT",      "ADDR_LINE_1", "ADDR_LINE_2",     "CITY",
                                   "PROVINCE",        "COUNTRY",     "POSTAL_CODE",     "PHONE_1",
                                   "PHONE_2",         "PHONE_3",     "WEB_ADDRESS",     "EMAIL",
                                   "CD_PAYMENT_FORM", "CD_ACTIVITY", "CD_ZONE",         "CD_CUSTOMER_TYPE",
                                   "CD_AGENT",        "CD_ROUTE",    "CD_CURRENCY",     "CD_TRANSPORT"})
            list.append({QLatin1String(column), QLatin1String(column)});
        list.append({QStringLiteral("APPLY_SURCHARGE"), QStringLiteral("SURCHARGE")});
        for (const char* column : {"DS_BANK", "SWIFT", "IBAN"})
            list.append({QLatin1String(column), QLatin1String(column)});
        return list;
    }();
    return columns;
}

// The supplier's columns a document header takes, under the same names.
const QList<QPair<QString, QString>>& HeaderColumnsOfSupplier() {
    static const QList<QPair<QString, QString>> columns = [] {
        QList<QPair<QString, QString>> list;
        for (const char* column : {"CD_SUPPLIER",     "HIS_CODE",    "DS_SUPPLIER", "DS_CONTACT",
                                   "ADDR_LINE_1",     "ADDR_LINE_2", "CITY",        "PROVINCE",
                                   "STATE",           "COUNTRY",     "POSTAL_CODE", "PHONE_1",
                                   "PHONE_2",         "PHONE_3",     "WEB_ADDRESS", "EMAIL",
                                   "CD_PAYMENT_FORM", "CD_ACTIVITY", "CD_ZONE",     "CD_SUPPLIER_TYPE",
                                   "CD_AGENT",        "CD_ROUTE",    "CD_CURRENCY", "CD_TRANSPORT",
                                   "DS_BANK",         "SWIFT",       "IBAN"})
            list.append({QLatin1String(column), QLatin1String(column)});
        return list;
    }();
    return columns;
}

// Copies the party's columns as text; a column either record lacks is passed over.
void CopyParty(const TCustomOrm& AParty, TCustomOrm& AHeader,
               const QList<QPair<QString, QString>>& AColumns) {
    for (const auto& [from, to] : AColumns) {
        const TOrmField* source = AParty.FindField(from);
        TOrmField* target = AHeader.FindField(to);
        if (!source || !target) continue;
        if (source->IsNull())
            target->Clear();
        else
            target->SetAsString(source->AsString());
    }
}

void SetText(TCustomOrm& ARecord, const QString& AColumn, const QString& AValue) {
    ARecord.Field(AColumn).SetAsString(AValue);
}

QString Text(const TCustomOrm& ARecord, const QString& AColumn) {
    return ARecord.Field(AColumn).AsString();
}

// The schema's code, price type and point value (when it has one) into the header.
void CopySchema(const TCustomOrm& ASchema, TCustomOrm& AHeader) {
    SetText(AHeader, QStringLiteral("CD_SCHEMA"), Text(ASchema, QStringLiteral("CD_SCHEMA")));
    SetText(AHeader, QStringLiteral("PRICE_TYPE"), Text(ASchema, QStringLiteral("PRICE_TYPE")));
    const TOrmField& points = ASchema.Field(QStringLiteral("PRI_POINT_VALUE"));
    if (!points.IsNull()) AHeader.Field(QStringLiteral("PRI_POINT_VALUE")).SetAsFixed(points.AsFixed());
}

// The initial state of the document type's workflow.
QString InitialState(TSetup& ASetup, const QString& ADocType) {
    TWorkflowsController workflow(ASetup);
    workflow.SetDocumentType(ADocType);
    return workflow.GetInitialState();
}

const QString& Drawn(const QStringList& AList, const char* AMissing) {
    if (AList.isEmpty())
        throw Exception(QStringLiteral("Sample documents need at least one %1").arg(QLatin1String(AMissing)));
    return AList.at(SampleRandom::DrawBelow(static_cast<int>(AList.size())));
}

const QStringList& SeriesKinds() {
    static const QStringList kinds{
        QStringLiteral("BDG_SLS"), QStringLiteral("BDG_PRS"), QStringLiteral("ORD_SLS"),
        QStringLiteral("ORD_MNF"), QStringLiteral("ORD_PRS"), QStringLiteral("DLN_SLS"),
        QStringLiteral("DLN_PRS"), QStringLiteral("INV_SLS"), QStringLiteral("INV_PRS")};
    return kinds;
}

// The header of a new document of the kind, in insert state with calculations off.
template <class THeader>
std::unique_ptr<THeader> NewHeader(TSetup& ASetup, const TDocumentKind& AKind, const QString& AState,
                                   const QString& ASerie, int ANumber, const QString& ARegime) {
    auto header = std::make_unique<THeader>(ASetup.DisplayFormats());
    header->DisableCalcs();
    header->New();
    SetText(*header, QStringLiteral("CD_DOC_STATE"), AState);
    for (const char* column : {"SURCHARGE", "IS_EXPORT", "WITHHOLDING_PAYED"})
        SetText(*header, QLatin1String(column), No);
    SetText(*header, QStringLiteral("CD_SERIES"), ASerie);
    header->Field(AKind.NumberColumn()).SetAsInteger(ANumber);
    SetText(*header, AKind.IdColumn(), TfwTools::GetNewDocID());
    header->Field(AKind.DateColumn()).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    SetText(*header, QStringLiteral("VAT_REGIME"), ARegime);
    return header;
}

} // namespace

// What one commercial kind does differently from the others.
struct TDB_Invoicing_DataOnDocuments::TCommercialKind {
    bool Sales;     // a customer's document, else a supplier's
    int FirstLine;  // lines j = FirstLine .. n of a draw n below 12
    bool FullPrice; // unit, points and tax-included prices, else the net unit price
    QString Progress;
};

TDB_Invoicing_DataOnDocuments::TDB_Invoicing_DataOnDocuments() = default;

TDB_Invoicing_DataOnDocuments::~TDB_Invoicing_DataOnDocuments() {
    DocumentReleasing();
}

void TDB_Invoicing_DataOnDocuments::SetChoices(const std::array<bool, 9>& Switches,
                                               const std::array<int, 9>& Counts) {
    const std::array<std::pair<bool*, qint32*>, 9> kinds{{{&FGenerateBDG_SLS, &FNumeroDeBDG_SLS},
                                                          {&FGenerateBDG_PRS, &FNumeroDeBDG_PRS},
                                                          {&FGenerateORD_SLS, &FNumeroDeORD_SLS},
                                                          {&FGenerateORD_PRS, &FNumeroDeORD_PRS},
                                                          {&FGenerateORD_MNF, &FNumeroDeORD_MNF},
                                                          {&FGenerateDLN_SLS, &FNumeroDeDLN_SLS},
                                                          {&FGenerateDLN_PRS, &FNumeroDeDLN_PRS},
                                                          {&FGenerateINV_SLS, &FNumeroDeINV_SLS},
                                                          {&FGenerateINV_PRS, &FNumeroDeINV_PRS}}};
    for (size_t i = 0; i < kinds.size(); ++i) {
        *kinds[i].first = Switches[i];
        *kinds[i].second = Counts[i];
    }
}

void TDB_Invoicing_DataOnDocuments::Execute() {
    struct TStep {
        const char* Text;
        bool TDB_Invoicing_DataOnDocuments::*Switch;
        std::function<void()> Run;
    };
    const QList<TStep> steps{
        {"Inserting  Data Sample into Purchase Budgets       ",
         &TDB_Invoicing_DataOnDocuments::FGenerateBDG_PRS, [this] { InsertData_BDG_PRS(FNumeroDeBDG_PRS); }},
        {"Inserting  Data Sample into Sales Budgets          ",
         &TDB_Invoicing_DataOnDocuments::FGenerateBDG_SLS, [this] { InsertData_BDG_SLS(FNumeroDeBDG_SLS); }},
        {"Inserting  Data Sample into Purchase Orders        ",
         &TDB_Invoicing_DataOnDocuments::FGenerateORD_PRS, [this] { InsertData_ORD_PRS(FNumeroDeORD_PRS); }},
        {"Inserting  Data Sample into Sales Orders           ",
         &TDB_Invoicing_DataOnDocuments::FGenerateORD_SLS, [this] { InsertData_ORD_SLS(FNumeroDeORD_SLS); }},
        {"Inserting  Data Sample into Manufacturing Orders   ",
         &TDB_Invoicing_DataOnDocuments::FGenerateORD_MNF, [this] { InsertData_ORD_MNF(FNumeroDeORD_MNF); }},
        {"Inserting  Data Sample into Purchase Delivery Notes",
         &TDB_Invoicing_DataOnDocuments::FGenerateDLN_PRS, [this] { InsertData_DLN_PRS(FNumeroDeDLN_PRS); }},
        {"Inserting  Data Sample into Sales Delivery Notes   ",
         &TDB_Invoicing_DataOnDocuments::FGenerateDLN_SLS, [this] { InsertData_DLN_SLS(FNumeroDeDLN_SLS); }},
        {"Inserting  Data Sample into Purchase Invoices      ",
         &TDB_Invoicing_DataOnDocuments::FGenerateINV_PRS, [this] { InsertData_INV_PRS(FNumeroDeINV_PRS); }},
        {"Inserting  Data Sample into Sales Invoices         ",
         &TDB_Invoicing_DataOnDocuments::FGenerateINV_SLS, [this] { InsertData_INV_SLS(FNumeroDeINV_SLS); }},
        {"Generating Data Sample for Collection Events       ",
         &TDB_Invoicing_DataOnDocuments::FGenerateEVNT_CB,
         [this] { InsertData_EVENTOS_COBRO(FPercentEVNT_CB); }},
    };
    try {
        DocumentPreparation();
        SetMax(ProgressMax);
        // One commit for the run, which keeps the documents stored before a failure: a
        // commit per document would wait for the disk each time. The documents are numbered
        // in it: it reads committed.
        InCommittedTransaction(
            Controller(),
            [&] {
                for (const TStep& step : steps) {
                    StepUp(QLatin1String(step.Text));
                    if (this->*step.Switch) step.Run();
                }
            },
            TIsolation::ReadCommitted);
    } catch (...) {
        DocumentReleasing();
        throw;
    }
    DocumentReleasing();
}

void TDB_Invoicing_DataOnDocuments::DocumentPreparation() {
    SampleRandom::Reseed();
    InstantiateSetup();
    FSeries = std::make_unique<TSeriesController>(*FSetup);
    FPrices = std::make_unique<TPriceSchemaModel>(Controller(), TDisplayFormats(), true);
    FTaxes = std::make_unique<TTaxesModel>(Controller(), TDisplayFormats(), true);
    FCustomers = std::make_unique<TCustomersModel>(Controller(), FSetup->DisplayFormats(), Language(), true);
    FSuppliers = std::make_unique<TSuppliersModel>(Controller(), FSetup->DisplayFormats(), true);
    FItems = std::make_unique<TItemsModel>(Controller(), FSetup->DisplayFormats(), true);
    CreateListCustomers();
    CreateListSuppliers();
    CreateListItems();
    CreateListItemsManufacturing();
    CreateListPriceSchemas();
    CreateListColors();
}

void TDB_Invoicing_DataOnDocuments::DocumentReleasing() {
    for (QStringList* list : {&FListColors, &FListPriceSchemas, &FListItemsManufacturing, &FListItems,
                              &FListSuppliers, &FListCustomers})
        list->clear();
    FCustomerRows.clear();
    FSupplierRows.clear();
    FItemRows.clear();
    FSchemaRows.clear();
    FTaxRows.clear();
    FRegimes.clear();
    FPriceReads.clear();
    FRawPriceReads.clear();
    FItems.reset();
    FSuppliers.reset();
    FCustomers.reset();
    FPrices.reset();
    FTaxes.reset();
    FSeries.reset();
    if (FSetup) {
        // The connection is the driver's: the settings give it back instead of closing it.
        FSetup->TakeDBController().release();
        FSetup.reset();
    }
}

void TDB_Invoicing_DataOnDocuments::InstantiateSetup() {
    FSetup = std::make_unique<TSetup>();
    FSetup->SetLanguage(Language());
    FSetup->SetDBController(std::unique_ptr<TDBController>(&Controller()));
}

TSetup& TDB_Invoicing_DataOnDocuments::Setup() const {
    if (!FSetup) throw Exception(QStringLiteral("The sample documents are not prepared."));
    return *FSetup;
}

namespace {

QStringList CodesOf(TDBController& ADB, const QString& ASQL) {
    QStringList codes;
    const std::unique_ptr<TQuery> query = ADB.GetQuery({ASQL});
    query->Open();
    for (; !query->Eof(); query->Next())
        codes << query->Value(0).toString().trimmed();
    query->Close();
    return codes;
}

} // namespace

void TDB_Invoicing_DataOnDocuments::CreateListCustomers() {
    FListCustomers = CodesOf(DB(), QStringLiteral("SELECT CD_CUSTOMER FROM CUSTOMERS"));
    Logging(QStringLiteral("Created the List of Customers"));
}

void TDB_Invoicing_DataOnDocuments::CreateListSuppliers() {
    FListSuppliers = CodesOf(DB(), QStringLiteral("SELECT CD_SUPPLIER FROM SUPPLIERS"));
    Logging(QStringLiteral("Created the List of Suppliers"));
}

void TDB_Invoicing_DataOnDocuments::CreateListItems() {
    FListItems = CodesOf(DB(), QStringLiteral("SELECT CD_ITEM FROM ITEMS"));
    Logging(QStringLiteral("Created the List of Items"));
}

void TDB_Invoicing_DataOnDocuments::CreateListItemsManufacturing() {
    FListItemsManufacturing = CodesOf(
        DB(), QStringLiteral("SELECT I.CD_ITEM, I.DS_ITEM FROM ITEMS I WHERE I.CD_ITEM_TYPE = '001' AND "
                             "EXISTS (SELECT 1 FROM CONFIGURATIONS C WHERE C.CD_PARENT = I.CD_ITEM)"));
    Logging(QStringLiteral("Created the List of Items Manufacturing"));
}

void TDB_Invoicing_DataOnDocuments::CreateListPriceSchemas() {
    FListPriceSchemas = CodesOf(DB(), QStringLiteral("SELECT CD_SCHEMA FROM PRICE_SCHEMA"));
    Logging(QStringLiteral("Created the Price Schemas"));
}

void TDB_Invoicing_DataOnDocuments::CreateListColors() {
    FListColors = CodesOf(DB(), QStringLiteral("SELECT CD_COLOR FROM COLORS"));
    Logging(QStringLiteral("Created the List of Colors"));
}

const TCustomerOrm& TDB_Invoicing_DataOnDocuments::SelectCustomer() {
    const QString& code = Drawn(FListCustomers, "customer");
    std::unique_ptr<TCustomerOrm>& row = FCustomerRows[code];
    if (!row) row = FCustomers->LoadCustomer(code);
    return *row;
}

const TSupplierOrm& TDB_Invoicing_DataOnDocuments::SelectSupplier() {
    const QString& code = Drawn(FListSuppliers, "supplier");
    std::unique_ptr<TSupplierOrm>& row = FSupplierRows[code];
    if (!row) {
        auto supplier = FSuppliers->GetCurrent(code);
        if (!supplier || supplier->Field(QStringLiteral("CD_SUPPLIER")).IsNull())
            throw Exception(QStringLiteral("Supplier not found: %1").arg(code));
        row = std::move(supplier);
    }
    return *row;
}

const TItemOrm& TDB_Invoicing_DataOnDocuments::ItemOf(const QString& Code) {
    std::unique_ptr<TItemOrm>& row = FItemRows[Code];
    if (!row) {
        auto item = FItems->GetCurrent(Code);
        if (!item || item->Field(QStringLiteral("CD_ITEM")).IsNull())
            throw Exception(QStringLiteral("Item not found: %1").arg(Code));
        row = std::move(item);
    }
    return *row;
}

const TItemOrm& TDB_Invoicing_DataOnDocuments::SelectItem() {
    return ItemOf(Drawn(FListItems, "item"));
}

const TItemOrm& TDB_Invoicing_DataOnDocuments::SelectItemManufacturing() {
    return ItemOf(Drawn(FListItemsManufacturing, "final product with members"));
}

const TPriceSchemaOrm& TDB_Invoicing_DataOnDocuments::SelectPriceSchema() {
    const QString& code = Drawn(FListPriceSchemas, "price schema");
    std::unique_ptr<TPriceSchemaOrm>& row = FSchemaRows[code];
    if (!row) {
        auto schema = FPrices->GetPriceSchema(code);
        if (!schema || schema->Field(QStringLiteral("CD_SCHEMA")).IsNull())
            throw Exception(QStringLiteral("Price schema not found: %1").arg(code));
        row = std::move(schema);
    }
    return *row;
}

QString TDB_Invoicing_DataOnDocuments::SelectColor() {
    return Drawn(FListColors, "colour");
}

QStringList TDB_Invoicing_DataOnDocuments::ActiveSeries(const QString& DocType) {
    if (!SeriesKinds().contains(DocType))
        throw Exception(QStringLiteral("The name of the document for Series Generation, is bad assigned"));
    TSeriesList list;
    FSeries->Model().LoadSeriesFor(DocType, list);
    QStringList codes;
    for (const TSeriesEntry& entry : list)
        codes << entry.Code;
    return codes;
}

QString TDB_Invoicing_DataOnDocuments::GetFirstSerie(const QString& DocType) {
    const QStringList series = ActiveSeries(DocType);
    if (series.isEmpty())
        throw Exception(QStringLiteral("Sample documents need an active series of %1").arg(DocType));
    return series.first();
}

QString TDB_Invoicing_DataOnDocuments::GetSecondSerie(const QString& DocType) {
    const QStringList series = ActiveSeries(DocType);
    if (series.size() < 2)
        throw Exception(QStringLiteral("Sample documents need a second active series of %1").arg(DocType));
    return series.at(1);
}

int TDB_Invoicing_DataOnDocuments::GetNewSerialNumber(const QString& Serie) {
    return FSeries->GetNextNumber(Serie);
}

int TDB_Invoicing_DataOnDocuments::FixDocumentNumber(const QString& Serie, int Number) {
    return FSeries->FixNumber(Serie, Number);
}

QString TDB_Invoicing_DataOnDocuments::RegimeOf(const QString& Serie) {
    if (const auto known = FRegimes.find(Serie); known != FRegimes.end()) return known->second;
    const QString regime = FSeries->GetVATRegime(Serie).trimmed();
    return FRegimes[Serie] = regime.isEmpty() ? No : regime;
}

const TTaxOrm& TDB_Invoicing_DataOnDocuments::TaxOf(const QString& Code) {
    std::unique_ptr<TTaxOrm>& row = FTaxRows[Code];
    if (!row) row = FTaxes->GetTaxRow(QDateTime::currentDateTime(), Code);
    return *row;
}

void TDB_Invoicing_DataOnDocuments::SaveAlone(const std::function<void()>& Save) {
    TSavepoint document(Controller(), QStringLiteral("SAMPLE_DOCUMENT"));
    Save();
    document.Release();
}

bool TDB_Invoicing_DataOnDocuments::GetCurrentPrice(TOrmField& Unit, TOrmField& Points, TOrmField& WithTax,
                                                    const TOrmField& Schema, const TOrmField& Item) {
    if (Schema.IsNull() || Item.IsNull()) {
        Unit.Clear();
        Points.Clear();
        WithTax.Clear();
        return false;
    }
    const TPriceKey key{Schema.AsString(), Item.AsString()};
    if (const auto read = FPriceReads.find(key); read != FPriceReads.end()) {
        Unit.SetAsVariant(read->second.Unit);
        Points.SetAsVariant(read->second.Points);
        WithTax.SetAsVariant(read->second.WithTax);
        return read->second.Found;
    }
    const bool found = FPrices->GetPrice(Unit, Points, WithTax, key.first, key.second);
    FPriceReads[key] = {found, Unit.AsVariant(), Points.AsVariant(), WithTax.AsVariant()};
    return found;
}

bool TDB_Invoicing_DataOnDocuments::GetCurrentRawPrice(TOrmField& Unit, const TOrmField& Schema,
                                                       const TOrmField& Item) {
    if (Schema.IsNull() || Item.IsNull()) {
        Unit.Clear();
        return false;
    }
    const TPriceKey key{Schema.AsString(), Item.AsString()};
    if (const auto read = FRawPriceReads.find(key); read != FRawPriceReads.end()) {
        Unit.SetAsVariant(read->second.Unit);
        return read->second.Found;
    }
    const bool found = FPrices->GetRawPrice(Unit, key.first, key.second);
    FRawPriceReads[key] = {found, Unit.AsVariant(), {}, {}};
    return found;
}

QVariant TDB_Invoicing_DataOnDocuments::DrawDiscount() {
    if (SampleRandom::DrawBelow(100) <= 80) return {};
    if (SampleRandom::DrawBelow(100) > 80)
        return QVariant::fromValue(TFixed::FromScaled(SampleRandom::DrawBelow(2000), 2).ToDouble());
    return QVariant::fromValue(static_cast<double>(SampleRandom::DrawBelow(20)));
}

namespace {

void SetPercentage(TOrmField& AField, const QVariant& AValue) {
    if (AValue.isNull())
        AField.Clear();
    else
        AField.SetAsFixed(TFixed::FromDouble(AValue.toDouble()));
}

const TOrmField& HeaderField(const THeaderOrm& AHeader, const char* AColumn) {
    return AHeader.Field(QLatin1String(AColumn));
}

} // namespace

template <class TModel, class THeader, class TLine>
void TDB_Invoicing_DataOnDocuments::InsertCommercial(const TCommercialKind& Kind, qint32 Count) {
    TModel model(Controller(), Setup().DisplayFormats(), true);
    model.Language = Language();
    const TDocumentKind& kind = model.Kind();
    const QString partyCode = Kind.Sales ? QStringLiteral("CD_CUSTOMER") : QStringLiteral("CD_SUPPLIER");
    const QString partyName = Kind.Sales ? QStringLiteral("DS_CUSTOMER") : QStringLiteral("DS_SUPPLIER");
    SetMax(Count);
    if (Count < 0) return;
    // The kind's workflow and series do not change during the run.
    const QString state = InitialState(Setup(), kind.Code());
    const QString serie = GetFirstSerie(kind.Code());
    const QString regime = RegimeOf(serie);
    for (qint32 i = 0; i <= Count; ++i) {
        std::unique_ptr<THeader> header =
            NewHeader<THeader>(Setup(), kind, state, serie, GetNewSerialNumber(serie), regime);
        if (Kind.Sales)
            CopyParty(SelectCustomer(), *header, HeaderColumnsOfCustomer());
        else
            CopyParty(SelectSupplier(), *header, HeaderColumnsOfSupplier());
        CopySchema(SelectPriceSchema(), *header);
        const QString id = Text(*header, kind.IdColumn());
        const QString surcharge = Text(*header, QStringLiteral("SURCHARGE"));
        const int last = SampleRandom::DrawBelow(12);
        for (int j = Kind.FirstLine; j <= last; ++j) {
            auto line = std::make_unique<TLine>(Setup().DisplayFormats());
            line->New();
            line->LineState = rsNew;
            TModel::SetDefaultLineValues(*line, id);
            SetText(*line, QStringLiteral("APPLY_SURCHARGE"), surcharge);
            line->DisableCalcs();
            const TItemOrm& item = SelectItem();
            SetText(*line, QStringLiteral("CD_ITEM"), Text(item, QStringLiteral("CD_ITEM")));
            SetText(*line, QStringLiteral("DESCRIPTION"), Text(item, QStringLiteral("DS_ITEM")));
            line->Field(QStringLiteral("QTY_QUANTITY"))
                .SetAsFixed(TFixed::FromInteger(SampleRandom::DrawBelow(12)));
            SetPercentage(line->Field(QStringLiteral("PRC_DISC")), DrawDiscount());
            if (regime == No && !item.Field(QStringLiteral("CD_TAX")).IsNull()) {
                const QString tax = Text(item, QStringLiteral("CD_TAX"));
                SetText(*line, QStringLiteral("CD_TAX"), tax);
                if (FBeforeTaxLookup) FBeforeTaxLookup();
                const TTaxOrm& rates = TaxOf(tax);
                line->Field(QStringLiteral("PRC_TAX")).Assign(rates.Field(QStringLiteral("PRC_TAX")));
                line->Field(QStringLiteral("PRC_SURCHARGE"))
                    .Assign(rates.Field(QStringLiteral("PRC_SURCHARGE")));
            } else {
                // A regime without tax, or an item without one, leaves the line untaxed.
                for (const char* column : {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE"})
                    line->Field(QLatin1String(column)).Clear();
            }
            if (Kind.FullPrice)
                GetCurrentPrice(line->Field(QStringLiteral("PRI_UNIT")),
                                line->Field(QStringLiteral("PRI_POINTS")),
                                line->Field(QStringLiteral("PRI_WITH_TAX")),
                                HeaderField(*header, "CD_SCHEMA"), line->Field(QStringLiteral("CD_ITEM")));
            else
                GetCurrentRawPrice(line->Field(QStringLiteral("PRI_UNIT")), HeaderField(*header, "CD_SCHEMA"),
                                   line->Field(QStringLiteral("CD_ITEM")));
            line->EnableCalcs();
            kind.CalcLine(*line, *header);
            line->Post();
            header->AddLine(std::move(line));
        }
        header->EnableCalcs();
        kind.CalcDoc(*header);
        header->Post();
        SaveAlone([&] { model.SaveDocument(*FSeries, *header, TNumbering::nmFix, true); });
        StepUp(Kind.Progress + Text(*header, partyCode) + QStringLiteral(" => ") + Text(*header, partyName));
    }
}

void TDB_Invoicing_DataOnDocuments::InsertData_BDG_PRS(qint32 prmCount) {
    InsertCommercial<TBudgetsPrsModel, TBudgetPrsOrm, TLinBdgPrsOrm>(
        {false, 1, true, QStringLiteral("BUDGETS PURCHASES : ")}, prmCount);
}

void TDB_Invoicing_DataOnDocuments::InsertData_BDG_SLS(qint32 prmCount) {
    InsertCommercial<TBudgetsSlsModel, TBudgetSlsOrm, TLinBdgSlsOrm>(
        {true, 0, true, QStringLiteral("BUDGETS SALES : ")}, prmCount);
}

void TDB_Invoicing_DataOnDocuments::InsertData_ORD_PRS(qint32 prmCount) {
    InsertCommercial<TOrdPrsModel, TOrderPrsOrm, TLinOrdPrsOrm>(
        {false, 0, true, QStringLiteral("ORDERS PURCHASES : ")}, prmCount);
}

void TDB_Invoicing_DataOnDocuments::InsertData_ORD_SLS(qint32 prmCount) {
    InsertCommercial<TOrdSlsModel, TOrderSlsOrm, TLinOrdSlsOrm>(
        {true, 0, true, QStringLiteral("ORDERS SALES : ")}, prmCount);
}

void TDB_Invoicing_DataOnDocuments::InsertData_DLN_PRS(qint32 prmCount) {
    InsertCommercial<TDlnPrsModel, TDeliveryNPrsOrm, TLinDlnPrsOrm>(
        {false, 0, false, QStringLiteral("DELIVERY NOTES PURCHASES : ")}, prmCount);
}

void TDB_Invoicing_DataOnDocuments::InsertData_DLN_SLS(qint32 prmCount) {
    InsertCommercial<TDlnSlsModel, TDeliveryNSlsOrm, TLinDlnSlsOrm>(
        {true, 0, false, QStringLiteral("DELIVERY NOTES SALES : ")}, prmCount);
}

void TDB_Invoicing_DataOnDocuments::InsertData_INV_PRS(qint32 prmCount) {
    InsertCommercial<TInvPrsModel, TInvoicePrsOrm, TLinInvPrsOrm>(
        {false, 0, false, QStringLiteral("INVOICES PURCHASES : ")}, prmCount);
}

void TDB_Invoicing_DataOnDocuments::InsertData_INV_SLS(qint32 prmCount) {
    InsertCommercial<TInvSlsModel, TInvoiceSlsOrm, TLinInvSlsOrm>(
        {true, 0, false, QStringLiteral("INVOICES SALES : ")}, prmCount);
}

void TDB_Invoicing_DataOnDocuments::InsertData_ORD_MNF(qint32 prmCount) {
    TOrdersMnfModel model(Controller(), Setup().DisplayFormats(), true);
    model.Language = Language();
    const QString code = QStringLiteral("ORD_MNF");
    SetMax(prmCount);
    if (prmCount < 0) return;
    const QString state = InitialState(Setup(), code);
    const QStringList series = ActiveSeries(code);
    if (series.isEmpty())
        throw Exception(QStringLiteral("Sample documents need an active series of %1").arg(code));
    for (qint32 i = 0; i <= prmCount; ++i) {
        auto order = std::make_unique<TOrderMnfOrm>(Setup().DisplayFormats());
        order->DisableCalcs();
        order->New();
        SetText(*order, QStringLiteral("CD_DOC_STATE"), state);
        SetText(*order, QStringLiteral("IS_EXPORT"), SampleRandom::DrawBelow(100) <= 50 ? No : Yes);
        SetText(*order, QStringLiteral("IS_URGENT"), SampleRandom::DrawBelow(100) <= 50 ? No : Yes);
        SetText(*order, QStringLiteral("IS_CLAIM"), SampleRandom::DrawBelow(100) <= 40 ? No : Yes);
        SetText(*order, QStringLiteral("WITHHOLDING_PAYED"), No);
        SetText(*order, QStringLiteral("SURCHARGE"), No);
        // About one order in nine goes to the second series, when there is one.
        const QString serie =
            SampleRandom::DrawBelow(100) <= 10 && series.size() > 1 ? series.at(1) : series.first();
        SetText(*order, QStringLiteral("CD_SERIES"), serie);
        SetText(*order, QStringLiteral("VAT_REGIME"), RegimeOf(serie));
        order->Field(QStringLiteral("NM_ORD_MNF")).SetAsInteger(GetNewSerialNumber(serie));
        SetText(*order, QStringLiteral("ID_ORD_MNF"), TfwTools::GetNewDocID());
        order->Field(QStringLiteral("DTE_ORD_MNF"))
            .SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        CopyParty(SelectCustomer(), *order, HeaderColumnsOfCustomer());
        CopySchema(SelectPriceSchema(), *order);
        const QString id = Text(*order, QStringLiteral("ID_ORD_MNF"));
        const QString surcharge = Text(*order, QStringLiteral("SURCHARGE"));
        const int last = SampleRandom::DrawBelow(12);
        for (int j = 0; j <= last; ++j) {
            auto line = std::make_unique<TLinOrdMnfOrm>(Setup().DisplayFormats());
            line->New();
            line->LineState = rsNew;
            TOrdersMnfModel::SetDefaultLineValues(*line, id);
            SetText(*line, QStringLiteral("APPLY_SURCHARGE"), surcharge);
            SetText(*line, QStringLiteral("CD_COLOR"), SelectColor());
            line->DisableCalcs();
            const TItemOrm& item = SelectItemManufacturing();
            model.SetDataToLine(*order, item, *line);
            line->Field(QStringLiteral("QTY_QUANTITY"))
                .SetAsFixed(TFixed::FromInteger(SampleRandom::DrawBelow(12)));
            SetPercentage(line->Field(QStringLiteral("PRC_VARIATION")), DrawDiscount());
            GetCurrentPrice(line->Field(QStringLiteral("PRI_UNIT")),
                            line->Field(QStringLiteral("PRI_POINTS")),
                            line->Field(QStringLiteral("PRI_WITH_TAX")), HeaderField(*order, "CD_SCHEMA"),
                            line->Field(QStringLiteral("CD_ITEM")));
            model.DeployComposition(*line);
            line->SetSaveDeploy(true);
            line->EnableCalcs();
            TCalcsDocuments::CalcLinOrderManufacturing(*line, HeaderField(*order, "PRICE_TYPE"),
                                                       HeaderField(*order, "PRI_POINT_VALUE"));
            line->Post();
            order->AddLine(std::move(line));
        }
        order->EnableCalcs();
        OrdMnfKind().CalcDoc(*order);
        order->Post();
        SaveAlone([&] { model.SaveDocument(*FSeries, *order, TNumbering::nmFix, true); });
        StepUp(QStringLiteral("ORDERS MANUFACTURING : ") + Text(*order, QStringLiteral("CD_CUSTOMER")) +
               QStringLiteral(" => ") + Text(*order, QStringLiteral("DS_CUSTOMER")));
    }
}
