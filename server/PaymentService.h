#pragma once
/// The local payment service: a small HTTP service on loopback that stands where a real
/// payment provider would. It takes prepaid-card orders and serves the web payment page with
/// its confirmation, credits the diamonds a recharge buys to the role the order names, and
/// pushes the result to that player over the game connection (the new total, or a failure
/// code). It checks what a real service would: a known role, a listed amount, a card number
/// and password present; each transaction is bound to the first role that paid with it and is
/// credited once. The callback host an order names is never used for crediting.
#include "server/PlayerStore.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace pq::server {

class GameServer;

/// How a payment or receipt came out for the player it names.
struct PaymentOutcome {
    enum class Kind { Credited, AlreadyCredited, UnknownRole, Refused };
    Kind kind = Kind::Refused;
    /// The role's diamond total after it (credited or already credited).
    int32_t total = 0;
};

/// Credits `diamonds` to the role once for the transaction: a transaction already credited to
/// the role answers its total again, one that belongs to another role is refused. A credit also
/// marks the role as one that has recharged (the recharge-reward panel's chest opens), counts
/// the recharge and its diamonds, and grants the panel's lottery `rewardDraws` more draws.
PaymentOutcome creditPayment(PlayerStore& store, int32_t roleId, const std::string& transaction,
                             int32_t diamonds, int32_t rewardDraws);
/// Tells the role's logged-in sessions the outcome (74/4 with the total, or 74/5 with `code`).
void pushPaymentOutcome(GameServer& game, int32_t roleId, const std::string& transaction,
                        const PaymentOutcome& outcome, int32_t failureCode);

/// The result codes of a failed recharge.
inline constexpr int32_t kPaymentFailed = 1;
inline constexpr int32_t kPaymentInProcess = 2;
inline constexpr int32_t kPaymentCancelled = 3;

class PaymentService {
public:
    PaymentService(PlayerStore& store, GameServer& game);
    ~PaymentService();

    /// Listens on bind:port (0 picks a free port); false when the port cannot be had.
    bool start(const std::string& bind, int port);
    void stop();
    int port() const { return port_; }

private:
    /// The recharge-reward draws one top-up grants.
    int32_t rewardDraws() const;
    PlayerStore& store_;
    GameServer& game_;
    int port_ = 0;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

} // namespace pq::server
