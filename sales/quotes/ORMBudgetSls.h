#pragma once

#include "DocumentKind.h"
#include "ORMHeader.h"

#include <memory>

// A line of a sales quote (LIN_BDG_SLS).
class TLinBdgSlsOrm final : public TCustomOrm {
public:
    explicit TLinBdgSlsOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TLinBdgSlsOrm> Clone() const;

protected:
    void Initialize() override;
};

// A change of state of a sales quote (BDG_SLS_STATES).
class TBdgSlsStateOrm final : public TCustomOrm {
public:
    explicit TBdgSlsStateOrm(const TDisplayFormats& AFormats);
    std::unique_ptr<TBdgSlsStateOrm> Clone() const;

protected:
    void Initialize() override;
};

// The header of a sales quote (BUDGETS_SLS), owning its lines.
class TBudgetSlsOrm final : public TLinesHeaderOrm<TLinBdgSlsOrm> {
public:
    explicit TBudgetSlsOrm(const TDisplayFormats& AFormats);
    // A copy of the header and of every line, with their line states.
    std::unique_ptr<TBudgetSlsOrm> Clone() const;

protected:
    void Initialize() override;
};

// The sales quote as a document kind.
const TDocumentKind& BdgSlsKind();
