// Family 74: recharge. Where the payment service reports back to (the game server's own host
// and port), and the check of a store receipt, credited once to the role that first sent it.
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/purchase/RechargeRates.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/PaymentService.h"
#include "server/RewardsData.h"
#include "server/Session.h"

#include <charconv>

namespace pq::server {
namespace {

/// The receipts a store purchase that failed, or was cancelled, is checked with.
constexpr const char* kFailedReceipt = "0";
constexpr const char* kCancelledReceipt = "-1";
/// The local store's receipts name a product: this prefix and an amount of the web list.
constexpr std::string_view kProductPrefix = "pq.diamonds.";
/// Packs the local store lists.
constexpr size_t kStoreProducts = 6;

/// The diamonds a receipt of the local store buys; none for a receipt it did not issue.
std::optional<int32_t> receiptDiamonds(const std::string& receipt) {
    if (!receipt.starts_with(kProductPrefix)) return {};
    const std::string_view amount = std::string_view(receipt).substr(kProductPrefix.size());
    int32_t yuan = 0;
    auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), yuan);
    if (error != std::errc() || end != amount.data() + amount.size() ||
        !recharge::isListedAmount(recharge::kWebPayment, yuan))
        return {};
    return recharge::wholeDiamondsFor(recharge::kWebPayment, yuan);
}

template <typename Check>
void checkReceipt(Session& session, const Check& check) {
    const std::string& transaction = check.transactionId;
    const std::string& receipt = check.receipt;
    // The receipt belongs to whoever is logged in on this connection, whatever id it names.
    const int32_t role = session.presence().playerId;
    if (role == 0) return session.refuse(check, ErrorCode::Refused, "Please log in first.");
    PurchaseBuyFailed failed;
    failed.sub = ReplyPair<PurchaseBuyFailed>::sub;
    failed.transactionId = transaction;
    if (transaction.empty() || receipt == kFailedReceipt || receipt == kCancelledReceipt) {
        failed.reason = receipt == kCancelledReceipt ? kPaymentCancelled : kPaymentFailed;
        return session.reply(failed);
    }
    std::optional<int32_t> diamonds = receiptDiamonds(receipt);
    if (!diamonds) {
        failed.reason = kPaymentFailed;
        return session.reply(failed);
    }
    const auto& rewards = session.data().rewards;
    const PaymentOutcome outcome =
        creditPayment(session.store(), role, transaction, *diamonds,
                      rewards ? rewards->rechargeReward.drawsPerRecharge : 0);
    if (outcome.kind != PaymentOutcome::Kind::Credited &&
        outcome.kind != PaymentOutcome::Kind::AlreadyCredited) {
        failed.reason = kPaymentFailed;
        return session.reply(failed);
    }
    PurchaseBuySuccess success;
    success.transactionId = transaction;
    success.diamonds = outcome.total;
    session.reply(success);
}

} // namespace

void registerPurchaseHandlers(HandlerRegistry& registry) {
    registry.on<PurchaseGetCallBackUri>([](Session& session, PurchaseGetCallBackUri&) {
        PurchaseGetCallBackUriOk reply;
        reply.callbackUri = "127.0.0.1";
        reply.value2 = std::to_string(session.server().port());
        session.reply(reply);
    });
    registry.on<PurchaseSendProductCheckInfo>(
        [](Session& session, PurchaseSendProductCheckInfo& check) {
            checkReceipt(session, check);
        });
    registry.on<PurchaseAndroidSendProductCheckInfo>(
        [](Session& session, PurchaseAndroidSendProductCheckInfo& check) {
            checkReceipt(session, check);
        });
    // The local store sells the amounts of the web list as diamond packs.
    registry.on<PurchaseGetProductIdList>([](Session& session, PurchaseGetProductIdList&) {
        PurchaseSendProductIdList list;
        int picture = 0;
        for (int32_t yuan : recharge::cardAmounts(recharge::kWebPayment)) {
            if (list.productIds.size() == kStoreProducts) break;
            list.productIds.push_back(std::string(kProductPrefix) + std::to_string(yuan));
            list.texts2.push_back("payment_pack_" + std::to_string(++picture));
            list.values3.push_back(recharge::wholeDiamondsFor(recharge::kWebPayment, yuan));
        }
        session.reply(list);
    });
    // The product about to be bought: the receipt that follows is what counts.
    registry.on<PurchaseSendProductId>([](Session&, PurchaseSendProductId&) {});
}

} // namespace pq::server
