#pragma once

#include "ORMHeader.h"

#include <memory>

// One manufacturing order of a batch, read from ORDERS_MNF (a batch has no line table).
class TLinBatchOrm : public TCustomOrm {
public:
    explicit TLinBatchOrm(const TDisplayFormats& formats);
    std::unique_ptr<TLinBatchOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// A batch as shown, with the figures of its orders; its lines are its orders.
class TBatchOrm : public TLinesHeaderOrm<TLinBatchOrm> {
public:
    explicit TBatchOrm(const TDisplayFormats& formats);
    std::unique_ptr<TBatchOrm> Clone() const;

protected:
    void Initialize() override;
};

// A row of the batch's state history.
class TBatchStateOrm : public TCustomOrm {
public:
    explicit TBatchStateOrm(const TDisplayFormats& formats);
    std::unique_ptr<TBatchStateOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// A file attached to a batch.
class TFileBatchOrm : public TCustomOrm {
public:
    explicit TFileBatchOrm(const TDisplayFormats& formats);
    std::unique_ptr<TFileBatchOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};
