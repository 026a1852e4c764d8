#pragma once

class TDBController;

// Hands the list queries of the purchase documents to the program's registry.
void RegisterPurchasesListQueries();
// Brings the kept search texts of the purchase lists up to their default searches.
void SynchronizePurchasesSearchTexts(TDBController& ADBController);
