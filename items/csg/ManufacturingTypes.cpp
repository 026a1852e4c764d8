#include "ManufacturingTypes.h"

namespace {

using K = TCSGObject;

constexpr std::array<TCSGKind, TManufacturingTools::KindCount> KindTable{{
    {K::csgNone, "00", "None", "Nada"},
    {K::csgBoardBehavior, "40", "Board Behavior", "Comportamiento de Tablero"},
    {K::csgSection, "70", "Section", "Sección"},
    {K::csgDivision, "71", "Division", "División"},
    {K::csgRawboard, "01", "Raw Board", "Tablero Crudo"},
    {K::csgBoardOneSide, "02", "Board One Side", "Tablero una cara"},
    {K::csgBoardTwoSides, "03", "Board Two Sides", "Tablero dos caras"},
    {K::csgEdge, "05", "Edge", "Cantos"},
    {K::csgProfile, "06", "Profile", "Perfiles"},
    {K::csgSpecificDrawing, "04", "Specific Drawing", "Dibujo Específico"},
    {K::csgCountersunk, "50", "Countersunk", "Avellanado"},
    {K::csgOpenwork, "51", "Openwork", "Calado"},
    {K::csgPerforation, "52", "Perforation", "Taladro"},
    {K::csgMark, "53", "Mark", "Marcado"},
    {K::csgReduction, "54", "Reduction", "Rebajado"},
    {K::csgChannel, "55", "Channel", "Canal"},
    {K::csgCleavage, "56", "Cleavage", "Hendidura"},
    {K::csgCaged, "57", "Caged", "Cajeado"},
    {K::csgOtherOp, "58", "Other Op.", "Otra Op."},
    {K::csgMitreJointA, "61", "Mitre Joint A", "Tipo A"},
    {K::csgMitreJointB, "62", "Mitre Joint B", "Tipo B"},
    {K::csgMitreJointC, "63", "Mitre Joint C", "Tipo C"},
    {K::csgMitreJointD, "64", "Mitre Joint D", "Tipo D"},
    {K::csgMitreJointE, "65", "Mitre Joint E", "Tipo E"},
    {K::csgMitreJointF, "66", "Mitre Joint F", "Tipo F"},
    {K::csgMitreJointG, "67", "Mitre Joint G", "Tipo G"},
    {K::csgMitreJointH, "68", "Mitre Joint H", "Tipo H"},
}};

constexpr bool InDeclarationOrder() {
    for (std::size_t i = 0; i < KindTable.size(); ++i)
        if (static_cast<std::size_t>(KindTable[i].Kind) != i) return false;
    return true;
}
static_assert(InDeclarationOrder(), "a kind's row stands at its ordinal");

const TCSGKind* KindOfCode(const QString& ACode) {
    for (const TCSGKind& kind : KindTable)
        if (ACode == QLatin1String(kind.Code)) return &kind;
    return nullptr;
}

QString TextOf(TLanguageLocation ALanguage, const TCSGKind& AKind) {
    return QString::fromUtf8(IsSpanishLanguage(ALanguage) ? AKind.Spanish : AKind.English);
}

} // namespace

const std::array<TCSGKind, TManufacturingTools::KindCount>& TManufacturingTools::Kinds() {
    return KindTable;
}

TCSGObject TManufacturingTools::GetCSGObject(const QString& AValue) {
    const TCSGKind* kind = KindOfCode(AValue);
    return kind ? kind->Kind : TCSGObject::csgNone;
}

QString TManufacturingTools::GetCodeCSGObject(TCSGObject AValue) {
    return QLatin1String(KindTable[static_cast<std::size_t>(AValue)].Code);
}

QString TManufacturingTools::GetTextCSGObject(TLanguageLocation ALanguage, const QString& AValue) {
    const TCSGKind* kind = KindOfCode(AValue);
    return kind ? TextOf(ALanguage, *kind) : QStringLiteral("-1");
}

QString TManufacturingTools::GetTextCSGObject(TLanguageLocation ALanguage, TCSGObject AValue) {
    return TextOf(ALanguage, KindTable[static_cast<std::size_t>(AValue)]);
}

bool TManufacturingTools::IsOperation(TCSGObject AValue) {
    return AValue >= TCSGObject::csgCountersunk && AValue <= TCSGObject::csgMitreJointH;
}
