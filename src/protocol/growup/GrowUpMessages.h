#pragma once
/// Family 88: the growth fund. The fund's state, buying a fund, collecting its payout and the
/// explanation table. Its three tiers are primary, intermediate and advanced.
#include "protocol/Message.h"

/// Asks for the state of the growth fund.
struct GrowUpGetInfo : Message<GrowUpGetInfo, Family::GrowUp, 1> {};

/// The state of the growth fund: per tier two figures and whether it may be bought, the shown
/// numbers, the highest level at which a fund may be bought, and `fundStatus` (0 none bought,
/// 1 next payout not reached, 2 a payout to collect, 3 all collected). The factory builds it with
/// 88/2; the default constructor's pair is the request's.
struct GrowUpInfoData : Message<GrowUpInfoData, Family::GrowUp, 1> {
    static constexpr uint8_t kReplySub = 2;
    GrowUpInfoData() = default;
    GrowUpInfoData(uint8_t main, uint8_t sub) {
        this->main = main;
        this->sub = sub;
    }
    std::vector<int32_t> primary;
    std::vector<int32_t> intermediate;
    std::vector<int32_t> advanced;
    bool canBuyPrimary = false;
    bool canBuyIntermediate = false;
    bool canBuyAdvanced = false;
    bool flag7 = false;
    int32_t grade = 0;
    int32_t sum = 0;
    int32_t rebates = 0;
    int32_t accumulative = 0;
    int32_t buyLevelLimit = 0;
    int32_t fundStatus = 0;
    void fields(auto& io) {
        io(primary, intermediate, advanced, canBuyPrimary, canBuyIntermediate, canBuyAdvanced,
           flag7, grade, sum, rebates, accumulative, buyLevelLimit, fundStatus);
    }
};

/// Buys a fund tier (0 primary, 1 intermediate, 2 advanced): sent as 88/3 carrying only
/// `fundLevel`; the reply 88/4 (built by the factory with that pair) carries only `success` and
/// `message`.
struct GrowUpBuyData : Message<GrowUpBuyData, Family::GrowUp, 3> {
    static constexpr uint8_t kReplySub = 4;
    GrowUpBuyData() = default;
    GrowUpBuyData(uint8_t main, uint8_t sub) {
        this->main = main;
        this->sub = sub;
    }
    int32_t fundLevel = 0;
    bool success = false;
    std::string message;
    void sendFields(auto& io) { io(fundLevel); }
    void receiveFields(auto& io) { io(success, message); }
};

/// Collects the fund's payout: sent as 88/5 without fields; the reply 88/6 (the same class, its
/// pair taken from the received head) carries `success` and `message`.
struct GrowUpGetFund : Message<GrowUpGetFund, Family::GrowUp, 5> {
    static constexpr uint8_t kReplySub = 6;
    bool success = false;
    std::string message;
    void sendFields(auto&) {}
    void receiveFields(auto& io) { io(success, message); }
};

/// Asks for the explanation table of the growth fund.
struct GrowupGetExplainData : Message<GrowupGetExplainData, Family::GrowUp, 9> {};

/// The explanation table: per tier a column of player levels and one of diamonds. Its constructor
/// stores the request's pair 88/9; a received head replaces it with 88/10.
struct GrowupGetExplainDataOk : Message<GrowupGetExplainDataOk, Family::GrowUp, 9> {
    std::vector<int32_t> primaryLevels;
    std::vector<int32_t> primaryDiamonds;
    std::vector<int32_t> intermediateLevels;
    std::vector<int32_t> intermediateDiamonds;
    std::vector<int32_t> advancedLevels;
    std::vector<int32_t> advancedDiamonds;
    void fields(auto& io) {
        io(primaryLevels, primaryDiamonds, intermediateLevels, intermediateDiamonds, advancedLevels,
           advancedDiamonds);
    }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::GrowUp> {
    using type = pq::MessageList<pq::AsSub<GrowUpInfoData, GrowUpInfoData::kReplySub>,
                                 pq::AsSub<GrowUpBuyData, GrowUpBuyData::kReplySub>,
                                 pq::At<GrowUpGetFund, GrowUpGetFund::kReplySub>,
                                 pq::At<GrowupGetExplainDataOk, 10>>;
};
