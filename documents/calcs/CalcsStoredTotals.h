#pragma once

#include "CalcsFigures.h"
#include "ORMHeader.h"

#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

// What a header operation computes the totals from and what it writes: the header's
// own inputs and those of each live line, the header's figures and each live line's.
struct TTotalsColumns {
    QStringList HeaderInputs;
    QStringList LineInputs;
    QStringList HeaderFigures;
    QStringList LineFigures;
};

// The columns of a totals rule; nullptr for a rule without totals.
const TTotalsColumns* TotalsColumnsOf(TTotalsRule ARule);

// The totals a document holds, with what they were computed from. The lines keep three
// decimals where the computation kept four, so totals computed again from stored lines
// may differ in the last decimal from those stored: a document whose inputs are again
// the stored ones takes the stored figures back instead.
class TStoredTotals {
public:
    // The header's figures as they are now, and its inputs and its lines' as they would
    // be stored.
    TStoredTotals(const TTotalsColumns& AColumns, const THeaderOrm& AHeader);

    // Whether the header (the same document, or one made from it) has the same inputs as
    // stored: the same live lines in the same order, each value at its column's decimals.
    bool SameInputs(const THeaderOrm& AHeader) const;
    // The figures into the header (in edit or insert state) and into its live lines,
    // which are posted again; the lines' states stay as they are.
    void Restore(THeaderOrm& AHeader) const;
    // Restore when SameInputs, in one pass over the lines; whether it did. A line that holds
    // its figures already is left alone.
    bool RestoreIfSame(THeaderOrm& AHeader) const;

private:
    // A value as it would be stored: a decimal as a whole number at its column's
    // decimals, any other as it is held (Decimals -1). Two are equal exactly when their
    // stored forms (TOrmField::SQLValue) are.
    struct TStoredValue {
        TFieldValue Value;
        int Decimals = -1;
        bool operator==(const TStoredValue&) const = default;
    };
    static TStoredValue Stored(const TOrmField& AField);
    // Gives the header's inputs, then each live line's, to AInput while it answers true,
    // and each live line to ALine (with its place among the live lines) once its inputs
    // have been given; the count of live lines, or none once AInput has answered false.
    // The fields of AAlsoAhead are asked for ahead with the inputs.
    template <class F, class G>
    std::optional<qint64> EachInput(const THeaderOrm& AHeader, F&& AInput, G&& ALine,
                                    const std::vector<TFieldHandle>* AAlsoAhead) const;
    template <class G>
    bool SameInputsAs(const THeaderOrm& AHeader, G&& ALine,
                      const std::vector<TFieldHandle>* AAlsoAhead) const;
    // Whether the live line at APlace holds the figures stored for it.
    bool HoldsFigures(const TCustomOrm& ALine, qint64 APlace, std::vector<TFieldHandle>& AHandles) const;
    // The figures stored for the live line at APlace into it, posted again.
    void WriteFigures(TCustomOrm& ALine, qint64 APlace, std::vector<TFieldHandle>& AHandles) const;
    void RestoreHeader(THeaderOrm& AHeader) const;

    const TTotalsColumns& FColumns;
    std::vector<TStoredValue> FInputs;
    qint64 FLiveLines = 0;
    std::vector<TFieldValue> FHeaderFigures;
    std::vector<TFieldValue> FLineFigures; // of each live line in order, LineFigures.size() each
};
