#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.DBTypes.h"
#include "SettingsHistory.h"

#include <QStringList>

#include <memory>

// The SQL of the parameters model, and the queries it keeps open.
namespace DMParameters {

// PARAMETERS as a history; its columns are those of the record but APP_VERSION and APP_NAME.
TSettingsHistory::TDefinition Parameters();

inline const QStringList Files{
    QStringLiteral("SELECT ID_FILE_ENTERPRISE, DS_FILE_ENTERPRISE, DTE_INSERT, BLOB_FILE"),
    QStringLiteral("FROM FILES_ENTERPRISE"), QStringLiteral("ORDER BY ID_FILE_ENTERPRISE")};
inline const QStringList Images{
    QStringLiteral("SELECT ID_IMAGE_ENTERPRISE, DS_IMAGE_ENTERPRISE, DTE_INSERT, BLOB_FILE"),
    QStringLiteral("FROM IMAGES_ENTERPRISE"), QStringLiteral("ORDER BY ID_IMAGE_ENTERPRISE")};
inline const QStringList Currencies{
    QStringLiteral("SELECT CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, DTE_UPDATE, FACTOR,"),
    QStringLiteral("  SHORT_CURRENCY"), QStringLiteral("FROM CURRENCIES")};
inline const QStringList Taxes{
    QStringLiteral("SELECT CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, DTE_INI_EFFECT, DTE_END_EFFECT, SPECIAL"),
    QStringLiteral("FROM TAXES")};
inline const QStringList PaymentForms{
    QStringLiteral("SELECT CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, FIRST_PAYMENT, RATE_OF_PAYMENT,"),
    QStringLiteral("  FREE_DUE_DATES, PROMPT_PAYMENT, PRC_DOWN_PAYMENT, PRC_FINANCING, REMITTANCES"),
    QStringLiteral("FROM PAYMENT_FORMS")};
inline const QStringList ReportGroups{QStringLiteral("SELECT CD_REPORTGROUP, DS_REPORTGROUP"),
                                      QStringLiteral("FROM REPORT_GROUPS")};
inline const QStringList AddressTypes{QStringLiteral("SELECT CD_ADDRESS_TYPE, DS_ADDRESS_TYPE"),
                                      QStringLiteral("FROM ADDRESS_TYPES")};
// The document types on which commissions can be settled.
inline const QStringList DocSTT_CMM{
    QStringLiteral("SELECT CD_DOC_TYPE, DS_DOC_TYPE FROM DOC_TYPES"),
    QStringLiteral("WHERE CD_DOC_TYPE IN ('DLN_SLS', 'INV_SLS', 'ORD_SLS', 'ORD_MNF')")};

// The enterprise's list of users: a code as stored, looked up without regard to case
// when asked and the engine is Firebird or InterBase.
QStringList FindUser(TDBType ADBType, bool AIgnoreCase);
inline const QStringList InsertUser{QStringLiteral("INSERT INTO USERS (CD_USER) VALUES (:prmCD_USER)")};

inline const QStringList CountUserConstraints{QStringLiteral("SELECT COUNT(*) FROM WF_CONSTRAINTS"),
                                              QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)")};
// A copy of every constraint of the pseudo-user DEFAULT for the user.
QStringList CopyDefaultConstraints(TDBType ADBType);

} // namespace DMParameters

// The queries the parameters model keeps open: the parameters in force, the files and
// pictures, and the pick lists of the parameter screens.
struct TDataModuleParameters {
    explicit TDataModuleParameters(const TDBController& ADB);

    TSettingsHistory QParameters;
    std::unique_ptr<TQuery> QFilesEnterprise;
    std::unique_ptr<TQuery> QImagesEnterprise;
    std::unique_ptr<TQuery> QCurrencies;
    std::unique_ptr<TQuery> QTaxes;
    std::unique_ptr<TQuery> QPaymentForms;
    std::unique_ptr<TQuery> QReportGroups;
    std::unique_ptr<TQuery> QAddressTypes_BDG;
    std::unique_ptr<TQuery> QAddressTypes_ORD;
    std::unique_ptr<TQuery> QAddressTypes_DLN;
    std::unique_ptr<TQuery> QAddressTypes_INV;
    std::unique_ptr<TQuery> QDocSTT_CMM;
};
