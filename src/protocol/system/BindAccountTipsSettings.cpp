/*
 * Keeps one non-owning receiver pointer in an atomic, so threads can install and read it without a
 * data race.
 */
#include "protocol/system/BindAccountTipsSettings.h"

#include <atomic>

namespace pq {
namespace {
std::atomic<BindAccountTipsSettings*> receiver_{nullptr};
}

void setBindAccountTipsSettings(BindAccountTipsSettings* receiver) {
    receiver_.store(receiver);
}

BindAccountTipsSettings* bindAccountTipsSettings() {
    return receiver_.load();
}

} // namespace pq
