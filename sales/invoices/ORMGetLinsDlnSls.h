#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// What the delivery-note lines still to invoice are chosen by: the invoice's customer,
// always, and the conditions whose USE_ flag holds exactly "Y" (the series is shown
// only and sets no condition).
class TFilterDlnSlsOrm final : public TCustomOrm {
public:
    explicit TFilterDlnSlsOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TFilterDlnSlsOrm> Clone() const { return CloneOrm(*this); }
    // Whether the flag column holds exactly "Y".
    bool Uses(const QString& AFlag) const;

protected:
    void Initialize() override;
};

// A delivery-note line still to invoice: the note's header columns beside the line's,
// QTY_ORIGIN the delivered quantity, QTY_TARGET the quantity invoiced so far (null when
// none), and SELECTED the user's mark ("Y"/"N").
class TGetLinDlnSlsOrm final : public TCustomOrm {
public:
    explicit TGetLinDlnSlsOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TGetLinDlnSlsOrm> Clone() const { return CloneOrm(*this); }
    // A copy of the values alone (with a row as the source has one), made without
    // declaring the columns again: how the pending lines are built from one empty record.
    std::unique_ptr<TGetLinDlnSlsOrm> CopyOfRecord() const;
    bool Selected() const;
    // The quantity still to invoice: the delivered one less the invoiced one.
    TFixed Rest() const;

protected:
    void Initialize() override;

private:
    struct TCopy {};
    TGetLinDlnSlsOrm(const TGetLinDlnSlsOrm& ASource, TCopy);
};
