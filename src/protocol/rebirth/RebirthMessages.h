#pragma once
/// Family 92: the description of the next rebirth and the rebirth itself, normal or perfect.
#include "protocol/Message.h"

/// Asks for the description of the next rebirth.
struct RebirthDescRequest : Message<RebirthDescRequest, Family::Rebirth, 1> {};

/// The rebirths done and allowed, the rebirth stones held and needed, the description, the
/// player's balance and the price of a perfect rebirth.
struct RebirthDescResponse : Message<RebirthDescResponse, Family::Rebirth, 2> {
    int32_t rebirthCount = 0;
    int32_t maxRebirthCount = 0;
    int32_t stonesHeld = 0;
    int32_t stonesNeeded = 0;
    std::string description;
    int32_t balance = 0;
    int32_t perfectPrice = 0;
    void fields(auto& io) {
        io(rebirthCount, maxRebirthCount, stonesHeld, stonesNeeded, description, balance,
           perfectPrice);
    }
};

/// A normal (0) or perfect (1) rebirth.
struct RebirthRequest : Message<RebirthRequest, Family::Rebirth, 3> {
    int32_t perfect = 0;
    void fields(auto& io) { io(perfect); }
};

/// The rebirth result (0 success) and its message.
struct RebirthResponse : Message<RebirthResponse, Family::Rebirth, 4> {
    int32_t result = 0;
    std::string message;
    void fields(auto& io) { io(result, message); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Rebirth> {
    using type =
        pq::MessageList<RebirthDescRequest, RebirthDescResponse, RebirthRequest, RebirthResponse>;
};
