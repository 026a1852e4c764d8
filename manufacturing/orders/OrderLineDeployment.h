#pragma once

#include "Corvelan.LanguageLocation.h"
#include "ORMOrderMnf.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <utility>
#include <vector>

class TDBController;

// A value a line's deployment reads that changed since: its item, quantity, a measure, its
// colour or a property value, as it was deployed and as it is now.
struct TDeploymentChange {
    QString Key;  // "CD_ITEM", "QTY_QUANTITY", "DIM_X", "DIM_Y", "DIM_Z", "CD_COLOR" or a property code
    QString Name; // a property's name; empty for the line's own values
    QString Was;
    QString Now;
};

// A line, with pieces, changed since its deployment.
struct TChangedLine {
    QString Order; // "OM-5"
    qint64 Line = 0;
    QString Item;
    std::vector<TDeploymentChange> Changes;
    QString IdOrder = {}; // its ID_ORD_MNF, when read as stored
};

// A line's pieces are made from its item, quantity, measures, colour and property values as
// they were when it was deployed; those values are kept with the line (DEPLOYED_FROM), so
// that a line changed since (a property value typed and accepted without deploying again)
// is told apart from one whose pieces are its own, in any program and after any restart.
// A line deployed before its values were kept counts as deployed from its values.
namespace LineDeployment {

// The stored form of the values a deployment reads: one "key=value" a line, the line's
// own values first, then "P.code=value" for each property value by code.
QString InputsOf(const TLinOrdMnfOrm& ALine);
// The same of values read from the database: the line's by column, the property values
// as (code, value).
QString InputsOf(const std::function<QVariant(const char*)>& ALineValue,
                 const QList<std::pair<QString, QString>>& AProperties);
// The line is now deployed from its values.
void Deployed(TLinOrdMnfOrm& ALine);
// What differs between two stored forms; ANames names the properties by code. Measures and
// quantity equal to the thousandth are equal (the column keeps three decimals).
std::vector<TDeploymentChange> Changes(const QString& ADeployedFrom, const QString& ANow,
                                       const QHash<QString, QString>& ANames);
// What changed in the line since its deployment: its values in memory, or as stored while
// its property values were not read. None for a line without pieces.
std::vector<TDeploymentChange> ChangesOf(const TLinOrdMnfOrm& ALine);
// The stored inputs of every deployed line of the order with pieces, read in one statement,
// for the lines whose property values are not in memory.
void ReadStoredInputs(TDBController& ADB, TOrderMnfOrm& AOrder);
// The stored lines changed since their deployment among those with a stored piece that
// the conditions on CMP_ORD_MNF C pick (the first beginning "WHERE", the others "AND"),
// in the order of their orders and lines.
std::vector<TChangedLine> Stored(TDBController& ADB, const QStringList& AConditions,
                                 const QVariantMap& AParams);
// Those of the orders of these identifiers.
std::vector<TChangedLine> StoredOfOrders(TDBController& ADB, const QStringList& AIdOrders);

// "Ancho (mm) 900 → 850; Cantidad 1 → 2" with the user's separators.
QString Described(TLanguageLocation ALanguage, const std::vector<TDeploymentChange>& AChanges);
// What was refused for such lines: a drawing, a print, the change of state that locks the
// order, its adding to a batch or a shipment.
enum class TRefused { rDrawing, rPrint, rStateChange, rAdding };
// Where the user deploys them: in the line window of the order he edits, with the order's
// own command on its screen (an order only shown, whatever its state), or there from
// another screen.
enum class TWayOut { woLineWindow, woOrderScreen, woElsewhere };
// The refusal naming the lines (the first ones and their count for more) and what changed,
// and how to deploy them; empty for none.
QString Warning(TLanguageLocation ALanguage, const std::vector<TChangedLine>& ALines, TRefused ARefused,
                TWayOut AWayOut = TWayOut::woLineWindow);
// The caption of the order screen's command that deploys the changed lines of the shown order.
QString DeployChangedCommand(TLanguageLocation ALanguage);
// The mark before the description of such a line in the order's lines: what changed; and
// the text that tells why and how to deploy it.
QString ListMark(TLanguageLocation ALanguage, const std::vector<TDeploymentChange>& AChanges);
QString ListTip(TLanguageLocation ALanguage, const std::vector<TDeploymentChange>& AChanges, TWayOut AWayOut);

} // namespace LineDeployment
