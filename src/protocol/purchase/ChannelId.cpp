#include "protocol/purchase/ChannelId.h"

#include <atomic>

namespace pq {
namespace {
std::atomic<ChannelIdSource> source_{nullptr};
}

void setChannelIdSource(ChannelIdSource source) {
    source_.store(source);
}

int channelId() {
    ChannelIdSource source = source_.load();
    return source != nullptr ? source() : 0;
}

} // namespace pq
