#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>
#include <vector>

// One node of a deployed tree: the computed, drawable view of a configuration member
// (or of a manufacturing-order component) with its item's drawing scripts and its own
// children. TagFloat 1 marks the selected node.
class TComponentOrm : public TCustomOrm {
public:
    using TComposition = std::vector<std::unique_ptr<TComponentOrm>>;

    explicit TComponentOrm(const TDisplayFormats& formats);
    ~TComponentOrm() override;

    // Deep copy: values, the selection mark and every child in order.
    std::unique_ptr<TComponentOrm> Clone() const;

    TComposition& Composition() { return FComposition; }
    const TComposition& Composition() const { return FComposition; }

protected:
    void Initialize() override;

private:
    struct TCopy {};
    TComponentOrm(const TComponentOrm& source, TCopy);

    TComposition FComposition;
};
