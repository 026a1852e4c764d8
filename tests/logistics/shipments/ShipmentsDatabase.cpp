#include "ShipmentsDatabase.h"

#include "FactoryReportsDatabase.h"

#include <QVariant>

namespace ShipmentsDatabase {

void AddOrder(TestDatabase& ADB, const QString& AId, int ANumber,
              const QList<std::pair<const char*, int>>& AComponents, const QList<int>& AQuantities) {
    FactoryReportsDatabase::AddOrderHeader(ADB, AId, ANumber);
    for (int line = 0; line < AQuantities.size(); ++line)
        ADB.Exec(
            QStringLiteral("INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, ANNULLED, APPLY_SURCHARGE, OK, "
                           "WHICH_DRAW, QTY_QUANTITY) VALUES (:prmID, :prmL, 'N', 'N', 'N', 1, :prmQ)"),
            {{QStringLiteral("prmID"), AId},
             {QStringLiteral("prmL"), line + 1},
             {QStringLiteral("prmQ"), AQuantities[line]}});
    for (int c = 0; c < AComponents.size(); ++c)
        ADB.Exec(
            QStringLiteral("INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, "
                           "CD_COMPONENT, QTY_QUANTITY, ANNULLED, CD_ITEM_TYPE, PACKAGE) VALUES (:prmID, 1, "
                           ":prmC, 1, 'PIEZA', 1, 'N', :prmT, :prmP)"),
            {{QStringLiteral("prmID"), AId},
             {QStringLiteral("prmC"), c + 2},
             {QStringLiteral("prmT"), QLatin1String(AComponents[c].first)},
             {QStringLiteral("prmP"), AComponents[c].second ? QVariant(AComponents[c].second) : QVariant()}});
}

} // namespace ShipmentsDatabase
