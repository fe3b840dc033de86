#pragma once
/// Messages of gift codes.
#include "protocol/Message.h"

/// ExchangecodeSendExchangeCode 82/1, sent by client.
struct ExchangecodeSendExchangeCode
    : Message<ExchangecodeSendExchangeCode, Family::Exchangecode, 1> {
    std::string code;
    void fields(auto& io) { io(code); }
};

/// ExchangecodeSendExchangeCodeOk 82/2, sent by server.
struct ExchangecodeSendExchangeCodeOk
    : Message<ExchangecodeSendExchangeCodeOk, Family::Exchangecode, 2> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Exchangecode> {
    using type = pq::MessageList<ExchangecodeSendExchangeCode, ExchangecodeSendExchangeCodeOk>;
};
