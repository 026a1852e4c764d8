#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// The columns of a listed order, in the row record's order; the result table of the
// orders picker has the same ones.
const QList<TOrmColumn>& OrderForBatchColumns();

// One order the picker lists, with the user's mark (CHECK_MARK "N" or "Y").
class TOrderForBatchOrm : public TCustomOrm {
public:
    explicit TOrderForBatchOrm(const TDisplayFormats& formats);
    std::unique_ptr<TOrderForBatchOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// The criteria of one search: series (empty: any), the three flags ("Y", "N" or "I",
// indifferent) and the trimmed search text.
class TOrderForBatchSearchOrm : public TCustomOrm {
public:
    explicit TOrderForBatchSearchOrm(const TDisplayFormats& formats);
    std::unique_ptr<TOrderForBatchSearchOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};
