/*
 * Turns HTTP orders into diamonds on a role in the player store. The card route and the web
 * confirm route both check the order, derive a transaction name from it, call creditPayment and
 * then pushPaymentOutcome; the web entry route only shows the order and credits nothing. The
 * transaction name is what makes a repeat harmless, because the store's payments table remembers
 * each one that was credited. The server listens on its own thread, which start() launches and
 * stop() joins.
 */
#include "server/PaymentService.h"

#include "base/Log.h"
#include "net/Scrambler.h"
#include "protocol/purchase/PaymentQuery.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/purchase/RechargeRates.h"
#include "server/Actors.h"
#include "server/GameServer.h"
#include "server/RewardsData.h"
#include "server/Session.h"

#include <charconv>
#include <httplib.h>

namespace pq::server {

using nlohmann::json;

namespace {

constexpr const char* kArea = "payment";
constexpr const char* kOrderPath = "/jovpay/post_order";
constexpr const char* kWebEntryPath = "/jovpay/input";
constexpr const char* kConfirmPath = "/jovpay/confirm";
/// Transactions credited so far, each with the role it belongs to.
constexpr const char* kPaymentsKey = "payments";

// Accepts the whole text or nothing: "50" gives 50, while "", "50x", "+50" and a number beyond 32
// bits give no value.
std::optional<int32_t> decimal(const std::string& text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

/// A stable name for a secret (a card number, a web key) that is never stored itself.
std::string fingerprint(std::string_view text) {
    // The hash goes into stored transaction names, so changing it would make payments already
    // recorded look new.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    // Filled from the last digit back, which keeps leading zeros and makes the name 16 digits long
    // whatever the hash.
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        out[static_cast<size_t>(i)] = kHex[hash & 15];
    return out;
}

// The pointer leads into state itself, so changes through it alter the stored actor. It is null
// when there is no actors list or no entry has the id.
json* actorWithId(json& state, int32_t roleId) {
    auto actors = state.find("actors");
    if (actors == state.end()) return nullptr;
    for (auto& actor : *actors)
        if (actor.is_object() && actor.value("id", 0) == roleId) return &actor;
    return nullptr;
}

// The body goes in as it is, so text that comes from a request must pass through escapeHtml first.
std::string html(std::string_view body) {
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>PelloQuin "
                       "recharge</title></head><body>";
    page += body;
    page += "</body></html>";
    return page;
}

// Double quotes are replaced too, because the web page puts the key inside a double-quoted
// attribute.
std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

/// A web order that the service can credit: its role and amount, read from the scrambled key.
struct WebOrder {
    int32_t roleId = 0;
    int32_t yuan = 0;
};

// Gives no order if any step fails: unscrambling, parsing, a missing key, a number that is not
// plain decimal, or an amount that is not listed. The page and the confirmation both call it, so
// the confirmation does not rely on what the page checked earlier.
std::optional<WebOrder> webOrder(const std::string& key) {
    std::optional<std::string> query = recharge::queryOfWebKey(key, scramblerKey());
    if (!query) return {};
    std::optional<recharge::Parameters> parameters = recharge::parseQuery(*query);
    if (!parameters) return {};
    for (std::string_view name : recharge::kWebKeys)
        if (!parameters->count(std::string(name))) return {};
    std::optional<int32_t> role = decimal(parameters->at("user_token"));
    std::optional<int32_t> yuan = decimal(parameters->at("money"));
    if (!role || !yuan || !recharge::isListedAmount(recharge::kWebPayment, *yuan)) return {};
    return WebOrder{*role, *yuan};
}

void refuseLink(httplib::Response& response) {
    response.status = 400;
    response.set_content(html("<p id=\"refused\">This payment link is not valid.</p>"),
                         "text/html; charset=utf-8");
}

} // namespace

// Finds the role first, then looks the transaction up, and only then changes anything. With 100
// diamonds held, a payment of 60 answers Credited with 160; the same call again answers
// AlreadyCredited with the current total and adds nothing.
PaymentOutcome creditPayment(PlayerStore& store, int32_t roleId, const std::string& transaction,
                             int32_t diamonds, int32_t rewardDraws) {
    PaymentOutcome outcome;
    // This answer stands unless the callback finds the actor.
    outcome.kind = PaymentOutcome::Kind::UnknownRole;
    store.update([&](json& state) {
        json* actor = actorWithId(state, roleId);
        if (!actor) return false;
        // Indexing creates the table on the first payment; a value of another type is replaced by
        // an empty object.
        json& payments = state[kPaymentsKey];
        if (!payments.is_object()) payments = json::object();
        if (auto paid = payments.find(transaction); paid != payments.end()) {
            // The table maps a transaction to the role that paid. An entry that is not an integer
            // matches no role and is refused.
            const bool same = paid->is_number_integer() && paid->get<int64_t>() == roleId;
            outcome.kind =
                same ? PaymentOutcome::Kind::AlreadyCredited : PaymentOutcome::Kind::Refused;
            outcome.total = actor->value("ticket", 0);
            return false;
        }
        // Recorded in the same callback as the diamonds, so that the entry and the credit go into
        // the state together.
        payments[transaction] = roleId;
        addValue(*actor, "ticket", diamonds);
        // Every diamond topped up is a point of VIP growth.
        addValue(*actor, "vipGrowth", diamonds);
        (*actor)["recharged"] = true;
        addValue(*actor, "rechargeTimes", 1);
        addValue(*actor, "rechargeTotal", diamonds);
        // A negative number of draws counts as none, so a payment cannot take draws away.
        addValue(*actor, "rechargeDraws", std::max(rewardDraws, 0));
        outcome.kind = PaymentOutcome::Kind::Credited;
        outcome.total = actor->value("ticket", 0);
        return true;
    });
    return outcome;
}

// A role with no session gets no message, but its credit stands, as the store was changed before
// this call. AlreadyCredited is told as a success, so a caller that wants a repeat shown as a
// failure must change the kind first.
void pushPaymentOutcome(GameServer& game, int32_t roleId, const std::string& transaction,
                        const PaymentOutcome& outcome, int32_t failureCode) {
    const bool credited = outcome.kind == PaymentOutcome::Kind::Credited ||
                          outcome.kind == PaymentOutcome::Kind::AlreadyCredited;
    game.forEachSession([&](Session& session) {
        if (session.presence().playerId != roleId) return;
        if (credited) {
            PurchaseBuySuccess success;
            success.transactionId = transaction;
            // The client gets the new total, not the number of diamonds bought.
            success.diamonds = outcome.total;
            session.push(success);
        } else {
            PurchaseBuyFailed failed;
            failed.sub = ReplyPair<PurchaseBuyFailed>::sub;
            failed.transactionId = transaction;
            failed.reason = failureCode;
            session.push(failed);
        }
    });
}

PaymentService::PaymentService(PlayerStore& store, GameServer& game) : store_(store), game_(game) {}

// Without reward data a recharge still credits its diamonds and grants no draws.
int32_t PaymentService::rewardDraws() const {
    const auto& rewards = game_.data().rewards;
    return rewards ? rewards->rechargeReward.drawsPerRecharge : 0;
}

PaymentService::~PaymentService() {
    // The thread must be joined before the members go, since destroying a joinable std::thread
    // ends the process.
    stop();
}

// The routes are registered before the port is bound, so no request can arrive ahead of its
// handler. The handlers use the store and the game server by reference, and both must outlive the
// service.
bool PaymentService::start(const std::string& bind, int port) {
    http_ = std::make_unique<httplib::Server>();
    http_->Get(kOrderPath, [this](const httplib::Request& request, httplib::Response& response) {
        // The order's card number and password are never logged or stored.
        auto param = [&](const char* name) {
            // A missing parameter reads as empty text, which the checks below refuse like an empty
            // one.
            return request.has_param(name) ? request.get_param_value(name) : std::string();
        };
        const int type = recharge::cardTypeNamed(param("card_medium"));
        std::optional<int32_t> role = decimal(param("user_token"));
        std::optional<int32_t> yuan = decimal(param("pay_amt"));
        // Web payments are kept out of the card route by their type. The two amounts are compared
        // as text, so "50" and "050" do not agree.
        const bool listed = type > recharge::kWebPayment && yuan &&
                            param("card_amt") == param("pay_amt") &&
                            recharge::isListedAmount(type, *yuan);
        if (!role || !listed || param("card_no").empty() || param("card_pwd").empty()) {
            response.status = 400;
            response.set_content("refused: not a card order", "text/plain");
            return;
        }
        // A prepaid card pays once: its number names the transaction.
        const std::string transaction =
            "card-" + fingerprint(param("card_medium") + ":" + param("card_no"));
        const PaymentOutcome outcome = creditPayment(
            store_, *role, transaction, recharge::wholeDiamondsFor(type, *yuan), rewardDraws());
        if (outcome.kind == PaymentOutcome::Kind::UnknownRole) {
            response.status = 404;
            response.set_content("refused: unknown role", "text/plain");
            return;
        }
        // A card already used is a failed order, even for the role that used it.
        PaymentOutcome told = outcome;
        // Only the copy is changed: the log, the push and the reply all speak of a used card,
        // while creditPayment keeps its own meaning for web payments.
        if (outcome.kind == PaymentOutcome::Kind::AlreadyCredited)
            told.kind = PaymentOutcome::Kind::Refused;
        logInfo(kArea, "card order for role ", *role, ": ",
                told.kind == PaymentOutcome::Kind::Credited ? "credited" : "card already used");
        pushPaymentOutcome(game_, *role, transaction, told, kPaymentFailed);
        response.set_content(told.kind == PaymentOutcome::Kind::Credited ? "ok" : "used",
                             "text/plain");
    });
    http_->Get(kWebEntryPath, [](const httplib::Request& request, httplib::Response& response) {
        const std::string key = request.has_param("key") ? request.get_param_value("key") : "";
        std::optional<WebOrder> order = webOrder(key);
        if (!order) return refuseLink(response);
        // The amounts shown come from the key itself, and the form sends that same key back, so
        // the confirmation works out the same order.
        const int32_t diamonds = recharge::wholeDiamondsFor(recharge::kWebPayment, order->yuan);
        std::string body = "<h1>PelloQuin recharge</h1><p id=\"order\">" +
                           std::to_string(order->yuan) + " yuan buy " + std::to_string(diamonds) +
                           " diamonds.</p><form method=\"post\" action=\"" + kConfirmPath +
                           "\"><input type=\"hidden\" name=\"key\" value=\"" + escapeHtml(key) +
                           "\"><button id=\"confirm\" type=\"submit\">Confirm payment</button>"
                           "</form>"
                           // A link that ends in #confirm presses the button as it loads.
                           "<script>if (location.hash === '#confirm') "
                           "document.getElementById('confirm').click();</script>";
        response.set_content(html(body), "text/html; charset=utf-8");
    });
    http_->Post(kConfirmPath, [this](const httplib::Request& request, httplib::Response& response) {
        const std::string key = request.has_param("key") ? request.get_param_value("key") : "";
        std::optional<WebOrder> order = webOrder(key);
        if (!order) return refuseLink(response);
        // One page, one payment: pressing confirm again credits nothing more.
        const std::string transaction = "web-" + fingerprint(key);
        const PaymentOutcome outcome = creditPayment(
            store_, order->roleId, transaction,
            recharge::wholeDiamondsFor(recharge::kWebPayment, order->yuan), rewardDraws());
        if (outcome.kind == PaymentOutcome::Kind::UnknownRole) {
            response.status = 404;
            response.set_content(html("<p id=\"refused\">Unknown player.</p>"),
                                 "text/html; charset=utf-8");
            return;
        }
        logInfo(kArea, "web payment for role ", order->roleId, ": ",
                outcome.kind == PaymentOutcome::Kind::Credited ? "credited" : "already credited");
        // Pressing confirm again reaches this too, and pushes the current total as a success.
        pushPaymentOutcome(game_, order->roleId, transaction, outcome, kPaymentFailed);
        response.set_content(
            html("<p id=\"done\">Payment received. You may return to the game.</p>"),
            "text/html; charset=utf-8");
    });
    // Port 0 asks the system for a free port and yields its number; a given port yields itself, or
    // -1 when it cannot be bound.
    port_ =
        port == 0 ? http_->bind_to_any_port(bind) : (http_->bind_to_port(bind, port) ? port : -1);
    if (port_ <= 0) {
        logWarn(kArea, "cannot listen for payments on ", bind, ":", port,
                "; recharges are not taken");
        // Dropping the server here leaves port() at 0 and gives a later stop() nothing to do.
        http_.reset();
        port_ = 0;
        return false;
    }
    // listen_after_bind blocks until the server stops, hence the thread.
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Waits up to a second (500 times 2 ms) for the server to run, so that a stop() soon after
    // start() finds it running.
    for (int i = 0; i < 500 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    logInfo(kArea, "payment service on ", bind, ":", port_);
    return true;
}

void PaymentService::stop() {
    // Stopping makes the listening call return, the join waits for that, and only then is the
    // server destroyed, since the thread still uses it. A second call finds nothing left to do.
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
}

} // namespace pq::server
