#include "OrderPieceMeasures.h"

#include "ControllerWorkflows.h"
#include "Corvelan.DBController.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.IntlCommon.h"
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

QString Quoted(bool ASpanish, const QString& AText) {
    return ASpanish ? QStringLiteral("«%1»").arg(AText) : u'"' + AText + u'"';
}

// The way out for the pieces of an order the logged user may not modify in its state: a
// next state where he may, else a copy of the order; empty while he may modify it.
QString LockedWayOut(TLanguageLocation ALanguage, TWorkflowsController& AWorkflow,
                     const TUnmeasurablePiece& APiece, PieceMeasures::TWhere AWhere) {
    if (APiece.State.isEmpty() || AWorkflow.IsAllowed(TWFAction::waEdit, APiece.State)) return {};
    const bool es = IsSpanishLanguage(ALanguage);
    QString editable;
    AWorkflow.FeedNextStates(APiece.State);
    for (const QString& next : AWorkflow.NextStates())
        if (AWorkflow.IsAllowed(TWFAction::waEdit, next)) {
            editable = AWorkflow.GetDS_DOC_STATE(next);
            break;
        }
    QString text = es ? QStringLiteral("en el estado %1 el pedido %2 no se puede modificar; ")
                      : QStringLiteral("in the state %1 the order %2 cannot be modified; ");
    text = text.arg(Quoted(es, AWorkflow.GetDS_DOC_STATE(APiece.State)), APiece.Order);
    if (AWhere == PieceMeasures::TWhere::wElsewhere)
        text += (es ? QStringLiteral("en %1, ") : QStringLiteral("on %1, "))
                    .arg(Quoted(es, TIntlCommon(ALanguage).CaptionOrdersMnf));
    if (!editable.isEmpty())
        return text + (es ? QStringLiteral("llévelo a %1 con «Siguiente estado», corrija esas líneas y "
                                           "despliéguelas de nuevo.")
                          : QStringLiteral("take it to %1 with \"Next state\", mend those lines and expand "
                                           "them again."))
                          .arg(Quoted(es, editable));
    if (AWorkflow.IsAllowed(TWFAction::waClone, APiece.State))
        return text +
               (es ? QStringLiteral("duplíquelo con «⧉», corrija esas líneas en la copia y despliéguelas "
                                    "de nuevo.")
                   : QStringLiteral("clone it with \"⧉\", mend those lines in the copy and expand them "
                                    "again."));
    return text +
           (es ? QStringLiteral("ni los estados siguientes ni su derecho a duplicarlo lo permiten: pida "
                                "que se lo permitan en la configuración de workflows.")
               : QStringLiteral("neither the next states nor the right to clone it allow it: ask for "
                                "it to be allowed in the workflows configuration."));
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
        QStringLiteral("SELECT O.CD_SERIES, O.NM_ORD_MNF, O.CD_DOC_STATE, C.LN_ORD_MNF, C.DS_PIECE, "
                       "C.DS_COMPONENT,"),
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
        piece.Order = query->AsString(QStringLiteral("CD_SERIES")).trimmed() + u'-' +
                      query->AsString(QStringLiteral("NM_ORD_MNF"));
        piece.State = query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed();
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

QString Warning(TLanguageLocation ALanguage, const std::vector<TUnmeasurablePiece>& APieces, TAdvice AAdvice,
                TWorkflowsController* AWorkflow, TWhere AWhere) {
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
        return text + (es ? QStringLiteral(" Revise las medidas y las propiedades de la línea.")
                          : QStringLiteral(" Check the line's measures and property values."));
    text += AAdvice == TAdvice::aStateChange ? (es ? QStringLiteral(" El estado no ha cambiado: ")
                                                   : QStringLiteral(" The state did not change: "))
                                             : (es ? QStringLiteral(" No se ha impreso nada: ")
                                                   : QStringLiteral(" Nothing was printed: "));
    if (AWorkflow)
        for (const TUnmeasurablePiece& piece : APieces)
            if (const QString way = LockedWayOut(ALanguage, *AWorkflow, piece, AWhere); !way.isEmpty())
                return text + way;
    return text + (es ? QStringLiteral("corrija esas líneas y despliéguelas de nuevo.")
                      : QStringLiteral("mend those lines and expand them again."));
}

QString LineWarning(TLanguageLocation ALanguage, const TCmpOrdMnfList& AComponents) {
    return Warning(ALanguage, InTree(AComponents), TAdvice::aLine);
}

} // namespace PieceMeasures
