#include "ORMWorker.h"

#include "DB_SchemaTables.h"

namespace {

TRecordColumns BuildWorkerColumns() {
    return TTableRecord(EnterpriseTable(QStringLiteral("WORKERS")))
        .Move({QStringLiteral("ID_FISCAL")}, QStringLiteral("CD_WORKER"))
        .Move({QStringLiteral("CD_WORKER_PARENT")}, QStringLiteral("EMAIL"))
        .Move({QStringLiteral("ID_SOCIAL_SECURITY")}, QStringLiteral("CD_CONTRACT_TYPE"))
        .Move({QStringLiteral("DTE_ENTRY"), QStringLiteral("DTE_LEAVING")},
              QStringLiteral("SHOE_CLOTHING_SIZE"))
        .Move({QStringLiteral("DTE_CLOTHING_DELIVERY")}, QStringLiteral("IMG_PHOTO"))
        // A DATE on Firebird: the day without its time.
        .HeldAs(QStringLiteral("DTE_CLOTHING_DELIVERY"), ftDate)
        .Joined({{"CD_CATEGORY", "DS_CATEGORY", "CATEGORIES", "CAT.DS_CATEGORY"},
                 {"CD_CONTRACT_TYPE", "DS_CONTRACT_TYPE", "CONTRACT_TYPES", "TCO.DS_CONTRACT_TYPE"}})
        .Columns();
}

} // namespace

const TRecordColumns& WorkerColumns() {
    static const TRecordColumns columns = BuildWorkerColumns();
    return columns;
}

const TRecordColumns& TFileWorkerOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("FILES_WORKER"))).Columns();
    return columns;
}

TWorkerOrm::TWorkerOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TWorkerOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(WorkerColumns());
    DeclareColumns(declared);
    FCD_WORKER = &Field(QStringLiteral("CD_WORKER"));
    FDS_WORKER = &Field(QStringLiteral("DS_WORKER"));
    FCD_CATEGORY = &Field(QStringLiteral("CD_CATEGORY"));
    FDS_CATEGORY = &Field(QStringLiteral("DS_CATEGORY"));
    FCD_CONTRACT_TYPE = &Field(QStringLiteral("CD_CONTRACT_TYPE"));
    FDS_CONTRACT_TYPE = &Field(QStringLiteral("DS_CONTRACT_TYPE"));
    FPRI_NORMAL_HOUR = &Field(QStringLiteral("PRI_NORMAL_HOUR"));
    FACTIVE = &Field(QStringLiteral("ACTIVE"));
    FWHATSAPP = &Field(QStringLiteral("WHATSAPP"));
    FDTE_CLOTHING_DELIVERY = &Field(QStringLiteral("DTE_CLOTHING_DELIVERY"));
    FOBSERVATIONS = &Field(QStringLiteral("OBSERVATIONS"));
    FHIS_PASSWORD = &Field(QStringLiteral("HIS_PASSWORD"));
}

TFileWorkerOrm::TFileWorkerOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFileWorkerOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FID_FILE_WORKER = &Field(QStringLiteral("ID_FILE_WORKER"));
    FCD_WORKER = &Field(QStringLiteral("CD_WORKER"));
    FDS_FILE_WORKER = &Field(QStringLiteral("DS_FILE_WORKER"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
