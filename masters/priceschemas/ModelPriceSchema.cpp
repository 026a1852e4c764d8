#include "ModelPriceSchema.h"

#include "Corvelan.Fixed.h"
#include "Corvelan.IntlCommon.h"
#include "DMPriceSchema.h"
#include "MathParser.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

__extension__ typedef __int128 Int128;

const QString Yes = QStringLiteral("Y");

constexpr int PriceScale = 7;
constexpr int ResultScale = 4;

// ANumerator / ADenominator rounded half to even; the denominator is positive.
qint64 DivideHalfEven(Int128 ANumerator, Int128 ADenominator) {
    Int128 quotient = ANumerator / ADenominator;
    Int128 remainder = ANumerator % ADenominator;
    if (remainder < 0) {
        --quotient;
        remainder += ADenominator;
    }
    const Int128 twice = remainder * 2;
    if (twice > ADenominator || (twice == ADenominator && quotient % 2 != 0)) ++quotient;
    return static_cast<qint64>(quotient);
}

qint64 Scaled(const QVariant& AValue, int AScale) {
    return ScaledDecimal::Parse(AValue.toString().trimmed(), AScale);
}

// The net unit price a price row gives at four decimals (see GetRawPrice); none when the
// row has no price or its schema no known type.
std::optional<qint64> RawPriceOf(const TQuery& ARow) {
    if (ARow.IsNull(QStringLiteral("PRICE_TYPE")) || ARow.IsNull(QStringLiteral("PRICE")))
        return std::nullopt;
    const qint64 price = Scaled(ARow.Value(QStringLiteral("PRICE")), PriceScale);
    const QString type = ARow.AsString(QStringLiteral("PRICE_TYPE")).left(1);
    if (type == QLatin1String("N")) return ScaledDecimal::Rescale(price, PriceScale, ResultScale);
    if (type == QLatin1String("P")) {
        const QVariant pointValue = ARow.Value(QStringLiteral("PRI_POINT_VALUE"));
        const qint64 point = pointValue.isNull() ? 0 : Scaled(pointValue, PriceScale);
        return DivideHalfEven(static_cast<Int128>(price) * point,
                              static_cast<Int128>(ScaledDecimal::PowerOfTen(2 * PriceScale - ResultScale)));
    }
    if (type != QLatin1String("T")) return std::nullopt;
    const QVariant taxValue = ARow.Value(QStringLiteral("PRC_TAX"));
    const qint64 tax = taxValue.isNull() ? 0 : Scaled(taxValue, ResultScale);
    if (tax == 0) return ScaledDecimal::Rescale(price, PriceScale, ResultScale);
    // price x 100 / (100 + tax), with the tax at four decimals.
    const Int128 divisor = static_cast<Int128>(100) * ScaledDecimal::PowerOfTen(ResultScale) + tax;
    if (divisor <= 0) return std::nullopt;
    return DivideHalfEven(static_cast<Int128>(price) * 1000, divisor);
}

QString FieldText(const TCustomOrm& ARecord, const char* AName) {
    return ARecord.Field(QString::fromLatin1(AName)).AsString();
}

} // namespace

TPriceSchemaModel::TPriceSchemaModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                     bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMPriceSchema::Statements,
                       QStringLiteral("CD_SCHEMA")),
      FQTaxes(ADBController.GetQuery(DMTaxes::QTaxes)),
      FQPriceList(ADBController.GetQuery(DMPriceSchema::QPriceList)) {
    OrderBy() << TOrderField{QStringLiteral("CD_SCHEMA"), ftWideString};
    if (AInitialize) DoInitialize();
}

TPriceSchemaModel::~TPriceSchemaModel() = default;

void TPriceSchemaModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("PRICE_SCHEMA"), {QStringLiteral("CD_SCHEMA")});
    for (const QString& table : DMPriceSchema::ReferringTables)
        DBIntegrity()->AddReference(table, {QStringLiteral("CD_SCHEMA")});
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), DMPriceSchema::SearchedColumns));
    ExecuteSearch(QString());
    RefreshTaxes();
    FillChoiceLists();
}

void TPriceSchemaModel::FillChoiceLists() {
    FApplyTo = {{QStringLiteral("S"), FIntl.TextApplyToSales},
                {QStringLiteral("P"), FIntl.TextApplyToPurchases},
                {QStringLiteral("B"), FIntl.TextApplyToBoth}};
    FPriceTypes = {{QStringLiteral("N"), FIntl.TextPriceTypeNormal},
                   {QStringLiteral("P"), FIntl.TextPriceTypeByPoints},
                   {QStringLiteral("T"), FIntl.TextPriceTypeTaxIncl}};
}

void TPriceSchemaModel::RefreshTaxes() {
    FTaxes.clear();
    FQTaxes->Close();
    FQTaxes->SetSQL(DMTaxes::QTaxes + QStringList{QStringLiteral("ORDER BY CD_TAX")});
    for (FQTaxes->Open(); !FQTaxes->Eof(); FQTaxes->Next())
        FTaxes.append({FQTaxes->AsString(QStringLiteral("CD_TAX")).trimmed(),
                       FQTaxes->AsString(QStringLiteral("DS_TAX")).trimmed(),
                       FormatDecimal(QString(), Scaled(FQTaxes->Value(QStringLiteral("PRC_TAX")), 3), 3)});
}

void TPriceSchemaModel::InitializeReports() {
    FQPriceList->Open();
    FQTaxes->Close();
    FQTaxes->Open();
    ConfigureReporting(QStringLiteral("PRICE_SCHEMA"), MainQuery());
    ConfigureReporting(QStringLiteral("PRICE_LIST"), *FQPriceList);
    ConfigureReporting(QStringLiteral("TAXES"), *FQTaxes);
}

std::unique_ptr<TCustomOrm> TPriceSchemaModel::NewRecord() const {
    return std::make_unique<TPriceSchemaOrm>(DisplayFormats());
}

void TPriceSchemaModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(QStringLiteral("APPLY_TO")).SetAsString(QStringLiteral("B"));
    ARecord.Field(QStringLiteral("PRICE_TYPE")).SetAsString(QStringLiteral("N"));
    ARecord.Field(QStringLiteral("ACTIVE")).SetAsString(Yes);
    ARecord.Field(QStringLiteral("IS_DEFAULT")).SetAsString(QStringLiteral("N"));
}

bool TPriceSchemaModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    const QString type = FieldText(ARecord, "PRICE_TYPE");
    TOrmField& pointValue = ARecord.Field(QStringLiteral("PRI_POINT_VALUE"));
    TOrmField& tax = ARecord.Field(QStringLiteral("CD_TAX"));
    if (type != QLatin1String("P")) pointValue.Clear();
    if (type == QLatin1String("P") && pointValue.IsNull()) {
        ShowMessage(FIntl.MessagePricePerPointIsMandatory);
        return false;
    }
    if (type == QLatin1String("T") && tax.IsNull()) {
        ShowMessage(FIntl.MessageTaxIsMandatory);
        return false;
    }
    if (type != QLatin1String("T") && !tax.IsNull()) {
        tax.Clear();
        ShowMessage(FIntl.MessageTaxRemoved);
    }
    bool valid = true;
    if (FieldText(ARecord, "IS_DEFAULT") == Yes && FieldText(ARecord, "ACTIVE") == QLatin1String("N")) {
        valid = false;
        ShowMessage(FIntl.MessageDefaultSchemaShallBeActive);
    }
    return TMasterDataModel::BusinessRulesValidate(ARecord) && valid;
}

void TPriceSchemaModel::InsertSchema(TCustomOrm& ARecord) {
    InsertRecord(SQL().Insert, ARecord);
    if (FieldText(ARecord, "IS_DEFAULT") == Yes)
        CheckDefaultConsistency(FieldText(ARecord, "CD_SCHEMA"), FieldText(ARecord, "APPLY_TO"));
}

void TPriceSchemaModel::Insert(TCustomOrm& ARecord) {
    Guarded(
        [&] {
            TTransaction transaction(DBController());
            InsertSchema(ARecord);
            transaction.Commit();
        },
        FailureTexts().Insert);
}

void TPriceSchemaModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    // Written only over the row as the old record read it.
    ANew.TakeStoredVersionOf(AOld);
    const QVariantMap old{
        {QStringLiteral("prmOLD_CD_SCHEMA"), AOld.Field(QStringLiteral("CD_SCHEMA")).SQLValue()}};
    Guarded(
        [&] {
            TTransaction transaction(DBController());
            UpdateRecord(SQL().Update, ANew, old, {}, {KeyField()});
            if (FieldText(ANew, "IS_DEFAULT") == Yes)
                CheckDefaultConsistency(FieldText(ANew, "CD_SCHEMA"), FieldText(ANew, "APPLY_TO"));
            transaction.Commit();
        },
        FailureTexts().Update);
}

void TPriceSchemaModel::Delete(TCustomOrm& ARecord) {
    Guarded(
        [&] {
            TTransaction transaction(DBController());
            DeleteAllPrices(FieldText(ARecord, "CD_SCHEMA"));
            DeleteRecord(SQL().Delete, ARecord);
            transaction.Commit();
        },
        FailureTexts().Delete);
}

std::unique_ptr<TPriceSchemaOrm> TPriceSchemaModel::GetCurrent() const {
    auto record = std::make_unique<TPriceSchemaOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

std::unique_ptr<TPriceSchemaOrm> TPriceSchemaModel::GetPriceSchema(const QString& ACode) const {
    auto schema = std::make_unique<TPriceSchemaOrm>(DisplayFormats());
    auto query = DBController().GetQuery(SQL().ByKey);
    query->SetParam(QStringLiteral("prmCD_SCHEMA"), ACode);
    if (FitsKey(ACode) && ReadRecord(*query, *schema)) return schema;
    schema->New();
    return schema;
}

void TPriceSchemaModel::DeleteAllPrices(const QString& ACode) {
    auto query = DBController().GetQuery(DMPriceSchema::DeleteAllPrices);
    query->SetParam(QStringLiteral("prmCD_SCHEMA"), ACode);
    query->ExecSQL();
}

void TPriceSchemaModel::ClonePriceList(const QString& AOrigin, const QString& ADestination) {
    TTransaction transaction(DBController());
    DeleteAllPrices(ADestination);
    auto query = DBController().GetQuery(DMPriceSchema::ClonePriceList);
    query->SetParam(QStringLiteral("prmDESTINY"), ADestination);
    query->SetParam(QStringLiteral("prmORIGIN"), AOrigin);
    query->ExecSQL();
    transaction.Commit();
}

void TPriceSchemaModel::InsertWithPriceListOf(TPriceSchemaOrm& ARecord, const QString& AOrigin) {
    TTransaction transaction(DBController());
    Insert(ARecord);
    ClonePriceList(AOrigin, ARecord.FCD_SCHEMA->AsString());
    transaction.Commit();
}

void TPriceSchemaModel::CheckDefaultConsistency(const QString& ACode, const QString& AApplyTo) {
    auto query = DBController().GetQuery(DMPriceSchema::CheckDefaultConsistency);
    query->SetParam(QStringLiteral("prmCD_SCHEMA"), ACode);
    query->SetParam(QStringLiteral("prmAPPLY_TO"), AApplyTo);
    query->ExecSQL();
}

void TPriceSchemaModel::NewPriceSchemaBasedOn(TPriceSchemaOrm& ARecord, const QString& AOrigin,
                                              const QString& AFormula) {
    struct TOriginPrice {
        QString Item;
        QString Price;
    };
    QList<TOriginPrice> origin;
    auto read = DBController().GetQuery(DMPriceSchema::OriginPrices);
    read->SetParam(QStringLiteral("prmORIGIN"), AOrigin);
    for (read->Open(); !read->Eof(); read->Next())
        origin.append({read->AsString(QStringLiteral("CD_ITEM")), read->AsString(QStringLiteral("PRICE"))});
    read.reset();

    TTransaction transaction(DBController());
    try {
        InsertSchema(ARecord);
    } catch (const std::exception&) {
        throw Exception(FIntl.MessageNewSchemaFail);
    }
    TMathParser parser;
    parser.SetFormula(AFormula);
    auto insert = DBController().GetQuery(DMPriceSchema::InsertPrice);
    for (const TOriginPrice& price : origin) {
        parser.SetVar(QStringLiteral("PRICE"), price.Price.isEmpty() ? 0.0 : price.Price.toDouble());
        parser.SetVar(QStringLiteral("CD_ITEM"), price.Item);
        if (!parser.Evaluate() || parser.IsError() || !std::isfinite(parser.AsFloat()))
            throw Exception(FIntl.MessageNewSchemaFail + QStringLiteral(": ") + parser.AsError());
        const qint64 value = ScaledDecimal::RoundHalfEven(parser.AsFloat() * std::pow(10.0, PriceScale));
        insert->SetParam(QStringLiteral("prmCD_SCHEMA"), ARecord.FCD_SCHEMA->AsString());
        insert->SetParam(QStringLiteral("prmCD_ITEM"), price.Item);
        insert->SetParam(QStringLiteral("prmPRICE"), ScaledDecimal::Format(value, PriceScale));
        insert->ExecSQL();
    }
    transaction.Commit();
}

std::unique_ptr<TQuery> TPriceSchemaModel::PriceQuery(const QString& ASchema, const QString& AItem) const {
    auto query = DBController().GetQuery(DMPriceSchema::RawPrice);
    query->SetParam(QStringLiteral("prmCD_SCHEMA"), ASchema);
    query->SetParam(QStringLiteral("prmCD_ITEM"), AItem);
    query->Open();
    return query;
}

bool TPriceSchemaModel::GetRawPrice(TOrmField& ATarget, const QString& ASchema, const QString& AItem) const {
    ATarget.Clear();
    const auto query = PriceQuery(ASchema, AItem);
    if (query->Eof()) return false;
    const std::optional<qint64> price = RawPriceOf(*query);
    if (!price) return false;
    ATarget.SetAsString(ScaledDecimal::Format(*price, ResultScale));
    return true;
}

QHash<QString, QString> TPriceSchemaModel::GetRawPrices(const QString& ASchema,
                                                        const QStringList& AItems) const {
    QStringList items;
    for (const QString& item : AItems)
        if (!items.contains(item) && item.toUcs4().size() <= DMPriceSchema::PricedItemWidth) items << item;
    QHash<QString, QString> prices;
    // One snapshot for every batch, whose statement stays prepared.
    TTransaction transaction(DBController());
    for (qsizetype first = 0; first < items.size(); first += DMPriceSchema::RawPricesBatch) {
        const qsizetype count = std::min<qsizetype>(DMPriceSchema::RawPricesBatch, items.size() - first);
        // A short last batch repeats its last code: one text for every batch of that size.
        const int size = first == 0 ? static_cast<int>(count) : DMPriceSchema::RawPricesBatch;
        auto query = DBController().GetQuery(DMPriceSchema::RawPrices(size));
        query->SetParam(QStringLiteral("prmCD_SCHEMA"), ASchema);
        for (int i = 0; i < size; ++i)
            query->SetParam(QStringLiteral("prmITEM%1").arg(i),
                            items.at(first + std::min<qsizetype>(i, count - 1)));
        for (query->Open(); !query->Eof(); query->Next())
            if (const std::optional<qint64> price = RawPriceOf(*query))
                prices.insert(query->AsString(QStringLiteral("CD_ITEM")),
                              ScaledDecimal::Format(*price, ResultScale));
    }
    transaction.Commit();
    return prices;
}

bool TPriceSchemaModel::GetPrice(TOrmField& AUnit, TOrmField& APoints, TOrmField& ATaxIncluded,
                                 const QString& ASchema, const QString& AItem) const {
    AUnit.Clear();
    APoints.Clear();
    ATaxIncluded.Clear();
    const auto query = PriceQuery(ASchema, AItem);
    if (query->Eof() || query->IsNull(QStringLiteral("PRICE_TYPE")) || query->IsNull(QStringLiteral("PRICE")))
        return false;
    const QString price =
        ScaledDecimal::Format(Scaled(query->Value(QStringLiteral("PRICE")), PriceScale), PriceScale);
    const QString type = query->AsString(QStringLiteral("PRICE_TYPE")).left(1);
    TOrmField* target = type == QLatin1String("N")   ? &AUnit
                        : type == QLatin1String("P") ? &APoints
                        : type == QLatin1String("T") ? &ATaxIncluded
                                                     : nullptr;
    if (!target) return false;
    target->SetAsString(price);
    return true;
}

TMasterFailureTexts TPriceSchemaModel::FailureTexts() const {
    const TIntlCommon texts(Language);
    return {texts.TextExceptionImpossibleInsert, texts.TextExceptionImpossibleUpdate,
            texts.TextExceptionImpossibleDelete, texts.TextExceptionRecordNotFound};
}
