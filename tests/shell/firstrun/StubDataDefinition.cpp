// Stand-ins for the data-definition library: one with both entry points, whose Shutdown
// appends a line to the file that CORVELAN_TEST_SHUTDOWN_LOG names, and one without them.

#include <cstdio>
#include <cstdlib>

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

#ifdef STUB_WITH_ENTRY_POINTS
STUB_EXPORT int CreateENTERPRISE() {
    return 0;
}

STUB_EXPORT void Shutdown() {
    if (const char* log = std::getenv("CORVELAN_TEST_SHUTDOWN_LOG")) {
        if (FILE* file = std::fopen(log, "a")) {
            std::fputs("Shutdown\n", file);
            std::fclose(file);
        }
    }
}
#else
STUB_EXPORT int SomethingElse() {
    return 1;
}
#endif
