#pragma once

#include "ModelMasterTable.h"
#include "ORMCatalogue.h"

// The catalogues items name: searched over code and description, ordered by code; a
// catalogue that FILES_CATALOGUE holds keeps its code, and the items' own key to it
// refuses the delete of one they use.
class TCataloguesModel : public TMasterTableModel {
public:
    TCataloguesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // The current row as a new record, owned by the caller.
    std::unique_ptr<TCatalogueOrm> GetCurrent() const;
    void GetCurrent(TCatalogueOrm& ARecord) const { CopyRow(MainQuery(), ARecord); }
};
