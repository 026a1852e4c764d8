#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// One delivery note as the issuing tool lists it.
class TIssuingDlnSlsOrm final : public TCustomOrm {
public:
    explicit TIssuingDlnSlsOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TIssuingDlnSlsOrm> Clone() const { return CloneOrm(*this); }
    // A copy of the values alone (with a row as the source has one), made without
    // declaring the columns again: how a selection builds its rows from one empty record.
    std::unique_ptr<TIssuingDlnSlsOrm> CopyOfRecord() const;

protected:
    void Initialize() override;

private:
    struct TCopy {};
    TIssuingDlnSlsOrm(const TIssuingDlnSlsOrm& ASource, TCopy);
};

// What the issuing tool selects notes by: the state always, the other columns when set.
class TFilterIssuingDlnSlsOrm final : public TCustomOrm {
public:
    explicit TFilterIssuingDlnSlsOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TFilterIssuingDlnSlsOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};
