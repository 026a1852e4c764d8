#pragma once

#include "Corvelan.MemTable.h"
#include "Corvelan.ORMField.h"

#include <QVariant>

#include <array>
#include <string>
#include <vector>

class TQuery;

// How a result column is kept in a cell of a TMemTable row.
enum class TCellKind : quint8 {
    Text,
    Decimal, // its value times 10^Scale
    Integer,
    // Date-times and dates as milliseconds from the start of Julian day 0 (a date at its
    // midnight), read off the wall clock the engine gave; times as milliseconds into the day.
    DateTime,
    Date,
    Time
};

// The cell a result column fills.
struct TCellSource {
    int Cell = 0;
    int Column = 0;
    TCellKind Kind = TCellKind::Text;
    int Scale = 0; // a decimal's places kept
};

// Reads the current row of an open query into cells. On Firebird the values are taken
// straight from the statement's message buffer (no value object per cell, an engine date
// turned into its number by arithmetic); on another engine, and for a row the statement
// kept in memory, through the query's values, with the same results. A text equal to one
// of the last few of its column is shared rather than made again.
class TMemRowReader {
public:
    static constexpr qint64 MsecsPerDay = 86400000;

    TMemRowReader(const TQuery& AQuery, std::vector<TCellSource> ASources);

    // The sources' cells of ARow; the others are left as they are.
    void Read(TMemRow& ARow);

    // A value as the query gives it, into a cell of that kind; null stays null.
    static TMemValue CellOf(TCellKind AKind, int AScale, const QVariant& AValue);
    // The kind of cell that keeps a field of that kind, and the field's value a cell holds.
    static TCellKind KindOf(TFieldKind AKind);
    static TFieldValue FieldValueOf(TFieldKind AKind, const TMemValue& ACell);

private:
    struct TKeptText {
        bool Used = false;
        std::string Bytes;
        QString Text;
    };
    using TKeptTexts = std::array<TKeptText, 4>;

    QString TextOf(size_t ASource, const char* AData, int ALength);
    void ReadFromBuffer(TMemRow& ARow);

    const TQuery& FQuery;
    std::vector<TCellSource> FSources;
    std::vector<TKeptTexts> FTexts; // one per source
    std::vector<unsigned> FNextText;
};
