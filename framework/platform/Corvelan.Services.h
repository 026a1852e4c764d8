#pragma once

#include <memory>
#include <utility>

// The one instance of a service that touches the outside world (desktop, clock,
// dialogs). The program uses the system's own; a test puts its double in place
// and restores the system one with Set(nullptr). TService provides
// `static std::shared_ptr<TService> CreateSystem()`.
template <class TService> class TReplaceable {
public:
    static TService& Current() {
        std::shared_ptr<TService>& slot = Slot();
        if (!slot) slot = TService::CreateSystem();
        return *slot;
    }
    static void Set(std::shared_ptr<TService> service) { Slot() = std::move(service); }

private:
    static std::shared_ptr<TService>& Slot() {
        static std::shared_ptr<TService> slot;
        return slot;
    }
};
