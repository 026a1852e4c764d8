#pragma once

#include "ItemsDatabase.h"

// Fills the tests' items database with ACount items "I000001"…: four woods, three
// colours, two families, measures, and a default price for every fifth item.
inline void FillItems(ItemsDatabase& ADb, int ACount) {
    ADb.DB().ExecuteDirect(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE, CD_FAMILY, CD_COLOR, CD_ITEM_TYPE, "
            "DIM_X, "
            "DIM_Y, DIM_Z) VALUES ('I' || LPAD(:I, 6, '0'), "
            "SUBSTRING('OakPineBeechWalnut' FROM MOD(:I, 4) * 4 + 1 FOR 4) || ' table ' || "
            "SUBSTRING('whiteblackgreen' FROM MOD(:I, 3) * 5 + 1 FOR 5) || ' ' || :I, 'G', 'Y', "
            "IIF(MOD(:I, 2) = 0, 'F01', 'F02'), IIF(MOD(:I, 3) = 0, 'WHT', 'BLK'), 'STD', 120, 80, "
            "MOD(:I, 90)); "
            "IF (MOD(:I, 5) = 0) THEN INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) "
            "VALUES ('DEF', 'I' || LPAD(:I, 6, '0'), :I / 7.0); I = I + 1; END END")
            .arg(ACount));
}
