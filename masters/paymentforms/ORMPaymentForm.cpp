#include "ORMPaymentForm.h"

#include "DB_SchemaTables.h"

TPaymentFormOrm::TPaymentFormOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TPaymentFormOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("PAYMENT_FORMS"))).Columns();
    return columns;
}

void TPaymentFormOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_PAYMENT_FORM = &Field(QStringLiteral("CD_PAYMENT_FORM"));
    FDS_PAYMENT_FORM = &Field(QStringLiteral("DS_PAYMENT_FORM"));
    FQTY_PAYMENTS = &Field(QStringLiteral("QTY_PAYMENTS"));
    FFIRST_PAYMENT = &Field(QStringLiteral("FIRST_PAYMENT"));
    FRATE_OF_PAYMENT = &Field(QStringLiteral("RATE_OF_PAYMENT"));
    FFREE_DUE_DATES = &Field(QStringLiteral("FREE_DUE_DATES"));
    FPRC_DOWN_PAYMENT = &Field(QStringLiteral("PRC_DOWN_PAYMENT"));
    FPRC_FINANCING = &Field(QStringLiteral("PRC_FINANCING"));
    FPROMPT_PAYMENT = &Field(QStringLiteral("PROMPT_PAYMENT"));
    FREMITTANCES = &Field(QStringLiteral("REMITTANCES"));
}
