#pragma once

#include "Corvelan.AttachedFiles.h"
#include "DB_RecordColumns.h"

#include <memory>

// The tables of an item's attached documents and images.
const TAttachmentTable& ItemFilesTable();
const TAttachmentTable& ItemImagesTable();

// One attached document of an item (FILES_ITEM).
class TFileItemOrm : public TCustomOrm {
public:
    explicit TFileItemOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFileItemOrm> Clone() const { return CloneOrm(*this); }
    // Every column of FILES_ITEM.
    static const TRecordColumns& Columns();

    TOrmField* FID_FILE_ITEM = nullptr;
    TOrmField* FCD_ITEM = nullptr;
    TOrmField* FDS_FILE_ITEM = nullptr;
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;

protected:
    void Initialize() override;
};

// One attached image of an item (IMAGES_ITEM); stored and shown as a file.
class TImageItemOrm : public TCustomOrm {
public:
    explicit TImageItemOrm(const TDisplayFormats& formats);

    std::unique_ptr<TImageItemOrm> Clone() const { return CloneOrm(*this); }
    // Every column of IMAGES_ITEM.
    static const TRecordColumns& Columns();

    TOrmField* FID_IMAGE_ITEM = nullptr;
    TOrmField* FCD_ITEM = nullptr;
    TOrmField* FDS_IMAGE_ITEM = nullptr;
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;

protected:
    void Initialize() override;
};
