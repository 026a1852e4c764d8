#include "ORMEnterpriseFiles.h"

#include "DB_SchemaTables.h"

TEnterpriseAttachmentOrm::TEnterpriseAttachmentOrm(const TDisplayFormats& formats, QString AKind)
    : TCustomOrm(formats), FKind(std::move(AKind)) {}

const TRecordColumns& TEnterpriseAttachmentOrm::Columns() const {
    static const TRecordColumns files =
        TTableRecord(EnterpriseTable(QStringLiteral("FILES_ENTERPRISE"))).Columns();
    static const TRecordColumns images =
        TTableRecord(EnterpriseTable(QStringLiteral("IMAGES_ENTERPRISE"))).Columns();
    return FKind == u"FILE" ? files : images;
}

void TEnterpriseAttachmentOrm::Initialize() {
    const QString id = QStringLiteral("ID_%1_ENTERPRISE").arg(FKind);
    const QString name = QStringLiteral("DS_%1_ENTERPRISE").arg(FKind);
    DeclareColumns(OrmColumns(Columns()));
    FID = &Field(id);
    FID->SetAutoGenerateValue(arAutoInc);
    FNAME = &Field(name);
    FDTE_INSERT = &Field(QStringLiteral("DTE_INSERT"));
    FBLOB_FILE = &Field(QStringLiteral("BLOB_FILE"));
}

void TEnterpriseAttachmentOrm::Assign(const TEnterpriseAttachmentOrm& AOther) {
    Edit();
    CopyNonNullValuesFrom(AOther, false);
    Post();
}

TFileEnterpriseOrm::TFileEnterpriseOrm(const TDisplayFormats& formats)
    : TEnterpriseAttachmentOrm(formats, QStringLiteral("FILE")) {
    Construct();
}

std::unique_ptr<TFileEnterpriseOrm> TFileEnterpriseOrm::Clone() const {
    auto clone = std::make_unique<TFileEnterpriseOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}

TImageEnterpriseOrm::TImageEnterpriseOrm(const TDisplayFormats& formats)
    : TEnterpriseAttachmentOrm(formats, QStringLiteral("IMAGE")) {
    Construct();
}

std::unique_ptr<TImageEnterpriseOrm> TImageEnterpriseOrm::Clone() const {
    auto clone = std::make_unique<TImageEnterpriseOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}
