#include "OrderPieceMeasures.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.Query.h"

namespace {

// Pieces named one by one in a warning; the rest are counted.
constexpr int NamedPieces = 5;

std::optional<TFixed> Measure(const QVariant& AValue) {
    if (AValue.isNull() || !AValue.isValid()) return std::nullopt;
    const QString text = AValue.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return TFixed::Parse(text);
}

// Two decimals with the user's separators: a measure shows, zero too, whatever the
// enterprise's formats leave out.
QString Shown(const QVariant& AValue) {
    const std::optional<TFixed> value = Measure(AValue);
    return value ? FormatFixed(QStringLiteral("#,##0.00"), *value) : QStringLiteral("–");
}

QVariant ValueOf(const TCustomOrm& ARecord, const char* AColumn) {
    const TOrmField& field = ARecord.Field(QLatin1String(AColumn));
    return field.IsNull() ? QVariant() : QVariant(field.AsFixed().ToString());
}

bool UnmeasurableComponent(const TCustomOrm& AComponent) {
    return PieceMeasures::Unmeasurable(ValueOf(AComponent, "DIM_X"), ValueOf(AComponent, "DIM_Y"),
                                       ValueOf(AComponent, "DIM_Z"));
}

void Collect(const TCmpOrdMnfList& AComponents, std::vector<TUnmeasurablePiece>& APieces) {
    for (const auto& component : AComponents) {
        if (UnmeasurableComponent(*component))
            APieces.push_back(PieceMeasures::Describe(
                component->Field(QStringLiteral("DS_PIECE")).AsString(),
                component->Field(QStringLiteral("DS_COMPONENT")).AsString(),
                component->Field(QStringLiteral("CD_COMPONENT")).AsString(), ValueOf(*component, "DIM_X"),
                ValueOf(*component, "DIM_Y"), ValueOf(*component, "DIM_Z")));
        Collect(component->Composition(), APieces);
    }
}

QString Named(const TUnmeasurablePiece& APiece, bool ASpanish) {
    const QString name = ASpanish ? QStringLiteral("«%1»").arg(APiece.Piece) : u'"' + APiece.Piece + u'"';
    return name + QStringLiteral(" (") + APiece.Component + QStringLiteral(") ") + APiece.Measures;
}

QString Where(const TUnmeasurablePiece& APiece) {
    return APiece.Where.isEmpty() ? QString() : APiece.Where + QStringLiteral(": ");
}

} // namespace

namespace PieceMeasures {

bool Unmeasurable(const QVariant& AX, const QVariant& AY, const QVariant& AZ) {
    for (const QVariant* value : {&AX, &AY, &AZ})
        if (const std::optional<TFixed> measure = Measure(*value); measure && *measure <= TFixed())
            return true;
    return false;
}

TUnmeasurablePiece Describe(const QString& APiece, const QString& ADescription, const QString& AComponent,
                            const QVariant& AX, const QVariant& AY, const QVariant& AZ) {
    TUnmeasurablePiece piece;
    piece.Component = AComponent.trimmed();
    piece.Piece = !APiece.trimmed().isEmpty()         ? APiece.trimmed()
                  : !ADescription.trimmed().isEmpty() ? ADescription.trimmed()
                                                      : piece.Component;
    piece.Measures = Shown(AX) + QStringLiteral(" × ") + Shown(AY) + QStringLiteral(" × ") + Shown(AZ);
    return piece;
}

std::vector<TUnmeasurablePiece> InTree(const TCmpOrdMnfList& AComponents) {
    std::vector<TUnmeasurablePiece> pieces;
    Collect(AComponents, pieces);
    return pieces;
}

std::vector<TUnmeasurablePiece> Stored(TDBController& ADB, TLanguageLocation ALanguage,
                                       const QStringList& AConditions, const QVariantMap& AParams) {
    QStringList sql{
        QStringLiteral("SELECT O.CD_SERIES, O.NM_ORD_MNF, C.LN_ORD_MNF, C.DS_PIECE, C.DS_COMPONENT,"),
        QStringLiteral("  C.CD_COMPONENT, C.DIM_X, C.DIM_Y, C.DIM_Z"),
        QStringLiteral("FROM CMP_ORD_MNF C JOIN ORDERS_MNF O ON O.ID_ORD_MNF = C.ID_ORD_MNF")};
    sql << AConditions << QStringLiteral("AND (C.DIM_X <= 0 OR C.DIM_Y <= 0 OR C.DIM_Z <= 0)")
        << QStringLiteral("ORDER BY O.CD_SERIES, O.NM_ORD_MNF, C.LN_ORD_MNF, C.LN_COMPOSITION");
    auto query = ADB.GetQuery(sql);
    query->SetParams(AParams);
    const QString where = IsSpanishLanguage(ALanguage) ? QStringLiteral("Pedido %1-%2, línea %3")
                                                       : QStringLiteral("Order %1-%2, line %3");
    std::vector<TUnmeasurablePiece> pieces;
    for (query->Open(); !query->Eof(); query->Next()) {
        TUnmeasurablePiece piece = Describe(
            query->AsString(QStringLiteral("DS_PIECE")), query->AsString(QStringLiteral("DS_COMPONENT")),
            query->AsString(QStringLiteral("CD_COMPONENT")), query->Value(QStringLiteral("DIM_X")),
            query->Value(QStringLiteral("DIM_Y")), query->Value(QStringLiteral("DIM_Z")));
        piece.Where = where.arg(query->AsString(QStringLiteral("CD_SERIES")).trimmed(),
                                query->AsString(QStringLiteral("NM_ORD_MNF")),
                                query->AsString(QStringLiteral("LN_ORD_MNF")));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void MarkTree(TLanguageLocation ALanguage, TCmpOrdMnfList& AComponents) {
    const QString text = IsSpanishLanguage(ALanguage) ? QStringLiteral("Medida de cero o menos")
                                                      : QStringLiteral("Measure of zero or less");
    for (const auto& component : AComponents) {
        if (UnmeasurableComponent(*component) && component->TagString.trimmed().isEmpty())
            component->TagString = text;
        MarkTree(ALanguage, component->Composition());
    }
}

QString Warning(TLanguageLocation ALanguage, const std::vector<TUnmeasurablePiece>& APieces,
                TAdvice AAdvice) {
    if (APieces.empty()) return {};
    const bool es = IsSpanishLanguage(ALanguage);
    QString text;
    if (APieces.size() == 1) {
        const TUnmeasurablePiece& piece = APieces.front();
        text =
            es ? QStringLiteral("%1 pieza %2 tiene una medida de cero o menos, que no se puede fabricar.")
                     .arg(piece.Where.isEmpty() ? QStringLiteral("La") : Where(piece) + QStringLiteral("la"))
               : QStringLiteral("%1 piece %2 has a measure of zero or less, which cannot be made.")
                     .arg(piece.Where.isEmpty() ? QStringLiteral("The")
                                                : Where(piece) + QStringLiteral("the"));
        text = text.arg(Named(piece, es));
    } else {
        QStringList named;
        for (size_t i = 0; i < APieces.size() && i < size_t(NamedPieces); ++i)
            named << Where(APieces[i]) + Named(APieces[i], es);
        QString list = named.join(QStringLiteral("; "));
        if (APieces.size() > size_t(NamedPieces))
            list += (es ? QStringLiteral(" y %1 más") : QStringLiteral(" and %1 more"))
                        .arg(qsizetype(APieces.size()) - NamedPieces);
        text =
            (es ? QStringLiteral("%1 piezas tienen una medida de cero o menos, que no se puede fabricar: %2.")
                : QStringLiteral("%1 pieces have a measure of zero or less, which cannot be made: %2."))
                .arg(qsizetype(APieces.size()))
                .arg(list);
    }
    if (AAdvice == TAdvice::aLine)
        text += es ? QStringLiteral(" Revise las medidas y las propiedades de la línea.")
                   : QStringLiteral(" Check the line's measures and property values.");
    else
        text += es ? QStringLiteral(" No se ha impreso nada: corrija esas líneas y despliéguelas de nuevo.")
                   : QStringLiteral(" Nothing was printed: mend those lines and expand them again.");
    return text;
}

QString LineWarning(TLanguageLocation ALanguage, const TCmpOrdMnfList& AComponents) {
    return Warning(ALanguage, InTree(AComponents), TAdvice::aLine);
}

} // namespace PieceMeasures
