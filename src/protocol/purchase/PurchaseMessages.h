#pragma once
/// Family 74: recharge. The product list of a store, store receipts for the server to check, the
/// results of a recharge, the address of the web payment page, and SMS payment.
#include "protocol/Message.h"
#include "protocol/MessageHooks.h"

/// Asks for the product list of the store; carries the client's channel id.
struct PurchaseGetProductIdList : Message<PurchaseGetProductIdList, Family::Purchase, 1> {
    int32_t channelId = pq::messageHooks().channelId();
    void fields(auto& io) { io(channelId); }
};

/// The store's product ids; the factory serves 74/3 with this class as well.
struct PurchaseSendProductIdList : Message<PurchaseSendProductIdList, Family::Purchase, 2> {
    std::vector<std::string> productIds;
    std::vector<std::string> texts2;
    std::vector<int32_t> values3;
    void fields(auto& io) { io(productIds, texts2, values3); }
};

/// A store receipt for the server to check, sent again after each log-in while unconfirmed.
struct PurchaseSendProductCheckInfo : Message<PurchaseSendProductCheckInfo, Family::Purchase, 3> {
    std::string transactionId;
    int32_t roleId = 0;
    std::string receipt;
    int32_t channelId = pq::messageHooks().channelId();
    void fields(auto& io) { io(transactionId, roleId, receipt, channelId); }
};

/// A recharge is confirmed; `diamonds` is the player's new diamond balance.
struct PurchaseBuySuccess : Message<PurchaseBuySuccess, Family::Purchase, 4> {
    std::string transactionId;
    int32_t diamonds = 0;
    void fields(auto& io) { io(transactionId, diamonds); }
};

/// A recharge failed (`reason` 2 has a notice of its own). Its constructor stores the pair of
/// `PurchaseBuySuccess`; a received head replaces it with 74/5.
struct PurchaseBuyFailed : Message<PurchaseBuyFailed, Family::Purchase, 4> {
    std::string transactionId;
    int32_t reason = 0;
    void fields(auto& io) { io(transactionId, reason); }
};

/// A store receipt in the form without channel id, sent by the callback-address store screen.
struct PurchaseAndroidSendProductCheckInfo
    : Message<PurchaseAndroidSendProductCheckInfo, Family::Purchase, 6> {
    std::string transactionId;
    int32_t roleId = 0;
    std::string receipt;
    void fields(auto& io) { io(transactionId, roleId, receipt); }
};

/// Names the product the store screen is about to buy.
struct PurchaseSendProductId : Message<PurchaseSendProductId, Family::Purchase, 7> {
    std::string productId;
    void fields(auto& io) { io(productId); }
};

/// Asks for the address of the web payment page.
struct PurchaseGetCallBackUri : Message<PurchaseGetCallBackUri, Family::Purchase, 10> {};

/// The address of the web payment page.
struct PurchaseGetCallBackUriOk : Message<PurchaseGetCallBackUriOk, Family::Purchase, 11> {
    std::string callbackUri;
    std::string value2;
    void fields(auto& io) { io(callbackUri, value2); }
};

/// Asks for a serial id for an SMS purchase of one SMS-code row; `purpose` names the asking
/// screen and comes back in the reply.
struct PurchaseRequestSmsCodeSerialid
    : Message<PurchaseRequestSmsCodeSerialid, Family::Purchase, 14> {
    int32_t smsId = 0;
    int32_t purpose = 0;
    std::string channelId;
    std::string payChannel;
    void fields(auto& io) { io(smsId, purpose, channelId, payChannel); }
};

/// The serial id that starts the SMS payment, with the request's `purpose`.
struct PurchaseRequestSmsCodeSerialidOk
    : Message<PurchaseRequestSmsCodeSerialidOk, Family::Purchase, 15> {
    int32_t serialId = 0;
    int32_t value2 = 0;
    int32_t purpose = 0;
    void fields(auto& io) { io(serialId, value2, purpose); }
};

/// The order number of a completed SMS transaction; built by the passport bridge's factory.
struct PurchaseSubmitSMSProduct : Message<PurchaseSubmitSMSProduct, Family::Purchase, 16> {
    std::string orderNumber;
    void fields(auto& io) { io(orderNumber); }
};

/// An SMS purchase is done; the reward screen asks for its list again.
struct PurchaseSMSProductBuySuccess : Message<PurchaseSMSProductBuySuccess, Family::Purchase, 17> {
    std::string text1;
    int32_t value2 = 0;
    int32_t value3 = 0;
    void fields(auto& io) { io(text1, value2, value3); }
};

/// The classes the factory builds for this family. The check of another platform's receipt (74/6)
/// and the product choice (74/7) are only sent, and the SMS order pair (74/16, 74/17) has its own
/// small factory, so none of the four is built from a received pair.
template <>
struct pq::FamilyMessages<Family::Purchase> {
    using type = pq::MessageList<
        PurchaseGetProductIdList, PurchaseSendProductIdList, pq::At<PurchaseSendProductIdList, 3>,
        PurchaseBuySuccess, pq::At<PurchaseBuyFailed, 5>, PurchaseGetCallBackUri,
        PurchaseGetCallBackUriOk, PurchaseRequestSmsCodeSerialid, PurchaseRequestSmsCodeSerialidOk>;
};
