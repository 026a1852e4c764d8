#include "OrderGroupCounts.h"

#include "Corvelan.DBController.h"

#include <QStringList>

namespace OrderGroupCounts {

QHash<QString, TCounts> OfOrder(TDBController& ADB, const TOrderGroupTables& ATables,
                                const QString& AIdOrder) {
    QHash<QString, TCounts> counts;
    auto query = ADB.GetQuery({DMOrderGroups::CountsOfOrder(ATables)});
    query->SetParam(QStringLiteral("prmID_ORD_MNF"), AIdOrder);
    for (query->Open(); !query->Eof(); query->Next())
        counts.insert(query->AsString(QStringLiteral("ID_GROUP")),
                      {query->AsInteger(QStringLiteral("QTY_PACKAGES")),
                       query->AsInteger(QStringLiteral("QTY_PIECES"))});
    return counts;
}

void AddChanges(TDBController& ADB, const TOrderGroupTables& ATables, const QHash<QString, TCounts>& ABefore,
                const QHash<QString, TCounts>& AAfter) {
    QStringList groups = ABefore.keys() + AAfter.keys();
    if (groups.isEmpty()) return;
    groups.sort();
    groups.removeDuplicates();
    auto update = ADB.GetQuery({DMOrderGroups::AddToCounts(ATables)});
    for (const QString& group : groups) {
        const TCounts before = ABefore.value(group);
        const TCounts after = AAfter.value(group);
        update->SetParam(QStringLiteral("prmPACKAGES"), after.first - before.first);
        update->SetParam(QStringLiteral("prmPIECES"), after.second - before.second);
        update->SetParam(QStringLiteral("prmID_GROUP"), group);
        update->ExecSQL();
    }
}

std::function<void()> AroundOrderWrite(TDBController& ADB, const TOrderGroupTables& ATables,
                                       const QString& AIdOrder) {
    if (!ATables.StoresCounts) return {};
    const QHash<QString, TCounts> before = OfOrder(ADB, ATables, AIdOrder);
    return [&ADB, &ATables, AIdOrder, before] {
        AddChanges(ADB, ATables, before, OfOrder(ADB, ATables, AIdOrder));
    };
}

std::function<void()> AroundShipmentsOfOrder(TDBController& ADB, const QString& AIdOrder) {
    return AroundOrderWrite(ADB, DMOrderGroups::ShipmentTables(), AIdOrder);
}

} // namespace OrderGroupCounts
