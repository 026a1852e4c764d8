#pragma once

#include "Corvelan.LanguageLocation.h"
#include "ORMOrderMnf.h"

#include <QString>
#include <QVariant>

#include <vector>

class TDBController;
class TWorkflowsController;

// A piece that cannot be made as it is measured: a component with a measure of zero or
// less. A measure left empty is none of the piece's own (labour, packing without sizes)
// and passes.
struct TUnmeasurablePiece {
    QString Where;     // the order and line it belongs to, when told apart from others
    QString Piece;     // its piece text, else its description, else its code
    QString Component; // its item code
    QString Measures;  // "22,00 × 0,00 × 16,00" with the user's separators
    QString Order;     // stored pieces: their order ("OM1-1") and its state's code
    QString State;
};

namespace PieceMeasures {

// Whether one of the three measures is given and is zero or less.
bool Unmeasurable(const QVariant& AX, const QVariant& AY, const QVariant& AZ);
// The piece as the user is told of it.
TUnmeasurablePiece Describe(const QString& APiece, const QString& ADescription, const QString& AComponent,
                            const QVariant& AX, const QVariant& AY, const QVariant& AZ);
// The unmeasurable pieces of a component tree, a component before its children.
std::vector<TUnmeasurablePiece> InTree(const TCmpOrdMnfList& AComponents);
// The stored components (CMP_ORD_MNF C) that the conditions (each beginning "WHERE" or
// "AND") pick and are measured zero or less, each with its order and line, in the order of
// their orders and lines.
std::vector<TUnmeasurablePiece> Stored(TDBController& ADB, TLanguageLocation ALanguage,
                                       const QStringList& AConditions, const QVariantMap& AParams);
// Marks each unmeasurable component of the tree with its error text (shown beside it).
void MarkTree(TLanguageLocation ALanguage, TCmpOrdMnfList& AComponents);
// What the user is to do about them.
enum class TAdvice {
    aLine,        // in the line: its measures and property values
    aPrint,       // nothing printed: the lines are to be mended and expanded again
    aStateChange, // the state did not change: the same, before the order is locked
};
// Where the orders' lines are mended from.
enum class TWhere {
    wOrderScreen, // the order screen the refusal shows on
    wElsewhere    // another screen: the orders' screen is named
};
// "La pieza «Frente» (TAB19BLA) mide 22,00 × 0,00 × 16,00 ..." for one piece, the first
// ones and their count for more, then the advice; empty for none. Given the workflow, the
// print advice of stored pieces follows what it lets the logged user do with an order the
// pieces belong to that he may not modify in its state: take it to a state where he may,
// else mend a copy of it.
QString Warning(TLanguageLocation ALanguage, const std::vector<TUnmeasurablePiece>& APieces, TAdvice AAdvice,
                TWorkflowsController* AWorkflow = nullptr, TWhere AWhere = TWhere::wOrderScreen);
// The warning of the tree's unmeasurable pieces (InTree) with the advice for the line.
QString LineWarning(TLanguageLocation ALanguage, const TCmpOrdMnfList& AComponents);

} // namespace PieceMeasures
