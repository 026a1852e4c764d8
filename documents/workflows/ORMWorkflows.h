#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

namespace DocStates {

// How the workflow services read a state column that is not set. Callers compare
// with it; it is never stored.
inline const QString Unset = QStringLiteral("NULL");
// "NULL" or blank: no state to store.
inline bool IsUnset(const QString& AState) {
    const QString state = AState.trimmed();
    return state.isEmpty() || state == Unset;
}

} // namespace DocStates

// The workflow configuration of the document types: the type row with its initial,
// ready-for and converted states, the catalogue of states, the steps of a type,
// the next states of a step and each user's rights per state.

// A row of DOC_TYPES. Slot n (1 to 5) pairs the state a document must be in before
// the conversion or process of that slot and the state it is given afterwards.
class TDocTypeOrm final : public TCustomOrm {
public:
    static constexpr int Slots = 5;

    explicit TDocTypeOrm(const TDisplayFormats& formats);
    std::unique_ptr<TDocTypeOrm> Clone() const { return CloneOrm(*this); }

    // "CD_STATE_READY_FOR_01" … "_05" and "CD_STATE_CONVERTED_01" … "_05".
    static QString ReadyForColumn(int ASlot);
    static QString ConvertedColumn(int ASlot);
    // INITIAL_STATE and the ten slot columns.
    static const QStringList& StateColumns();

    TOrmField* FCD_DOC_TYPE = nullptr;
    TOrmField* FDS_DOC_TYPE = nullptr;
    TOrmField* FINITIAL_STATE = nullptr;
    TOrmField& ReadyFor(int ASlot) const { return Field(ReadyForColumn(ASlot)); }
    TOrmField& Converted(int ASlot) const { return Field(ConvertedColumn(ASlot)); }

protected:
    void Initialize() override;
};

// A state of the shared catalogue DOC_STATES.
class TDocStateOrm final : public TCustomOrm {
public:
    explicit TDocStateOrm(const TDisplayFormats& formats);
    std::unique_ptr<TDocStateOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_DOC_STATE = nullptr;
    TOrmField* FDS_DOC_STATE = nullptr;

protected:
    void Initialize() override;
};

// A step of a type's workflow (WORKFLOWS). The descriptions are joined in for
// display and never written.
class TWorkflowOrm final : public TCustomOrm {
public:
    // NM_STEP of a step created in the editor and not stored yet.
    static constexpr int NotStored = -1;

    explicit TWorkflowOrm(const TDisplayFormats& formats);
    std::unique_ptr<TWorkflowOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_DOC_TYPE = nullptr;
    TOrmField* FDS_DOC_TYPE = nullptr; // joined
    TOrmField* FCD_DOC_STATE = nullptr;
    TOrmField* FDS_DOC_STATE = nullptr; // joined
    TOrmField* FNM_STEP = nullptr;      // position among the type's steps, from 1

protected:
    void Initialize() override;
};

// A state a document in CD_DOC_STATE may be moved to (WF_NEXT_STATES).
class TWFNextStateOrm final : public TCustomOrm {
public:
    // NM_STATE of a next state created in the editor and not stored yet.
    static constexpr int NotStored = -1;

    explicit TWFNextStateOrm(const TDisplayFormats& formats);
    std::unique_ptr<TWFNextStateOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_DOC_TYPE = nullptr;
    TOrmField* FDS_DOC_TYPE = nullptr; // joined
    TOrmField* FCD_DOC_STATE = nullptr;
    TOrmField* FDS_DOC_STATE = nullptr; // joined
    TOrmField* FNM_STATE = nullptr;     // position in the state's list, from 1
    TOrmField* FNEXT_STATE = nullptr;
    TOrmField* FDS_NEXT_STATE = nullptr; // joined

protected:
    void Initialize() override;
};

// Whether a user may edit, clone or delete a document of a type in a state
// (WF_CONSTRAINTS); each right "Y" or "N".
class TWFConstraintOrm final : public TCustomOrm {
public:
    explicit TWFConstraintOrm(const TDisplayFormats& formats);
    std::unique_ptr<TWFConstraintOrm> Clone() const { return CloneOrm(*this); }

    TOrmField* FCD_DOC_TYPE = nullptr;
    TOrmField* FCD_DOC_STATE = nullptr;
    TOrmField* FCD_USER = nullptr;
    TOrmField* FALLOW_EDIT = nullptr;
    TOrmField* FALLOW_CLONE = nullptr;
    TOrmField* FALLOW_DELETE = nullptr;

protected:
    void Initialize() override;
};
