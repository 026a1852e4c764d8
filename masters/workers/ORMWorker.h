#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// The columns of a worker row, in order; DS_CATEGORY and DS_CONTRACT_TYPE come from
// the catalogues.
const TRecordColumns& WorkerColumns();

// A row of WORKERS with the descriptions of its category and contract type.
class TWorkerOrm : public TCustomOrm {
public:
    explicit TWorkerOrm(const TDisplayFormats& formats);

    std::unique_ptr<TWorkerOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_WORKER = nullptr;
    TOrmField* FDS_WORKER = nullptr;
    TOrmField* FCD_CATEGORY = nullptr;
    TOrmField* FDS_CATEGORY = nullptr;
    TOrmField* FCD_CONTRACT_TYPE = nullptr;
    TOrmField* FDS_CONTRACT_TYPE = nullptr;
    TOrmField* FPRI_NORMAL_HOUR = nullptr;
    TOrmField* FACTIVE = nullptr;
    TOrmField* FWHATSAPP = nullptr;
    TOrmField* FDTE_CLOTHING_DELIVERY = nullptr;
    TOrmField* FOBSERVATIONS = nullptr;
    TOrmField* FHIS_PASSWORD = nullptr;

protected:
    void Initialize() override;
};

// A file attached to a worker (FILES_WORKER).
class TFileWorkerOrm : public TCustomOrm {
public:
    explicit TFileWorkerOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFileWorkerOrm> Clone() const { return CloneOrm(*this); }
    // Every column of FILES_WORKER.
    static const TRecordColumns& Columns();

    TOrmField* FID_FILE_WORKER = nullptr;
    TOrmField* FCD_WORKER = nullptr;
    TOrmField* FDS_FILE_WORKER = nullptr;
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;
    // The row of the screen's list of attachments showing this file.
    int FInViewIndex = -1;

protected:
    void Initialize() override;
};
