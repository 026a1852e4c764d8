#pragma once

// Width of an item code (ITEMS.CD_ITEM and every column that names an item); a longer
// key matches no row.
constexpr int ItemCodeWidth = 18;
