#include "ModelDiscounts.h"

#include "Corvelan.ListQueries.h"
#include "DMDiscounts.h"

TDiscountsModel::TDiscountsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMDiscounts::Statements,
                       QStringLiteral("CD_DISCOUNT")) {
    SetQualifiedNames(true);
    OrderBy() << TOrderField{QStringLiteral("CD_DISCOUNT"), ftWideString};
    if (AInitialize) DoInitialize();
}

void TDiscountsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("DISCOUNTS"), {QStringLiteral("CD_DISCOUNT")});
    for (const QString& table : DMDiscounts::ReferringTables)
        DBIntegrity()->AddReference(table, {QStringLiteral("CD_DISCOUNT")});
    SetSearchTableName(QStringLiteral("DISCOUNTS"));
    Refresh();
}

void TDiscountsModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("DISCOUNTS"), MainQuery());
}

std::unique_ptr<TCustomOrm> TDiscountsModel::NewRecord() const {
    return std::make_unique<TDiscountOrm>(DisplayFormats());
}

void TDiscountsModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(QStringLiteral("FINANCIAL")).SetAsString(QStringLiteral("N"));
    ARecord.Field(QStringLiteral("OVER_PREVIOUS")).SetAsString(QStringLiteral("N"));
}

std::unique_ptr<TDiscountOrm> TDiscountsModel::GetCurrent() const {
    auto record = std::make_unique<TDiscountOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

std::unique_ptr<TDiscountOrm> TDiscountsModel::GetDiscount(const QString& ACode) const {
    auto discount = std::make_unique<TDiscountOrm>(DisplayFormats());
    auto query = DBController().GetQuery(SQL().ByKey);
    query->SetParam(QStringLiteral("prmCD_DISCOUNT"), ACode);
    if (FitsKey(ACode) && ReadRecord(*query, *discount)) return discount;
    discount->New();
    ShowMessage(FailureTexts().NotFound);
    return discount;
}

TMasterFailureTexts TDiscountsModel::FailureTexts() const {
    return StandardFailureTexts();
}

void RegisterDiscountsListQuery() {
    RegisterListQuery({QStringLiteral("DISCOUNTS"),
                       {},
                       DMDiscounts::QDiscounts,
                       ListQueryFieldsOf(TDiscountOrm(TDisplayFormats()))});
}
