#pragma once
/// Messages of error texts, version check and SMS codes.
#include "protocol/Message.h"

/// ErrorGetErrorList 73/1, sent by client.
struct ErrorGetErrorList : Message<ErrorGetErrorList, Family::Error, 1> {};

/// ErrorGetErrorListOk 73/2, sent by server.
struct ErrorGetErrorListOk : Message<ErrorGetErrorListOk, Family::Error, 2> {
    std::vector<int32_t> codes;
    std::vector<std::string> texts;
    void fields(auto& io) { io(codes, texts); }
};

/// ErrorChekckVersion 73/3, sent by client.
struct ErrorChekckVersion : Message<ErrorChekckVersion, Family::Error, 3> {};

/// ErrorChekckVersionOk 73/4, sent by server.
struct ErrorChekckVersionOk : Message<ErrorChekckVersionOk, Family::Error, 4> {
    int32_t version = 0;
    void fields(auto& io) { io(version); }
};

/// PurchaseGetSmsCodeList 73/12, sent by client.
struct PurchaseGetSmsCodeList : Message<PurchaseGetSmsCodeList, Family::Error, 12> {};

/// PurchaseGetSmsCodeListOk 73/13, sent by server.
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
