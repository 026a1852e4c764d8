#include "Corvelan.ProfileRights.h"

std::shared_ptr<TProfileRights> TProfileRights::CreateSystem() {
    return std::make_shared<TProfileOptionRights>();
}
