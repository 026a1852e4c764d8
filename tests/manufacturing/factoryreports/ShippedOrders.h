#pragma once

// Manufacturing orders of the shipped catalogue's products, made as the order screen makes
// them: one line per product at its default property values, its component tree deployed
// and stored with the order.
#include "ORMOrderMnf.h"

#include <QString>
#include <QStringList>

#include <memory>

class TSetup;

namespace ShippedOrders {

// A new order of customer "C1" (FactoryReportsDatabase::AddCustomer) in series "OM1" with
// the next number; it is returned as it was stored, with its lines' trees.
std::unique_ptr<TOrderMnfOrm> Store(TSetup& ASetup, const QStringList& AProducts);

} // namespace ShippedOrders
