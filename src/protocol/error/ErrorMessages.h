#pragma once
/// Family 73: the list of error texts, a version check and the list of SMS purchase codes.
#include "protocol/Message.h"

/// Asks for the error texts; no screen sends it.
struct ErrorGetErrorList : Message<ErrorGetErrorList, Family::Error, 1> {};

/// The error texts by code; the login screen takes it and does nothing with it.
struct ErrorGetErrorListOk : Message<ErrorGetErrorListOk, Family::Error, 2> {
    std::vector<int32_t> codes;
    std::vector<std::string> texts;
    void fields(auto& io) { io(codes, texts); }
};

/// The version check of the login screen.
struct ErrorChekckVersion : Message<ErrorChekckVersion, Family::Error, 3> {};

/// The server's version; the login screen takes it and does nothing with it.
struct ErrorChekckVersionOk : Message<ErrorChekckVersionOk, Family::Error, 4> {
    int32_t version = 0;
    void fields(auto& io) { io(version); }
};

/// Asks for the SMS purchase codes.
struct PurchaseGetSmsCodeList : Message<PurchaseGetSmsCodeList, Family::Error, 12> {};

/// The SMS purchase codes, one row each; the global state keeps the list.
struct PurchaseGetSmsCodeListOk : Message<PurchaseGetSmsCodeListOk, Family::Error, 13> {
    std::vector<int32_t> smsIds;
    std::vector<int32_t> prices;
    std::vector<std::string> column3;
    std::vector<int32_t> itemIds;
    std::vector<std::string> itemNames;
    std::vector<std::string> itemIcons;
    std::vector<int32_t> column7;
    std::vector<int32_t> column8;
    std::vector<std::string> remarks1;
    std::vector<std::string> remarks2;
    void fields(auto& io) {
        io(smsIds, prices, column3, itemIds, itemNames, itemIcons, column7, column8, remarks1,
           remarks2);
    }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Error> {
    using type =
        pq::MessageList<ErrorGetErrorList, ErrorGetErrorListOk, ErrorChekckVersion,
                        ErrorChekckVersionOk, PurchaseGetSmsCodeList, PurchaseGetSmsCodeListOk>;
};
