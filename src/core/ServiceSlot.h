#pragma once
/// A process-wide slot for a service that a higher layer installs (the device, the display, the
/// audio player): the installed one while there is one, else a stand-in of the slot's own.
/// The installer keeps ownership and uninstalls with nullptr before the service goes away.
#include <atomic>

namespace pq {

template <typename Service, typename StandIn>
class ServiceSlot {
public:
    Service& get() {
        if (Service* service = installed_.load()) return *service;
        static StandIn standIn;
        return standIn;
    }
    void install(Service* service) { installed_.store(service); }

private:
    std::atomic<Service*> installed_{nullptr};
};

} // namespace pq
