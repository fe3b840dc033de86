#pragma once
/// The generic error reply: stands in for any received message whose head status is 0xFF.
#include "protocol/Message.h"

struct ErrorProtocol : UnpairedMessage<ErrorProtocol> {
    int32_t errorCode = 0;
    std::string errorText;
    void fields(auto& io) { io(errorCode, errorText); }
};
