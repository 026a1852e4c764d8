#include "DMParameters.h"

#include "ORMParameters.h"

namespace DMParameters {

TSettingsHistory::TDefinition Parameters() {
    return {QStringLiteral("PARAMETERS"), QStringLiteral("CD_PARAMETERS"),
            StoredNames(TParametersOrm::Columns())};
}

QStringList FindUser(TDBType ADBType, bool AIgnoreCase) {
    if (ADBType == TDBType::dbtMSSQL || !AIgnoreCase)
        return {QStringLiteral("SELECT CD_USER FROM USERS"), QStringLiteral("WHERE CD_USER = :prmCD_USER")};
    return {QStringLiteral("SELECT CD_USER COLLATE UTF8 FROM USERS"),
            QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)")};
}

QStringList CopyDefaultConstraints(TDBType ADBType) {
    const QString user = ADBType == TDBType::dbtMSSQL ? QStringLiteral("CAST(:prmCD_USER AS NVARCHAR(12))")
                                                      : QStringLiteral("CAST(:prmCD_USER AS VARCHAR(12))");
    return {QStringLiteral("INSERT INTO WF_CONSTRAINTS"),
            QStringLiteral("  (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, ALLOW_CLONE, ALLOW_DELETE)"),
            QStringLiteral("SELECT CD_DOC_TYPE, CD_DOC_STATE, %1, ALLOW_EDIT, ALLOW_CLONE, ALLOW_DELETE")
                .arg(user),
            QStringLiteral("FROM WF_CONSTRAINTS"), QStringLiteral("WHERE CD_USER = 'DEFAULT'")};
}

} // namespace DMParameters

TDataModuleParameters::TDataModuleParameters(const TDBController& ADB)
    : QParameters(ADB, DMParameters::Parameters()), QFilesEnterprise(ADB.GetQuery(DMParameters::Files)),
      QImagesEnterprise(ADB.GetQuery(DMParameters::Images)),
      QCurrencies(ADB.GetQuery(DMParameters::Currencies)), QTaxes(ADB.GetQuery(DMParameters::Taxes)),
      QPaymentForms(ADB.GetQuery(DMParameters::PaymentForms)),
      QReportGroups(ADB.GetQuery(DMParameters::ReportGroups)),
      QAddressTypes_BDG(ADB.GetQuery(DMParameters::AddressTypes)),
      QAddressTypes_ORD(ADB.GetQuery(DMParameters::AddressTypes)),
      QAddressTypes_DLN(ADB.GetQuery(DMParameters::AddressTypes)),
      QAddressTypes_INV(ADB.GetQuery(DMParameters::AddressTypes)),
      QDocSTT_CMM(ADB.GetQuery(DMParameters::DocSTT_CMM)) {}
