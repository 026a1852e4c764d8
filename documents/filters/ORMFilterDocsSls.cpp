#include "ORMFilterDocsSls.h"

TFilterDocsSlsOrm::TFilterDocsSlsOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const QStringList& TFilterDocsSlsOrm::ListColumns() {
    static const QStringList columns{
        QStringLiteral("CD_DOC_STATE"),     QStringLiteral("CD_SERIES"),    QStringLiteral("NM_DOC_SINCE"),
        QStringLiteral("DTE_SINCE"),        QStringLiteral("HIS_DOCUMENT"), QStringLiteral("DTE_HIS_DATE"),
        QStringLiteral("CD_CUSTOMER"),      QStringLiteral("CD_AGENT"),     QStringLiteral("CD_ZONE"),
        QStringLiteral("CD_CUSTOMER_TYPE"), QStringLiteral("CD_ROUTE"),     QStringLiteral("CD_TRANSPORT"),
        QStringLiteral("CD_PAYMENT_FORM"),  QStringLiteral("CD_ACTIVITY"),  QStringLiteral("CD_CURRENCY")};
    return columns;
}

void TFilterDocsSlsOrm::Initialize() {
    FCD_DOC_STATE = &AddField(ftWideString, QStringLiteral("CD_DOC_STATE"), 15);
    FCD_SERIES = &AddField(ftWideString, QStringLiteral("CD_SERIES"), 3);
    FNM_DOC_SINCE = &AddField(ftInteger, QStringLiteral("NM_DOC_SINCE"));
    FDTE_SINCE = &AddField(ftTimeStamp, QStringLiteral("DTE_SINCE"));
    FHIS_DOCUMENT = &AddField(ftWideString, QStringLiteral("HIS_DOCUMENT"), 25);
    FDTE_HIS_DATE = &AddField(ftTimeStamp, QStringLiteral("DTE_HIS_DATE"));
    FCD_CUSTOMER = &AddField(ftWideString, QStringLiteral("CD_CUSTOMER"), 15);
    FCD_AGENT = &AddField(ftWideString, QStringLiteral("CD_AGENT"), 10);
    FCD_ZONE = &AddField(ftWideString, QStringLiteral("CD_ZONE"), 3);
    FCD_CUSTOMER_TYPE = &AddField(ftWideString, QStringLiteral("CD_CUSTOMER_TYPE"), 3);
    FCD_ROUTE = &AddField(ftWideString, QStringLiteral("CD_ROUTE"), 3);
    FCD_TRANSPORT = &AddField(ftWideString, QStringLiteral("CD_TRANSPORT"), 10);
    FCD_PAYMENT_FORM = &AddField(ftWideString, QStringLiteral("CD_PAYMENT_FORM"), 3);
    FCD_ACTIVITY = &AddField(ftWideString, QStringLiteral("CD_ACTIVITY"), 3);
    FCD_CURRENCY = &AddField(ftWideString, QStringLiteral("CD_CURRENCY"), 3);
    FID_REMITTANCE = &AddField(ftInteger, QStringLiteral("ID_REMITTANCE"));
    FDTE_DUE_SINCE = &AddField(ftTimeStamp, QStringLiteral("DTE_DUE_SINCE"));
    FCD_EVENT_TYPE = &AddField(ftWideString, QStringLiteral("CD_EVENT_TYPE"), 12);
    FCD_BANK = &AddField(ftWideString, QStringLiteral("CD_BANK"), 12);
    FCD_HIS_BANK = &AddField(ftWideString, QStringLiteral("CD_HIS_BANK"), 40); // an IBAN
    DataSet().CreateDataSet();
}
