#pragma once

#include "ModelMasterTable.h"

namespace DMEventTypes {

// EVENT_TYPES as a master table: the code alone, searched as stored (a lower-case code is
// never found by the upper-cased search text), referred to by the receivables; the payment
// events refer to it too, and the database refuses those deletes.
TMasterTable Table();

} // namespace DMEventTypes
