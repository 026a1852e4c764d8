#pragma once

// Hands the list queries of the master data to the program's registry, so their
// default search definitions can be written; the program calls it once, before login.
void RegisterMastersListQueries();
