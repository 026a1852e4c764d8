#include "ORMAgent.h"

#include "DB_SchemaTables.h"

namespace {

TRecordColumns BuildAgentColumns() {
    TTableRecord record(EnterpriseTable(QStringLiteral("AGENTS")));
    record.Move({QStringLiteral("POSTAL_CODE")}, QStringLiteral("PROVINCE"))
        .Move({QStringLiteral("ACCOUNTING")}, QStringLiteral("COUNTRY"))
        .Secret({QStringLiteral("HIS_PASSWORD")});
    record.Joined({{"CD_CATEGORY", "DS_CATEGORY", "CATEGORIES", "CAT.DS_CATEGORY"},
                   {"CD_CONTRACT_TYPE", "DS_CONTRACT_TYPE", "CONTRACT_TYPES", "COT.DS_CONTRACT_TYPE"},
                   {"CD_PAYMENT_FORM", "DS_PAYMENT_FORM", "PAYMENT_FORMS", "PYF.DS_PAYMENT_FORM"},
                   {"CD_CURRENCY", "DS_CURRENCY", "CURRENCIES", "CUR.DS_CURRENCY"}});
    return record.Columns();
}

} // namespace

const TRecordColumns& AgentColumns() {
    static const TRecordColumns columns = BuildAgentColumns();
    return columns;
}

const TRecordColumns& TAgentCustFixOrm::Columns() {
    static const TRecordColumns columns = [] {
        TTableRecord record(EnterpriseTable(QStringLiteral("AGENTS_CUST_FIX")));
        record.Joined({{"CD_CUSTOMER", "DS_CUSTOMER", "CUSTOMERS", "CLI.DS_CUSTOMER"}});
        return record.Columns();
    }();
    return columns;
}

const TRecordColumns& TFileAgentOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("FILES_AGENT"))).Columns();
    return columns;
}

TAgentOrm::TAgentOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TAgentOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(AgentColumns());
    DeclareColumns(declared);
    PartyColumns::HideSecrets(*this, AgentColumns());
    FCD_AGENT = &Field(QStringLiteral("CD_AGENT"));
    FDS_AGENT = &Field(QStringLiteral("DS_AGENT"));
    FACTIVE = &Field(QStringLiteral("ACTIVE"));
    FIS_GROUP = &Field(QStringLiteral("IS_GROUP"));
    FPRC_COMMISSION = &Field(QStringLiteral("PRC_COMMISSION"));
    FHIS_PASSWORD = &Field(QStringLiteral("HIS_PASSWORD"));
}

TAgentCustFixOrm::TAgentCustFixOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TAgentCustFixOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_AGENT = &Field(QStringLiteral("CD_AGENT"));
    FCD_CUSTOMER = &Field(QStringLiteral("CD_CUSTOMER"));
    FDS_CUSTOMER = &Field(QStringLiteral("DS_CUSTOMER"));
    FPRC_COMMISSION = &Field(QStringLiteral("PRC_COMMISSION"));
}

TFileAgentOrm::TFileAgentOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileAgentOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FID_FILE_AGENT = &Field(QStringLiteral("ID_FILE_AGENT"));
    FCD_AGENT = &Field(QStringLiteral("CD_AGENT"));
    FDS_FILE_AGENT = &Field(QStringLiteral("DS_FILE_AGENT"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
