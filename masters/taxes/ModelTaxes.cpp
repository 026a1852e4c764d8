#include "ModelTaxes.h"

#include "DMTaxes.h"

TTaxesModel::TTaxesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMTaxes::Statements, QStringLiteral("CD_TAX")) {
    OrderBy() << TOrderField{QStringLiteral("CD_TAX"), ftWideString};
    if (AInitialize) DoInitialize();
}

void TTaxesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("TAXES"), {QStringLiteral("CD_TAX")});
    for (const QString& table : DMTaxes::ReferringTables)
        DBIntegrity()->AddReference(table, {QStringLiteral("CD_TAX")});
    SetStringOfValues(SearchedTextExpression(DBController().DBType(), Collate(), DMTaxes::SearchedColumns));
    ExecuteSearch(QString());
}

void TTaxesModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("TAXES"), MainQuery());
}

std::unique_ptr<TCustomOrm> TTaxesModel::NewRecord() const {
    return std::make_unique<TTaxOrm>(DisplayFormats());
}

void TTaxesModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(QStringLiteral("SPECIAL")).SetAsString(QStringLiteral("N"));
}

std::unique_ptr<TTaxOrm> TTaxesModel::GetCurrent() const {
    auto record = std::make_unique<TTaxOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

std::unique_ptr<TTaxOrm> TTaxesModel::GetTaxRow(const QDateTime&, const QString& ACode) const {
    auto tax = std::make_unique<TTaxOrm>(DisplayFormats());
    auto query = DBController().GetQuery(SQL().ByKey);
    query->SetParam(QStringLiteral("prmCD_TAX"), ACode);
    if (FitsKey(ACode) && ReadRecord(*query, *tax)) return tax;
    tax->New();
    tax->FPRC_TAX->SetAsFixed(TFixed());
    tax->FPRC_SURCHARGE->SetAsFixed(TFixed());
    return tax;
}

TMasterFailureTexts TTaxesModel::FailureTexts() const {
    return {QStringLiteral("Insert imposible!  There is a problem with this operation"),
            QStringLiteral("Update Imposible!  There is a problem with this operation"),
            QStringLiteral("Delete Imposible!  There is a problem with this operation"),
            QStringLiteral("Record not found!")};
}
