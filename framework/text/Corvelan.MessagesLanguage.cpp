#include "Corvelan.MessagesLanguage.h"

#include <atomic>

namespace {

std::atomic<TLanguageLocation>& ProcessLanguage() {
    static std::atomic<TLanguageLocation> language{TLanguageLocation::en_GB};
    return language;
}

} // namespace

TLanguageLocation MessagesLanguage() {
    return ProcessLanguage().load();
}

void SetMessagesLanguage(TLanguageLocation ALang) {
    ProcessLanguage().store(ALang);
}
