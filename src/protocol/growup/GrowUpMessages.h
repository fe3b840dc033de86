#pragma once
/// Messages of the growth fund.
#include "protocol/Message.h"

/// GrowUpGetInfo 88/1, sent by client.
struct GrowUpGetInfo : Message<GrowUpGetInfo, Family::GrowUp, 1> {};

/// GrowUpInfoData 88/2, sent by server.
struct GrowUpInfoData : Message<GrowUpInfoData, Family::GrowUp, 2> {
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

/// GrowupGetExplainData 88/9, sent by client.
struct GrowupGetExplainData : Message<GrowupGetExplainData, Family::GrowUp, 9> {};

/// GrowupGetExplainDataOk 88/10, sent by server.
struct GrowupGetExplainDataOk : Message<GrowupGetExplainDataOk, Family::GrowUp, 10> {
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

/// The fund purchase: sent as 88/3 with the chosen fund, answered as 88/4.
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

/// Takes the fund's reward: sent as 88/5 without fields, answered as 88/6.
struct GrowUpGetFund : Message<GrowUpGetFund, Family::GrowUp, 5> {
    bool success = false;
    std::string message;
    void sendFields(auto&) {}
    void receiveFields(auto& io) { io(success, message); }
};
