#pragma once

// Gives the accounting link the journal type of a series (a series model per call).
void InstallJournalTypeLookup();
