#pragma once

#include "ORMKindRecords.h"

// The receivable as a document kind: EVENTS_COLLECTION, numbered in the "EVT_COL"
// series, with a state history and attached files, and no lines.
const TDocumentKind& EvtColKind();

// A receivable (EVENTS_COLLECTION): one amount of one customer due on a date.
using TEventCollectionOrm = TKindRecordOrm<&EvtColKind>;
// A change of state of a receivable (EVT_COL_STATES), with the receivable's series,
// number and the state's description.
using TEvtColStateOrm = TKindStateOrm<&EvtColKind>;

// A file attached to a receivable (FILES_EVT_COL).
class TFileEvtColOrm final : public TCustomOrm {
public:
    explicit TFileEvtColOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TFileEvtColOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};
