#pragma once

#include "DMParties.h"

// The statements of the customers model.
namespace DMCustomers {

const TPartyDefinition& Definition();
// The list query the search definition "CUSTOMERS" is derived from.
QStringList QCustomers();
QStringList QCustAddresses();
QStringList InsertCustAddress();
QStringList UpdateCustAddress();
QStringList DeleteCustAddress();

} // namespace DMCustomers
