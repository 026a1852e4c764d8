#pragma once

#include "ORMKindRecords.h"
#include "RemSlsKind.h"

// One receivable of a remittance: a copy of its EVENTS_COLLECTION row; its line state
// says whether saving adds it to the remittance or takes it out.
using TLinRemSlsOrm = TKindLineOrm<&RemSlsKind>;
// A change of state of a remittance (REM_SLS_STATES), with the state's description.
using TRemSlsStateOrm = TKindStateOrm<&RemSlsKind>;
// The header of a remittance (REMITTANCES_SLS), owning its lines.
using TRemittanceSlsOrm = TKindHeaderOrm<&RemSlsKind, TLinRemSlsOrm>;

// A file attached to a remittance (FILES_REM_SLS); the database numbers it.
class TFileRemSlsOrm final : public TCustomOrm {
public:
    explicit TFileRemSlsOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TFileRemSlsOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};
