#include "ORMEnterpriseFiles.h"

TEnterpriseAttachmentOrm::TEnterpriseAttachmentOrm(const TDisplayFormats& formats, QString AKind)
    : TCustomOrm(formats), FKind(std::move(AKind)) {}

void TEnterpriseAttachmentOrm::Initialize() {
    const QString id = QStringLiteral("ID_%1_ENTERPRISE").arg(FKind);
    const QString name = QStringLiteral("DS_%1_ENTERPRISE").arg(FKind);
    DeclareColumns({{id, ftInteger, 0, true},
                    {name, ftWideString, 100, true},
                    {QStringLiteral("DTE_INSERT"), ftDateTime, 0, true},
                    {QStringLiteral("BLOB_FILE"), ftBlob, 0, false}});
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
