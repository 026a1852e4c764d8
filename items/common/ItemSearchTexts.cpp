#include "ItemSearchTexts.h"

#include "DMItems.h"
#include "ItemCodes.h"

TSearchTextSource ItemsSearchTextSource() {
    const QStringList list = DMItems::QItems(TDBType::dbtFirebird);
    QStringList joins;
    for (const QString& line : list)
        if (line.startsWith(QLatin1String("LEFT JOIN "))) joins << line;
    return {QStringLiteral("ITEMS"),
            QStringLiteral("ITM"),
            QStringLiteral("CD_ITEM"),
            ItemCodeWidth,
            joins,
            list};
}

void SynchronizeItemsSearchTexts(TDBController& ADBController) {
    SynchronizeSearchTexts(ADBController, {ItemsSearchTextSource()});
}
