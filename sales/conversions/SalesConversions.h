#pragma once

// Registers the sales conversions with the document conversions, each under its name,
// and the adding of a delivery note's lines to an invoice with the line converters.
void RegisterSalesConversions();

// The same for the conversions from and into manufacturing orders.
void RegisterManufacturingConversions();
// The same for the conversions of the purchase chain.
void RegisterPurchaseConversions();
