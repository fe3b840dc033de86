#include "core/ShareService.h"

#include "core/ServiceSlot.h"

namespace pq {

namespace {
ServiceSlot<ShareService, ShareService> slot;
} // namespace

ShareService& shareService() {
    return slot.get();
}

void setShareService(ShareService* service) {
    slot.install(service);
}

} // namespace pq
