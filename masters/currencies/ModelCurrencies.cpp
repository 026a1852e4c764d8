#include "ModelCurrencies.h"

#include "DMCurrencies.h"

TCurrenciesModel::TCurrenciesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMCurrencies::Statements,
                       QStringLiteral("CD_CURRENCY")) {
    OrderBy() << TOrderField{QStringLiteral("CD_CURRENCY"), ftWideString};
    if (AInitialize) DoInitialize();
}

void TCurrenciesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("CURRENCIES"), {QStringLiteral("CD_CURRENCY")});
    for (const QString& table : DMCurrencies::ReferringTables)
        DBIntegrity()->AddReference(table, {QStringLiteral("CD_CURRENCY")});
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), DMCurrencies::SearchedColumns));
    ExecuteSearch(QString());
}

void TCurrenciesModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("CURRENCIES"), MainQuery());
}

std::unique_ptr<TCustomOrm> TCurrenciesModel::NewRecord() const {
    return std::make_unique<TCurrencyOrm>(DisplayFormats());
}

void TCurrenciesModel::SetDefaultValues(TCustomOrm& ARecord) {
    auto& currency = static_cast<TCurrencyOrm&>(ARecord);
    currency.FDEC_CHANGE->SetAsFixed(TFixed::Parse(u"1"));
    currency.FNM_DECIMALS->SetAsInteger(2);
    currency.FFACTOR->SetAsInteger(1);
}

std::unique_ptr<TCurrencyOrm> TCurrenciesModel::GetCurrent() const {
    auto record = std::make_unique<TCurrencyOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}
