#pragma once
/// Messages of rebirth.
#include "protocol/Message.h"

/// RebirthDescRequest 92/1, sent by client.
struct RebirthDescRequest : Message<RebirthDescRequest, Family::Rebirth, 1> {};

/// RebirthDescResponse 92/2, sent by server.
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

/// RebirthRequest 92/3, sent by client.
struct RebirthRequest : Message<RebirthRequest, Family::Rebirth, 3> {
    int32_t perfect = 0;
    void fields(auto& io) { io(perfect); }
};

/// RebirthResponse 92/4, sent by server.
struct RebirthResponse : Message<RebirthResponse, Family::Rebirth, 4> {
    int32_t result = 0;
    std::string message;
    void fields(auto& io) { io(result, message); }
};
