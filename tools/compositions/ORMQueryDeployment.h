#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// The criteria of the composition query, bound to no table. An empty criterion sets no
// condition; a NOT_ flag "Y" negates its pattern.
class TQueryDeploymentSearchOrm : public TCustomOrm {
public:
    explicit TQueryDeploymentSearchOrm(const TDisplayFormats& formats);

    std::unique_ptr<TQueryDeploymentSearchOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// One listed configuration row with the description of its parent item.
class TQueryDeploymentOrm : public TCustomOrm {
public:
    explicit TQueryDeploymentOrm(const TDisplayFormats& formats);

    std::unique_ptr<TQueryDeploymentOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};
