#pragma once
/// The factory from a (main, sub) pair to a new, default-constructed message object: how a
/// received message finds its class, and how screens build requests by pair. The screen base
/// offers it again as `Layer_Frame::CreateProtocol`.
#include "net/AbstractData.h"

#include <cstdint>
#include <memory>

struct MessageFactory {
    /// A new message of the class of the pair, or null for a pair that no class carries (the
    /// error reply is not made here).
    static std::unique_ptr<AbstractData> CreateProtocol(uint8_t main, uint8_t sub);
    /// The table of the invite family (main 89).
    static std::unique_ptr<AbstractData> invite(uint8_t sub);
};
