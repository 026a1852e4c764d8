#pragma once

#include "DB_DocumentTables.h"

// SETTLE_COMMISSIONS, STT_CMM_STATES, LIN_STT_CMM, FILES_STT_CMM.
const QList<TDocumentTable>& CommissionSettlementTables();
