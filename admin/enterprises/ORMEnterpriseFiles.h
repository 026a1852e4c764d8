#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A file kept for the enterprise as a whole (FILES_ENTERPRISE or IMAGES_ENTERPRISE):
// its number, its name without folder, the day it was stored and its bytes.
class TEnterpriseAttachmentOrm : public TCustomOrm {
public:
    // Takes every non-null value of the other record.
    void Assign(const TEnterpriseAttachmentOrm& AOther);
    // Every column of its table.
    const TRecordColumns& Columns() const;
    static QString GetOrmVersion() { return QStringLiteral("5.08"); }

    TOrmField* FID = nullptr;   // ID_FILE_ENTERPRISE / ID_IMAGE_ENTERPRISE
    TOrmField* FNAME = nullptr; // DS_FILE_ENTERPRISE / DS_IMAGE_ENTERPRISE
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;

protected:
    // AKind is "FILE" or "IMAGE".
    TEnterpriseAttachmentOrm(const TDisplayFormats& formats, QString AKind);
    void Initialize() override;

private:
    QString FKind;
};

class TFileEnterpriseOrm final : public TEnterpriseAttachmentOrm {
public:
    explicit TFileEnterpriseOrm(const TDisplayFormats& formats);
    std::unique_ptr<TFileEnterpriseOrm> Clone() const;
};

class TImageEnterpriseOrm final : public TEnterpriseAttachmentOrm {
public:
    explicit TImageEnterpriseOrm(const TDisplayFormats& formats);
    std::unique_ptr<TImageEnterpriseOrm> Clone() const;
};
