#pragma once

#include <QModelIndex>

#include <functional>

// A Qt model of a flat list whose rows are read as the views need them: the "more"
// callback says whether rows are left, the "fetch" one reads a batch and adds it.
template <class TBase> class TFetchingRows : public TBase {
public:
    using TBase::TBase;

    void SetFetching(std::function<bool()> AMore, std::function<void()> AFetch) {
        FMore = std::move(AMore);
        FFetch = std::move(AFetch);
    }
    bool canFetchMore(const QModelIndex& AParent) const override {
        return !AParent.isValid() && FMore && FMore();
    }
    void fetchMore(const QModelIndex& AParent) override {
        if (!AParent.isValid() && FFetch) FFetch();
    }

private:
    std::function<bool()> FMore;
    std::function<void()> FFetch;
};
