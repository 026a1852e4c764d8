#include "Corvelan.AppModules.h"

#include <iterator>

namespace {

struct TModuleEntry {
    const char* Name;
    const char* Page;
};

#define CORVELAN_APP_MODULE_ENTRY(name, page) {#name, page},
const TModuleEntry Modules[] = {CORVELAN_APP_MODULES(CORVELAN_APP_MODULE_ENTRY)};
#undef CORVELAN_APP_MODULE_ENTRY

const char* const Groups[] = {"agNotSet",    "agUsersWeb",  "agAdministration",
                              "agReporting", "agInvoicing", "agAccounting"};

const TModuleEntry* EntryOf(TAppModule Module) {
    const auto index = static_cast<std::size_t>(Module);
    return index < std::size(Modules) ? &Modules[index] : nullptr;
}

} // namespace

QString AppModuleToText(TAppModule Module) {
    const TModuleEntry* entry = EntryOf(Module);
    return entry ? QString::fromLatin1(entry->Name) : QString();
}

QString AppGroupToText(TAppGroup Group) {
    const auto index = static_cast<std::size_t>(Group);
    return index < std::size(Groups) ? QString::fromLatin1(Groups[index]) : QString();
}

QString HelpPageOf(TAppModule Module) {
    const TModuleEntry* entry = EntryOf(Module);
    return entry ? QString::fromUtf8(entry->Page) : QString();
}
