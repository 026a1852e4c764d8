#pragma once

#include "ModelMasterTable.h"

namespace DMBanksEnterprise {

// BANKS_ENTERPRISE as a master table: searched over code and name in any case; no table is
// declared to refer to it, so the remittances' refusal of a delete comes from the database.
TMasterTable Table();

} // namespace DMBanksEnterprise
