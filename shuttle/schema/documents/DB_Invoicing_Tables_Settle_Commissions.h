#pragma once

#include "DB_DocumentTables.h"

// SETTLE_COMMISSIONS, STT_CMM_STATES, LIN_STT_CMM, FILES_STT_CMM.
const QList<TDocumentTable>& CommissionSettlementTables();

class TDB_Invoicing_SttCmm : public TDB_DocumentStep {
public:
    TDB_Invoicing_SttCmm() : TDB_DocumentStep(CommissionSettlementTables()) {}
};
