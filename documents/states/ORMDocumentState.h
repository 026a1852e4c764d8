#pragma once

#include "DocumentKind.h"

#include <memory>
#include <vector>

class TQuery;

// A change of state of a document of any kind (its kind's states table) with the
// description of the state it recorded (DS_DOC_STATE, joined).
class TDocumentStateOrm final : public TCustomOrm {
public:
    TDocumentStateOrm(const TDocumentKind& AKind, const TDisplayFormats& AFormats);

protected:
    void Initialize() override;

private:
    const TDocumentKind& FKind;
};

// The rows of an open history query, first to last, each as a new record.
std::vector<std::unique_ptr<TDocumentStateOrm>> ReadDocumentStates(TQuery& AQuery, const TDocumentKind& AKind,
                                                                   const TDisplayFormats& AFormats);
