#include "OrderGroupCounts.h"

#include "Corvelan.DBController.h"

namespace OrderGroupCounts {

QStringList GroupsOfOrder(TDBController& ADB, const TOrderGroupTables& ATables, const QString& AIdOrder) {
    QStringList groups;
    auto query = ADB.GetQuery({DMOrderGroups::CountedGroupsOfOrder(ATables)});
    query->SetParam(QStringLiteral("prmID_ORD_MNF"), AIdOrder);
    for (query->Open(); !query->Eof(); query->Next())
        groups << query->AsString(QStringLiteral("ID_GROUP"));
    return groups;
}

void Store(TDBController& ADB, const TOrderGroupTables& ATables, QStringList AIdGroups) {
    AIdGroups.sort();
    AIdGroups.removeDuplicates();
    if (AIdGroups.isEmpty()) return;
    auto update = ADB.GetQuery({DMOrderGroups::StoreCounts(ATables)});
    for (const QString& group : AIdGroups) {
        update->SetParam(QStringLiteral("prmID_GROUP"), group);
        update->ExecSQL();
    }
}

std::function<void()> AroundOrderWrite(TDBController& ADB, const TOrderGroupTables& ATables,
                                       const QString& AIdOrder) {
    if (!ATables.StoresCounts) return {};
    const QStringList before = GroupsOfOrder(ADB, ATables, AIdOrder);
    return [&ADB, &ATables, AIdOrder, before] {
        Store(ADB, ATables, before + GroupsOfOrder(ADB, ATables, AIdOrder));
    };
}

std::function<void()> AroundShipmentsOfOrder(TDBController& ADB, const QString& AIdOrder) {
    return AroundOrderWrite(ADB, DMOrderGroups::ShipmentTables(), AIdOrder);
}

} // namespace OrderGroupCounts
