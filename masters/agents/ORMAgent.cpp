#include "ORMAgent.h"

using namespace PartyColumns;

namespace {

TPartyColumns BuildAgentColumns() {
    TPartyColumns columns{Text("CD_AGENT", 10, true), Text("HIS_CODE", 20),   Text("ID_FISCAL", 25),
                          Text("DS_AGENT", 50),       Text("DS_CONTACT", 80), Text("ADDR_LINE_1", 100),
                          Text("ADDR_LINE_2", 100),   Text("CITY", 50),       Text("PROVINCE", 50),
                          Text("POSTAL_CODE", 10),    Text("STATE", 50),      Text("COUNTRY", 50),
                          Text("ACCOUNTING", 10),     Text("PHONE_1", 15),    Text("PHONE_2", 15),
                          Text("WHATSAPP", 1),        Text("EMAIL", 150),     Text("CD_AGENT_PARENT", 10)};
    columns << CodeWithDescription("CD_CATEGORY", 5, "DS_CATEGORY", 100, "CAT.DS_CATEGORY")
            << CodeWithDescription("CD_CONTRACT_TYPE", 5, "DS_CONTRACT_TYPE", 100, "COT.DS_CONTRACT_TYPE")
            << CodeWithDescription("CD_PAYMENT_FORM", 3, "DS_PAYMENT_FORM", 50, "PYF.DS_PAYMENT_FORM")
            << CodeWithDescription("CD_CURRENCY", 3, "DS_CURRENCY", 50, "CUR.DS_CURRENCY")
            << Text("IS_GROUP", 1, true) << Decimal("PRC_COMMISSION", 3) << DateTime("DTE_ENTRY")
            << DateTime("DTE_LEAVING") << Text("ACTIVE", 1, true) << Text("DS_BANK", 100) << Text("SWIFT", 12)
            << Text("IBAN", 40) << Text("CD_REP_GROUP_STT_COMMISSION", 25)
            << Text("CD_REPORT_STT_COMMISSION", 100) << Integer("NCOPIES_STT_COMMISSION", true)
            << Text("REPORT_BY_STT_COMMISSION", 1) << FreeFields() << Secret("HIS_PASSWORD", 32)
            << TPartyColumn{QStringLiteral("OBSERVATIONS"), ftWideMemo} << Bytes("IMG_PHOTO");
    return columns;
}

} // namespace

const TPartyColumns& AgentColumns() {
    static const TPartyColumns columns = BuildAgentColumns();
    return columns;
}

TAgentOrm::TAgentOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TAgentOrm::Initialize() {
    DeclareColumns(OrmColumns(AgentColumns()));
    HideSecrets(*this, AgentColumns());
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
    DeclareColumns(OrmColumns({Text("CD_AGENT", 10, true), Text("CD_CUSTOMER", 15, true),
                               Text("DS_CUSTOMER", 80), Decimal("PRC_COMMISSION", 3)}));
    FCD_AGENT = &Field(QStringLiteral("CD_AGENT"));
    FCD_CUSTOMER = &Field(QStringLiteral("CD_CUSTOMER"));
    FDS_CUSTOMER = &Field(QStringLiteral("DS_CUSTOMER"));
    FPRC_COMMISSION = &Field(QStringLiteral("PRC_COMMISSION"));
}

TFileAgentOrm::TFileAgentOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileAgentOrm::Initialize() {
    DeclareColumns(FileOrmColumns(QStringLiteral("AGENT")));
    FID_FILE_AGENT = &Field(QStringLiteral("ID_FILE_AGENT"));
    FCD_AGENT = &Field(QStringLiteral("CD_AGENT"));
    FDS_FILE_AGENT = &Field(QStringLiteral("DS_FILE_AGENT"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
