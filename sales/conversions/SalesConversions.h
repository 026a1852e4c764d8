#pragma once

// Registers the sales conversions with the document conversions, each under its name,
// and the adding of a delivery note's lines to an invoice with the line converters.
void RegisterSalesConversions();
