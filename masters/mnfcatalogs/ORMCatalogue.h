#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// A row of CATALOGUES: a catalogue items may name, by its code and description.
class TCatalogueOrm : public TCustomOrm {
public:
    explicit TCatalogueOrm(const TDisplayFormats& formats);

    std::unique_ptr<TCatalogueOrm> Clone() const { return CloneOrm(*this); }
    // The columns of CATALOGUES but its second synonym.
    static const TRecordColumns& Columns();

    TOrmField* FCD_CATALOGUE = nullptr;
    TOrmField* FDS_CATALOGUE = nullptr;

protected:
    void Initialize() override;
};
