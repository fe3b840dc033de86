#pragma once
/// Family 91: asks for the square page and for a partner page; the link in reply is shown
/// through the link display.
#include "protocol/Message.h"

/// Asks for the square page.
struct SquareGetInfo : Message<SquareGetInfo, Family::Square, 1> {};

/// The square page's link.
struct SquareSendInfo : Message<SquareSendInfo, Family::Square, 2> {
    std::string link;
    void fields(auto& io) { io(link); }
};

/// Asks for the partner page; no screen sends it.
struct PARTNER_GetURL : Message<PARTNER_GetURL, Family::Square, 3> {};

/// The partner page's link.
struct PARTNER_GetURLOk : Message<PARTNER_GetURLOk, Family::Square, 4> {
    std::string link;
    std::string value2;
    void fields(auto& io) { io(link, value2); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Square> {
    using type = pq::MessageList<SquareGetInfo, SquareSendInfo, PARTNER_GetURL, PARTNER_GetURLOk>;
};
