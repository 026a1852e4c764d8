#pragma once

// The finance side at start-up: the receivable and settlement lists with their searches,
// and the receivable planner as the receivables of the sales invoices.
void RegisterFinanceControllers();
