#include "ORMTransport.h"

#include "DB_SchemaTables.h"

namespace {

TRecordColumns BuildTransportColumns() {
    const QStringList order{
        QStringLiteral("CD_TRANSPORT"), QStringLiteral("DS_TRANSPORT"), QStringLiteral("ADDR_LINE_1"),
        QStringLiteral("ADDR_LINE_2"),  QStringLiteral("CITY"),         QStringLiteral("PROVINCE"),
        QStringLiteral("POSTAL_CODE"),  QStringLiteral("COUNTRY"),      QStringLiteral("PHONE_1"),
        QStringLiteral("PHONE_2"),      QStringLiteral("WHATSAPP"),     QStringLiteral("ID_FISCAL"),
        QStringLiteral("WEB_ADDRESS"),  QStringLiteral("EMAIL"),        QStringLiteral("CD_CURRENCY"),
        QStringLiteral("DS_CURRENCY"),  QStringLiteral("PRI_KILO"),     QStringLiteral("PRI_VOLUME"),
        QStringLiteral("ASSESSMENT"),   QStringLiteral("PRI_DISPATCH"), QStringLiteral("OBSERVATIONS")};
    return TTableRecord(EnterpriseTable(QStringLiteral("TRANSPORTS")), order)
        .Joined({{"CD_CURRENCY", "DS_CURRENCY", "CURRENCIES", "CUR.DS_CURRENCY"}})
        .Columns();
}

} // namespace

const TRecordColumns& TransportColumns() {
    static const TRecordColumns columns = BuildTransportColumns();
    return columns;
}

TTransportOrm::TTransportOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TTransportOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(TransportColumns());
    DeclareColumns(declared);
    FCD_TRANSPORT = &Field(QStringLiteral("CD_TRANSPORT"));
    FDS_TRANSPORT = &Field(QStringLiteral("DS_TRANSPORT"));
    FCD_CURRENCY = &Field(QStringLiteral("CD_CURRENCY"));
    FDS_CURRENCY = &Field(QStringLiteral("DS_CURRENCY"));
    FOBSERVATIONS = &Field(QStringLiteral("OBSERVATIONS"));
}

const TRecordColumns& TFileTransportOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("FILES_TRANSPORT"))).Columns();
    return columns;
}

TFileTransportOrm::TFileTransportOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileTransportOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FID_FILE_TRANSPORT = &Field(QStringLiteral("ID_FILE_TRANSPORT"));
    FCD_TRANSPORT = &Field(QStringLiteral("CD_TRANSPORT"));
    FDS_FILE_TRANSPORT = &Field(QStringLiteral("DS_FILE_TRANSPORT"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
