#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// What the issuing tool selects invoices by: the state, always, and each other column
// only when it is set. HIS_DOCUMENT is a LIKE pattern as the user typed it.
class TFilterIssuingInvSlsOrm final : public TCustomOrm {
public:
    explicit TFilterIssuingInvSlsOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TFilterIssuingInvSlsOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// One invoice the tool selected: its header columns with the customer's accounting
// account (ACCOUNTING) and the journal entry already written for it (ID_BOOK_ENTRY).
class TIssuingInvSlsOrm final : public TCustomOrm {
public:
    explicit TIssuingInvSlsOrm(const TDisplayFormats& AFormats);

    std::unique_ptr<TIssuingInvSlsOrm> Clone() const { return CloneOrm(*this); }
    // A copy of the values alone (with a row as the source has one), made without
    // declaring the columns again: how a selection builds its rows from one empty record.
    std::unique_ptr<TIssuingInvSlsOrm> CopyOfRecord() const;
    QString Id() const { return Field(QStringLiteral("ID_INV_SLS")).AsString().trimmed(); }
    QString State() const { return Field(QStringLiteral("CD_DOC_STATE")).AsString().trimmed(); }
    // "series/0000015".
    QString DocumentText() const;

protected:
    void Initialize() override;

private:
    struct TCopy {};
    TIssuingInvSlsOrm(const TIssuingInvSlsOrm& ASource, TCopy);
};
