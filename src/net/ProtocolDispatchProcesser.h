#pragma once
/// The handler registry by (main, sub) pair. A received message goes to every registration of
/// its pair in registration order, each time from the message's head. A handler that adds or
/// removes a registration ends that message's dispatch: the registry keeps a change counter, so
/// a removal followed by an addition is seen as a change too.
#include <cstddef>
#include <cstdint>
#include <vector>

class ProtocolReader;

using ProtocolHandler = void (*)(ProtocolReader* reader, void* user);

/// One registration.
struct _MainSubTypeId {
    int main = 0;
    int sub = 0;
    ProtocolHandler handler = nullptr;
    void* user = nullptr;
    bool operator==(const _MainSubTypeId&) const = default;
};

class ProtocolDispatchProcesser {
public:
    virtual ~ProtocolDispatchProcesser() = default;

    /// False when an identical registration exists.
    bool registerProtocolProcesser(ProtocolHandler handler, void* user, int main, int sub);
    /// Removes the first identical registration, if any.
    void unregisterProtocolProcesser(ProtocolHandler handler, void* user, int main, int sub);
    bool getIsRegisterProtocolProcesser(ProtocolHandler handler, void* user, int main,
                                        int sub) const;
    void clearProtocolProcesser();
    /// Hands one received message to the registrations of its pair.
    void ProcessProtocol(ProtocolReader* reader);

    size_t registrationCount() const { return registrations_.size(); }

private:
    std::vector<_MainSubTypeId> registrations_;
    uint64_t changes_ = 0;
};
