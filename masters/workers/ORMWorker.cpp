#include "ORMWorker.h"

namespace {

QList<TOrmColumn> FreeFieldColumns() {
    QList<TOrmColumn> columns;
    for (int i = 1; i <= 10; ++i)
        columns << TOrmColumn{QStringLiteral("FREE_FIELD_%1").arg(i, 2, 10, QLatin1Char('0')), ftWideString,
                              100, false};
    return columns;
}

} // namespace

QList<TOrmColumn> WorkerColumns() {
    return QList<TOrmColumn>{{QStringLiteral("CD_WORKER"), ftWideString, 10, true},
                             {QStringLiteral("ID_FISCAL"), ftWideString, 25, false},
                             {QStringLiteral("DS_WORKER"), ftWideString, 50, true},
                             {QStringLiteral("ADDR_LINE_1"), ftWideString, 100, false},
                             {QStringLiteral("ADDR_LINE_2"), ftWideString, 100, false},
                             {QStringLiteral("CITY"), ftWideString, 50, false},
                             {QStringLiteral("PROVINCE"), ftWideString, 50, false},
                             {QStringLiteral("STATE"), ftWideString, 50, false},
                             {QStringLiteral("POSTAL_CODE"), ftWideString, 10, false},
                             {QStringLiteral("COUNTRY"), ftWideString, 30, false},
                             {QStringLiteral("ACCOUNTING"), ftWideString, 10, false},
                             {QStringLiteral("PHONE_1"), ftWideString, 15, false},
                             {QStringLiteral("PHONE_2"), ftWideString, 15, false},
                             {QStringLiteral("WHATSAPP"), ftWideString, 1, false},
                             {QStringLiteral("EMAIL"), ftWideString, 150, false},
                             {QStringLiteral("CD_WORKER_PARENT"), ftWideString, 10, false},
                             {QStringLiteral("CD_CATEGORY"), ftWideString, 5, false},
                             {QStringLiteral("DS_CATEGORY"), ftWideString, 100, false},
                             {QStringLiteral("CD_CONTRACT_TYPE"), ftWideString, 5, false},
                             {QStringLiteral("DS_CONTRACT_TYPE"), ftWideString, 100, false},
                             {QStringLiteral("ID_SOCIAL_SECURITY"), ftWideString, 30, false},
                             {QStringLiteral("PRI_NORMAL_HOUR"), ftFMTBcd, 3, false},
                             {QStringLiteral("PRI_EXTRA_HOUR_MT"), ftFMTBcd, 3, false},
                             {QStringLiteral("PRI_EXTRA_HOUR_F"), ftFMTBcd, 3, false},
                             {QStringLiteral("PRI_EXTRA_HOUR_S"), ftFMTBcd, 3, false},
                             {QStringLiteral("PRI_EXTRA_HOUR_NIGHT"), ftFMTBcd, 3, false},
                             {QStringLiteral("PRI_EXTRA_HOUR_HOLIDAY"), ftFMTBcd, 3, false},
                             {QStringLiteral("SHOE_CLOTHING_SIZE"), ftWideString, 50, false},
                             {QStringLiteral("DTE_ENTRY"), ftTimeStamp, 0, false},
                             {QStringLiteral("DTE_LEAVING"), ftTimeStamp, 0, false},
                             {QStringLiteral("ACTIVE"), ftWideString, 1, true}} +
           FreeFieldColumns() +
           QList<TOrmColumn>{{QStringLiteral("HIS_PASSWORD"), ftWideString, 32, false},
                             {QStringLiteral("OBSERVATIONS"), ftWideMemo, 0, false},
                             {QStringLiteral("IMG_PHOTO"), ftBlob, 0, false},
                             {QStringLiteral("DTE_CLOTHING_DELIVERY"), ftDate, 0, false}};
}

TWorkerOrm::TWorkerOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TWorkerOrm::Initialize() {
    DeclareColumns(WorkerColumns());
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
    DeclareColumns({{QStringLiteral("ID_FILE_WORKER"), ftInteger, 0, true},
                    {QStringLiteral("CD_WORKER"), ftWideString, 10, true},
                    {QStringLiteral("DS_FILE_WORKER"), ftWideString, 100, true},
                    {QStringLiteral("DTE_INSERT"), ftTimeStamp, 0, true},
                    {QStringLiteral("BLOB_FILE"), ftBlob, 0, false}});
    FID_FILE_WORKER = &Field(QStringLiteral("ID_FILE_WORKER"));
    FCD_WORKER = &Field(QStringLiteral("CD_WORKER"));
    FDS_FILE_WORKER = &Field(QStringLiteral("DS_FILE_WORKER"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
