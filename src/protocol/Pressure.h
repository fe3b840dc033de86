#pragma once
/// The one message of main id 1. No code of the client builds or subscribes to it; it stays in
/// the catalogue with its pair and field.
#include "protocol/Message.h"

namespace pq {
/// The main id of `Pressure`, which no other message shares.
inline constexpr Family kPressureFamily = Family{1};
} // namespace pq

/// One int, read and written alike.
struct Pressure : Message<Pressure, pq::kPressureFamily, 90> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};
