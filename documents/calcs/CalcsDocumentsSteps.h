#pragma once

// The algorithms behind TCalcsDocuments, one per record shape.
#include "ORMHeader.h"

#include <QLatin1StringView>
#include <QString>

namespace CalcsDocuments {

// How far ahead a pass over the lines asks for their memory: a line's record first, its
// fields once the record has come. Over thousands of lines the pass would otherwise wait
// for the memory of each line in turn.
constexpr qsizetype RecordsAhead = 16;
constexpr qsizetype FieldsAhead = 8;

// How the members of the priced line operation differ.
struct TPricedLineKind {
    bool PriceFromHeader;
    QString DiscountPercent; // PRC_DISC, or PRC_VARIATION on manufacturing lines
    QString DiscountAmount;
};

// How the members of the priced header operation differ.
struct TPricedHeaderKind {
    bool CentRoundedGross;  // sales orders round the running gross to cents
    bool PostLineOnFailure; // sales quotes post a line whose real values failed
};

// priceType and pointValue are null for the members that take the price as entered.
void CalcPricedLine(TCustomOrm& line, const TPricedLineKind& kind, const TOrmField* priceType,
                    const TOrmField* pointValue);
void CalcPricedHeader(THeaderOrm& header, const TPricedHeaderKind& kind);

void CalcSettlementLine(TCustomOrm& line);
void CalcSettlementHeader(THeaderOrm& header);

// Column names of a warehouse line: the entry line names them in Spanish.
struct TWarehouseLineNames {
    QString Quantity;
    QString Price;
    QString TaxRate;
    QString Tax;
};
void CalcWarehouseLine(TCustomOrm& line, const TWarehouseLineNames& names);
void CalcWarehouseOutputHeader(THeaderOrm& header);

// Helpers shared by the algorithms.
inline bool FlagIs(const TOrmField& field, QLatin1StringView flag) {
    return !field.IsNull() && field.AsString() == flag;
}

inline void ClearWhenZero(TOrmField& field) {
    if (!field.IsNull() && field.AsFixed().IsZero()) field.Clear();
}

inline TOrmField& FieldOf(const TCustomOrm& record, const QString& name) {
    return record.Field(name);
}

// The lines not deleted, in list order.
template <class TAction> void ForEachLiveLine(const THeaderOrm& header, TAction action) {
    for (qsizetype i = 0; i < header.LineCount(); ++i)
        if (header.LineAt(i).LineState != rsDeleted) action(header.LineAt(i));
}

} // namespace CalcsDocuments
