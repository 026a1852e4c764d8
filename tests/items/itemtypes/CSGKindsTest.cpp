#include "ManufacturingTypes.h"

#include <gtest/gtest.h>

namespace {

using K = TCSGObject;

struct ExpectedKind {
    K Kind;
    const char* Code;
    const char* English;
    const char* Spanish;
};

// The kinds as the program has always stored and shown them, in declaration order.
const ExpectedKind Expected[] = {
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
};

TEST(CSGKindsTest, EveryKindHasItsOrdinalCodeAndTextsAndTravelsThroughItsCode) {
    ASSERT_EQ(std::size(Expected), std::size_t(TManufacturingTools::KindCount));
    for (std::size_t ordinal = 0; ordinal < std::size(Expected); ++ordinal) {
        const ExpectedKind& kind = Expected[ordinal];
        SCOPED_TRACE(kind.Code);
        EXPECT_EQ(static_cast<std::size_t>(kind.Kind), ordinal);
        const QString code = TManufacturingTools::GetCodeCSGObject(kind.Kind);
        EXPECT_EQ(code, QLatin1String(kind.Code));
        EXPECT_EQ(TManufacturingTools::GetCSGObject(code), kind.Kind);
        for (TLanguageLocation english : {TLanguageLocation::en_GB, TLanguageLocation::de_DE}) {
            EXPECT_EQ(TManufacturingTools::GetTextCSGObject(english, kind.Kind),
                      QString::fromUtf8(kind.English));
            EXPECT_EQ(TManufacturingTools::GetTextCSGObject(english, code), QString::fromUtf8(kind.English));
        }
        for (TLanguageLocation spanish : {TLanguageLocation::es_ES, TLanguageLocation::es_AR}) {
            EXPECT_EQ(TManufacturingTools::GetTextCSGObject(spanish, kind.Kind),
                      QString::fromUtf8(kind.Spanish));
            EXPECT_EQ(TManufacturingTools::GetTextCSGObject(spanish, code), QString::fromUtf8(kind.Spanish));
        }
    }
}

TEST(CSGKindsTest, AnyOtherTextIsNoKindAndHasNoText) {
    for (const char* other : {"4", " 04", "04 ", "99", "", "07", "59", "72", "o4"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(TManufacturingTools::GetCSGObject(QLatin1String(other)), K::csgNone);
        for (TLanguageLocation language : {TLanguageLocation::en_US, TLanguageLocation::es_ES})
            EXPECT_EQ(TManufacturingTools::GetTextCSGObject(language, QLatin1String(other)),
                      QStringLiteral("-1"));
    }
    EXPECT_EQ(TManufacturingTools::GetTextCSGObject(TLanguageLocation::es_ES, QStringLiteral("00")),
              QStringLiteral("Nada"));
    EXPECT_EQ(TManufacturingTools::GetTextCSGObject(TLanguageLocation::en_GB, QStringLiteral("00")),
              QStringLiteral("None"));
}

} // namespace
