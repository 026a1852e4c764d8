#pragma once

class TDBController;

// Brings the kept search texts of the finance lists (receivables, settlements) up to their
// default searches.
void SynchronizeFinanceSearchTexts(TDBController& ADBController);
