#pragma once

#include "DB_RecordColumns.h"
#include "ORMHeader.h"

#include <memory>

// The line of a warehouse entry. It names its own columns in Spanish (CD_ARTICULO,
// QTY_CANTIDAD, PRI_UNIDAD, PRC_IVA…) where LIN_WH_ENTRIES has CD_ITEM, QTY_QUANTITY,
// PRICE, PRC_TAX; its identifier is as wide as its header's.
class TLinWHEntryOrm : public TCustomOrm {
public:
    explicit TLinWHEntryOrm(const TDisplayFormats& formats);

    std::unique_ptr<TLinWHEntryOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};

// A warehouse entry: goods received into a warehouse, with its lines.
class TWHEntryOrm : public TLinesHeaderOrm<TLinWHEntryOrm> {
public:
    explicit TWHEntryOrm(const TDisplayFormats& formats);

    // The header with a copy of every line, in order; the two share no line.
    std::unique_ptr<TWHEntryOrm> Clone() const;
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};

// The line of a warehouse output; PRI_UNIT holds the unit price.
class TLinWHOutputOrm : public TCustomOrm {
public:
    explicit TLinWHOutputOrm(const TDisplayFormats& formats);

    std::unique_ptr<TLinWHOutputOrm> Clone() const { return CloneOrm(*this); }
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};

// A warehouse output: goods sent out of a warehouse to a customer, with its lines, the
// names of its warehouse, customer and tax, and its notes in NOTAS.
class TWHOutputOrm : public TLinesHeaderOrm<TLinWHOutputOrm> {
public:
    explicit TWHOutputOrm(const TDisplayFormats& formats);

    // The header with a copy of every line, in order; the two share no line.
    std::unique_ptr<TWHOutputOrm> Clone() const;
    static const TRecordColumns& Columns();

protected:
    void Initialize() override;
};
