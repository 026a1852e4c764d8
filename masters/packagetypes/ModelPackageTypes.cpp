#include "ModelPackageTypes.h"

#include "DMPackageTypes.h"

TPackageTypesModel::TPackageTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                       bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMPackageTypes::Statements,
                       QStringLiteral("CD_PACKAGE_TYPE")) {
    OrderBy() << TOrderField{QStringLiteral("CD_PACKAGE_TYPE"), ftWideString};
    if (AInitialize) DoInitialize();
}

void TPackageTypesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("PACKAGE_TYPES"), {QStringLiteral("CD_PACKAGE_TYPE")});
    DBIntegrity()->AddReference(QStringLiteral("ITEM_TYPES"), {QStringLiteral("CD_PACKAGE_TYPE")});
    // The components of manufacturing orders keep the package type they were made with.
    DBIntegrity()->AddReference(QStringLiteral("CMP_ORD_MNF"), {QStringLiteral("CD_PACKAGE_TYPE")});
    // The values as stored, joined by "|" without one after the last.
    SetStringOfValues(SearchedTextExpression(DBController().DBType(), Collate(),
                                             DMPackageTypes::SearchedColumns, false, false));
    ExecuteSearch(QString());
}

void TPackageTypesModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("PACKAGE_TYPES"), MainQuery());
}

std::unique_ptr<TCustomOrm> TPackageTypesModel::NewRecord() const {
    return std::make_unique<TPackageTypeOrm>(DisplayFormats());
}

void TPackageTypesModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(QStringLiteral("CD_PACKAGE_TYPE")).SetAsString(QString());
    ARecord.Field(QStringLiteral("DS_PACKAGE_TYPE")).SetAsString(QString());
}

bool TPackageTypesModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    if (!TMasterDataModel::BusinessRulesValidate(ARecord)) return false;
    return !ARecord.Field(QStringLiteral("DEC_EMPTY_WEIGHT")).IsNull() &&
           !ARecord.Field(QStringLiteral("DEC_VOLUME")).IsNull();
}

TMasterFailureTexts TPackageTypesModel::FailureTexts() const {
    return StandardFailureTexts();
}
