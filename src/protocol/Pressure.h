#pragma once
/// The one message of main id 1. No code of the client builds or subscribes to it; it stays in
/// the catalogue with its pair and field.
#include "protocol/Message.h"

/// The family id of `Pressure`, which has no family of its own among the others.
inline constexpr Family kPressureFamily = Family{1};

/// One int, read and written alike.
struct Pressure : Message<Pressure, kPressureFamily, 90> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};
