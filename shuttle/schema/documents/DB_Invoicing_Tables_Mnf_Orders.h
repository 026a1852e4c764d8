#pragma once

#include "DB_DocumentTables.h"

// ORDERS_MNF, ORD_MNF_COLORS, ORD_MNF_STATES, LIN_ORD_MNF, LIN_ORD_MNF_PROPS,
// CMP_ORD_MNF (announced as COMPOSITION_ORD_MNF) and FILES_ORD_MNF.
const QList<TDocumentTable>& ManufacturingOrderTables();
