#include "ORMItemFiles.h"

#include "DB_SchemaTables.h"

const TAttachmentTable& ItemFilesTable() {
    static const TAttachmentTable table{.Table = QStringLiteral("FILES_ITEM"),
                                        .IdColumn = QStringLiteral("ID_FILE_ITEM"),
                                        .NameColumn = QStringLiteral("DS_FILE_ITEM"),
                                        .OwnerColumn = QStringLiteral("CD_ITEM")};
    return table;
}

const TAttachmentTable& ItemImagesTable() {
    static const TAttachmentTable table{.Table = QStringLiteral("IMAGES_ITEM"),
                                        .IdColumn = QStringLiteral("ID_IMAGE_ITEM"),
                                        .NameColumn = QStringLiteral("DS_IMAGE_ITEM"),
                                        .OwnerColumn = QStringLiteral("CD_ITEM")};
    return table;
}

TFileItemOrm::TFileItemOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TFileItemOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(ItemFilesTable().Table)).Columns();
    return columns;
}

void TFileItemOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FID_FILE_ITEM = &Field(QStringLiteral("ID_FILE_ITEM"));
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FDS_FILE_ITEM = &Field(QStringLiteral("DS_FILE_ITEM"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}

TImageItemOrm::TImageItemOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TImageItemOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(ItemImagesTable().Table)).Columns();
    return columns;
}

void TImageItemOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FID_IMAGE_ITEM = &Field(QStringLiteral("ID_IMAGE_ITEM"));
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FDS_IMAGE_ITEM = &Field(QStringLiteral("DS_IMAGE_ITEM"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
