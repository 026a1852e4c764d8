#pragma once

// Hands the list queries of the logistics screens to the registry of list queries.
void RegisterLogisticsListQueries();
