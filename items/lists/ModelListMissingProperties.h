#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ORMItemProperty.h"

#include <memory>

// The property values of a parent item whose type a given item lacks, each with the
// attributes of its type: what the item may still inherit from the parent.
class TListMissingPropertiesModel : public TDBCustomModel {
public:
    TListMissingPropertiesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                bool AInitialize);
    ~TListMissingPropertiesModel() override;

    void InitializeReports() override {}

    QString FCD_ITEM;
    QString FCD_PARENT;

    // Reads the rows again, by property type, on the first one.
    void Refresh();
    bool TableIsEmpty() const;
    bool Eof() const { return FEOF; }
    void Next();
    // The current row as a new record the caller owns.
    std::unique_ptr<TItemPropertyOrm> GetCurrent() const;
    void GetCurrent(TItemPropertyOrm& AProperty) const;

private:
    std::unique_ptr<TQuery> Q;
    bool FEOF = true;
    bool FEmpty = true;
};
