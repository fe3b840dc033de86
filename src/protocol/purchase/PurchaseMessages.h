#pragma once
/// Messages of purchases.
#include "protocol/Message.h"

/// PurchaseGetProductIdList 74/1, sent by client.
struct PurchaseGetProductIdList : Message<PurchaseGetProductIdList, Family::Purchase, 1> {
    int32_t channelId = 0;
    void fields(auto& io) { io(channelId); }
};

/// PurchaseSendProductIdList 74/2, sent by server.
struct PurchaseSendProductIdList : Message<PurchaseSendProductIdList, Family::Purchase, 2> {
    std::vector<std::string> productIds;
    std::vector<std::string> texts2;
    std::vector<int32_t> values3;
    void fields(auto& io) { io(productIds, texts2, values3); }
};

/// PurchaseSendProductCheckInfo 74/3, sent by client.
struct PurchaseSendProductCheckInfo : Message<PurchaseSendProductCheckInfo, Family::Purchase, 3> {
    std::string transactionId;
    int32_t roleId = 0;
    std::string receipt;
    int32_t channelId = 0;
    void fields(auto& io) { io(transactionId, roleId, receipt, channelId); }
};

/// PurchaseBuySuccess 74/4, sent by server.
struct PurchaseBuySuccess : Message<PurchaseBuySuccess, Family::Purchase, 4> {
    std::string transactionId;
    int32_t diamonds = 0;
    void fields(auto& io) { io(transactionId, diamonds); }
};

/// PurchaseBuyFailed 74/5, sent by server.
struct PurchaseBuyFailed : Message<PurchaseBuyFailed, Family::Purchase, 5> {
    std::string transactionId;
    int32_t reason = 0;
    void fields(auto& io) { io(transactionId, reason); }
};

/// PurchaseAndroidSendProductCheckInfo 74/6, sent by client.
struct PurchaseAndroidSendProductCheckInfo
    : Message<PurchaseAndroidSendProductCheckInfo, Family::Purchase, 6> {
    std::string transactionId;
    int32_t roleId = 0;
    std::string receipt;
    void fields(auto& io) { io(transactionId, roleId, receipt); }
};

/// PurchaseSendProductId 74/7, sent by client.
struct PurchaseSendProductId : Message<PurchaseSendProductId, Family::Purchase, 7> {
    std::string productId;
    void fields(auto& io) { io(productId); }
};

/// PurchaseGetCallBackUri 74/10, sent by client.
struct PurchaseGetCallBackUri : Message<PurchaseGetCallBackUri, Family::Purchase, 10> {};

/// PurchaseGetCallBackUriOk 74/11, sent by server.
struct PurchaseGetCallBackUriOk : Message<PurchaseGetCallBackUriOk, Family::Purchase, 11> {
    std::string callbackUri;
    std::string value2;
    void fields(auto& io) { io(callbackUri, value2); }
};

/// PurchaseRequestSmsCodeSerialid 74/14, sent by client.
struct PurchaseRequestSmsCodeSerialid
    : Message<PurchaseRequestSmsCodeSerialid, Family::Purchase, 14> {
    int32_t smsId = 0;
    int32_t purpose = 0;
    std::string channelId;
    std::string payChannel;
    void fields(auto& io) { io(smsId, purpose, channelId, payChannel); }
};

/// PurchaseRequestSmsCodeSerialidOk 74/15, sent by server.
struct PurchaseRequestSmsCodeSerialidOk
    : Message<PurchaseRequestSmsCodeSerialidOk, Family::Purchase, 15> {
    int32_t serialId = 0;
    int32_t value2 = 0;
    int32_t purpose = 0;
    void fields(auto& io) { io(serialId, value2, purpose); }
};

/// PurchaseSubmitSMSProduct 74/16, sent by client.
struct PurchaseSubmitSMSProduct : Message<PurchaseSubmitSMSProduct, Family::Purchase, 16> {
    std::string orderNumber;
    void fields(auto& io) { io(orderNumber); }
};

/// PurchaseSMSProductBuySuccess 74/17, sent by server.
struct PurchaseSMSProductBuySuccess : Message<PurchaseSMSProductBuySuccess, Family::Purchase, 17> {
    std::string text1;
    int32_t value2 = 0;
    int32_t value3 = 0;
    void fields(auto& io) { io(text1, value2, value3); }
};
