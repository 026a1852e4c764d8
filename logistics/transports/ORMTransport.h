#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// The columns of a carrier row, in order: TRANSPORTS but STATE, with DS_CURRENCY read
// from CURRENCIES behind CD_CURRENCY.
const TRecordColumns& TransportColumns();

// A row of TRANSPORTS with the name of its currency.
class TTransportOrm : public TCustomOrm {
public:
    explicit TTransportOrm(const TDisplayFormats& formats);

    std::unique_ptr<TTransportOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_TRANSPORT = nullptr;
    TOrmField* FDS_TRANSPORT = nullptr;
    TOrmField* FCD_CURRENCY = nullptr;
    TOrmField* FDS_CURRENCY = nullptr;
    TOrmField* FOBSERVATIONS = nullptr;

protected:
    void Initialize() override;
};

// A file attached to a carrier (FILES_TRANSPORT).
class TFileTransportOrm : public TCustomOrm {
public:
    explicit TFileTransportOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFileTransportOrm> Clone() const { return CloneOrm(*this); }
    // Every column of FILES_TRANSPORT.
    static const TRecordColumns& Columns();

    TOrmField* FID_FILE_TRANSPORT = nullptr;
    TOrmField* FCD_TRANSPORT = nullptr;
    TOrmField* FDS_FILE_TRANSPORT = nullptr;
    TOrmField* FDTE_INSERT = nullptr;
    TOrmField* FBLOB_FILE = nullptr;

protected:
    void Initialize() override;
};
