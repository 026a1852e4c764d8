#pragma once

// The finance side at start-up: the receivable list with its search, and the receivable
// planner as the receivables of the sales invoices.
void RegisterFinanceControllers();
