#pragma once

// Hands the list queries of the sales documents to the program's registry.
void RegisterSalesListQueries();
