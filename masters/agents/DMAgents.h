#pragma once

#include "DMParties.h"

// The statements of the agents model.
namespace DMAgents {

const TPartyDefinition& Definition();
// The agents list with the descriptions of its four lookups; no condition.
QStringList QAgents();
// The special percentages of ":prmCD_AGENT" with the customers' names, by customer.
QStringList QAgentsCustFix();
QStringList InsertAgentCustFix();
QStringList UpdateAgentCustFix();
QStringList DeleteAgentCustFix();

} // namespace DMAgents
