#include "ORMConnectOldAccounting.h"

TConnectOldAccountingOrm::TConnectOldAccountingOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TConnectOldAccountingOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_CONTROL"), ftInteger, 0, true},
                    {QStringLiteral("DTT_UPDATE"), ftTimeStamp, 0, true},
                    {QStringLiteral("INI_ADDRESS"), ftWideString, 220, false},
                    {QStringLiteral("SERVERNAME"), ftWideString, 50, false},
                    {QStringLiteral("DATA_FOLDER"), ftWideString, 220, false},
                    {QStringLiteral("ACCT_DB_0_NAME"), ftWideString, 32, false},
                    {QStringLiteral("CD_SERIES_DB_0"), ftWideString, 3, false},
                    {QStringLiteral("ACCT_DB_1_NAME"), ftWideString, 32, false},
                    {QStringLiteral("CD_SERIES_DB_1"), ftWideString, 3, false},
                    {QStringLiteral("ACCT_DB_2_NAME"), ftWideString, 32, false},
                    {QStringLiteral("CD_SERIES_DB_2"), ftWideString, 3, false}});
    FCD_CONTROL = &Field(QStringLiteral("CD_CONTROL"));
    FDTT_UPDATE = &Field(QStringLiteral("DTT_UPDATE"));
    FINI_ADDRESS = &Field(QStringLiteral("INI_ADDRESS"));
    FSERVERNAME = &Field(QStringLiteral("SERVERNAME"));
    FDATA_FOLDER = &Field(QStringLiteral("DATA_FOLDER"));
    FACCT_DB_0_NAME = &Field(QStringLiteral("ACCT_DB_0_NAME"));
    FCD_SERIES_DB_0 = &Field(QStringLiteral("CD_SERIES_DB_0"));
    FACCT_DB_1_NAME = &Field(QStringLiteral("ACCT_DB_1_NAME"));
    FCD_SERIES_DB_1 = &Field(QStringLiteral("CD_SERIES_DB_1"));
    FACCT_DB_2_NAME = &Field(QStringLiteral("ACCT_DB_2_NAME"));
    FCD_SERIES_DB_2 = &Field(QStringLiteral("CD_SERIES_DB_2"));
}
