// The data-definition library: its presence next to the desktop program turns on
// enterprise creation and the clean-up of search definitions. The program looks
// its two entry points up by name; the database program does the work itself.

#define CORVELAN_DBDD_EXPORT extern "C" __attribute__((visibility("default")))

// Looked up, never called: enterprise databases are built by the database program.
CORVELAN_DBDD_EXPORT int CreateENTERPRISE() {
    return 0;
}

// Called once before the program lets the library go; it holds nothing to release.
CORVELAN_DBDD_EXPORT void Shutdown() {}
