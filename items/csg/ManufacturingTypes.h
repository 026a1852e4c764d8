#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

#include <array>

// What an item type's items are, for drawing and manufacturing. The order is the
// declaration order the program has always used, not the order of the stored codes.
enum class TCSGObject {
    csgNone,
    csgBoardBehavior,
    csgSection,
    csgDivision,
    csgRawboard,
    csgBoardOneSide,
    csgBoardTwoSides,
    csgEdge,
    csgProfile,
    csgSpecificDrawing,
    csgCountersunk,
    csgOpenwork,
    csgPerforation,
    csgMark,
    csgReduction,
    csgChannel,
    csgCleavage,
    csgCaged,
    csgOtherOp,
    csgMitreJointA,
    csgMitreJointB,
    csgMitreJointC,
    csgMitreJointD,
    csgMitreJointE,
    csgMitreJointF,
    csgMitreJointG,
    csgMitreJointH
};

// One kind: its stored two-digit code and its display texts.
struct TCSGKind {
    TCSGObject Kind;
    const char* Code;
    const char* English; // UTF-8
    const char* Spanish; // UTF-8
};

// Translations between a kind, its stored code and its text.
class TManufacturingTools {
public:
    static constexpr int KindCount = 27;

    // Every kind, in declaration order.
    static const std::array<TCSGKind, KindCount>& Kinds();

    // The kind of that exact code; csgNone for any other text.
    static TCSGObject GetCSGObject(const QString& AValue);
    static QString GetCodeCSGObject(TCSGObject AValue);
    // The text of the kind of that exact code in the language; "-1" for any other code.
    static QString GetTextCSGObject(TLanguageLocation ALanguage, const QString& AValue);
    static QString GetTextCSGObject(TLanguageLocation ALanguage, TCSGObject AValue);
    // A machining operation on the part above it (countersunk to mitre joints), not a part.
    static bool IsOperation(TCSGObject AValue);
};
