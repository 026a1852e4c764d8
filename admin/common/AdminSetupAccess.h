#pragma once

#include "Corvelan.Setup.h"

// What the windowless administration controllers take from the settings object,
// failing clearly when the program has not got that far.
TDBController& SystemConnection(const TSetup& ASetup);
TDBController& EnterpriseConnection(const TSetup& ASetup);
QString LoggedUserCode(const TSetup& ASetup);
