#pragma once
/// Messages of the square and partner links.
#include "protocol/Message.h"

/// SquareGetInfo 91/1, sent by client.
struct SquareGetInfo : Message<SquareGetInfo, Family::Square, 1> {};

/// SquareSendInfo 91/2, sent by server.
struct SquareSendInfo : Message<SquareSendInfo, Family::Square, 2> {
    std::string link;
    void fields(auto& io) { io(link); }
};

/// PARTNER_GetURL 91/3, sent by client.
struct PARTNER_GetURL : Message<PARTNER_GetURL, Family::Square, 3> {};

/// PARTNER_GetURLOk 91/4, sent by server.
struct PARTNER_GetURLOk : Message<PARTNER_GetURLOk, Family::Square, 4> {
    std::string link;
    std::string value2;
    void fields(auto& io) { io(link, value2); }
};
