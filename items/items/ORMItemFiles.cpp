#include "ORMItemFiles.h"

#include "ItemCodes.h"

namespace {

QList<TOrmColumn> AttachmentColumns(const TAttachmentTable& ATable) {
    return {{ATable.IdColumn, ftInteger, 0, true},
            {ATable.OwnerColumn, ftWideString, ItemCodeWidth, true},
            {ATable.NameColumn, ftWideString, ATable.NameWidth, true},
            {ATable.DateColumn, ftTimeStamp, 0, true},
            {ATable.BlobColumn, ftBlob, 0, false}};
}

} // namespace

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

void TFileItemOrm::Initialize() {
    DeclareColumns(AttachmentColumns(ItemFilesTable()));
    FID_FILE_ITEM = &Field(QStringLiteral("ID_FILE_ITEM"));
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FDS_FILE_ITEM = &Field(QStringLiteral("DS_FILE_ITEM"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}

TImageItemOrm::TImageItemOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TImageItemOrm::Initialize() {
    DeclareColumns(AttachmentColumns(ItemImagesTable()));
    FID_IMAGE_ITEM = &Field(QStringLiteral("ID_IMAGE_ITEM"));
    FCD_ITEM = &Field(QStringLiteral("CD_ITEM"));
    FDS_IMAGE_ITEM = &Field(QStringLiteral("DS_IMAGE_ITEM"));
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}
