#pragma once
/// Family 80: the connection heartbeats, the island state (which features open from which level,
/// which island icons show, tutorial and tip settings), the item price list, the novice remark and
/// a pushed link.
#include "protocol/Message.h"

/// The connection heartbeat: 1 until the actor has logged in, 0 afterwards.
struct SystemShakeHands : Message<SystemShakeHands, Family::System, 4> {
    int32_t code = 0;
    void fields(auto& io) { io(code); }
};

/// A second heartbeat form without fields; nothing sends it.
struct SystemTopHands : Message<SystemTopHands, Family::System, 5> {};

/// Asks for the island state; the factory serves 80/11 with this class as well.
struct SystemGetIslandState : Message<SystemGetIslandState, Family::System, 7> {};

/// The island state, kept by the global state and consulted by many screens. In the level fields of
/// the king icon, the exchange shop and the world boss -1 means the feature is not offered.
/// Decoding it hands `bindTipsDelta` and `bindTipsLevel` to the bind-account reminder.
struct SystemGetIslandStateOk : Message<SystemGetIslandStateOk, Family::System, 8> {
    int32_t festivalState = 0;
    bool showRedemption = false;
    bool value3 = false;
    bool showVip = false;
    bool showLottery = false;
    bool value6 = false;
    bool showWeibo = false;
    bool showRechargeReward = false;
    bool showGrowUp = false;
    bool showInvite = false;
    int32_t strengthenOpenLevel = 0;
    int32_t communityOpenLevel = 0;
    int32_t value13 = 0;
    int32_t bossmapOpenLevel = 0;
    int32_t drawOpenLevel = 0;
    int32_t qualifyingOpenLevel = 0;
    bool value17 = false;
    int32_t teachMode = 0;
    int32_t bindTipsLevel = 0;
    int32_t bindTipsDelta = 0;
    bool value21 = false;
    bool showNotice = false;
    bool showSquare = false;
    int32_t expAddChannel0 = 0;
    int32_t expAddChannel6 = 0;
    bool rechargeRewardReady = false;
    bool iconAwardReady = false;
    bool showRecover = false;
    int32_t islandInviteChance = 0;
    int32_t hallInviteChance = 0;
    int32_t inviteMaxLevel = 0;
    int32_t islandHintDelay = 0;
    int32_t hallHintDelay = 0;
    int32_t petOpenLevel = 0;
    int32_t petInheritanceOpenLevel = 0;
    bool showTreasure = false;
    bool showVipTips = false;
    bool showBindTips = false;
    int32_t challengeValue = 0;
    int32_t kingOpenLevel = 0;
    bool value41 = true;
    int32_t exchangeOpenLevel = 0;
    int32_t worldBossOpenLevel = 20;
    bool value44 = true;
    bool showRebirth = true;
    int32_t touchDialogLevel = 0;
    int32_t crossLevel = 0;
    int32_t value48 = 0;
    std::string value49;
    std::string touchDialogText;
    int getCrossLevel() const { return crossLevel; }
    void setCrossLevel(int level) { crossLevel = level; }

    void fields(auto& io) {
        io(festivalState, showRedemption, value3, showVip, showLottery, value6, showWeibo,
           showRechargeReward, showGrowUp, showInvite, strengthenOpenLevel, communityOpenLevel,
           value13, bossmapOpenLevel, drawOpenLevel, qualifyingOpenLevel, value17, teachMode,
           bindTipsLevel, bindTipsDelta, value21, showNotice, showSquare, expAddChannel0,
           expAddChannel6, rechargeRewardReady, iconAwardReady, showRecover, islandInviteChance,
           hallInviteChance, inviteMaxLevel, islandHintDelay, hallHintDelay, petOpenLevel,
           petInheritanceOpenLevel, showTreasure, showVipTips, showBindTips, challengeValue,
           kingOpenLevel, value41, exchangeOpenLevel, worldBossOpenLevel, value44, showRebirth,
           touchDialogLevel, crossLevel, value48, value49, touchDialogText);
    }
    void readProtocolData(ProtocolReader* reader) override;
};

/// Asks for the novice remark that the tutorial message layer shows.
struct SystemGetNoviceRemark : Message<SystemGetNoviceRemark, Family::System, 11> {};

/// The novice remark text.
struct SystemGetNoviceRemarkOk : Message<SystemGetNoviceRemarkOk, Family::System, 12> {
    std::string remark;
    void fields(auto& io) { io(remark); }
};

/// Asks for the item price list.
struct SystemGetItemPriceAndVip : Message<SystemGetItemPriceAndVip, Family::System, 13> {};

/// The item prices: a flat JSON object from item id (decimal text) to integer price.
struct SystemGetItemPriceAndVipOk : Message<SystemGetItemPriceAndVipOk, Family::System, 14> {
    int32_t vip = 0;
    std::string priceJson;
    void fields(auto& io) { io(vip, priceJson); }
};

/// A pushed link that the client shows in the link display.
struct SystemEarthPush : Message<SystemEarthPush, Family::System, 15> {
    std::string link;
    std::string extra;
    void fields(auto& io) { io(link, extra); }
};

/// The battle heartbeat, with the running battle's room id.
struct SystemBattleShakeHands : Message<SystemBattleShakeHands, Family::System, 16> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// Pay-app reward list request; no screen sends it.
struct SystemGetPayAppRewardList : Message<SystemGetPayAppRewardList, Family::System, 17> {
    std::string text1;
    void fields(auto& io) { io(text1); }
};

/// Pay-app reward list; no screen reads it.
struct SystemGetPayAppRewardListOk : Message<SystemGetPayAppRewardListOk, Family::System, 18> {
    int32_t value1 = 0;
    std::vector<std::string> texts2;
    std::vector<std::string> texts3;
    std::vector<int32_t> column4;
    std::vector<int32_t> column5;
    std::vector<int32_t> column6;
    void fields(auto& io) { io(value1, texts2, texts3, column4, column5, column6); }
};

/// Pay-app reward claim; no screen sends it.
struct SystemGetPayAppReward : Message<SystemGetPayAppReward, Family::System, 19> {
    std::string text1;
    void fields(auto& io) { io(text1); }
};

/// Pay-app reward claimed; no screen reads it.
struct SystemGetPayAppRewardOk : Message<SystemGetPayAppRewardOk, Family::System, 20> {};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::System> {
    using type = pq::MessageList<SystemGetIslandState, SystemGetIslandStateOk,
                                 pq::At<SystemGetIslandState, 11>, SystemGetNoviceRemarkOk,
                                 SystemGetItemPriceAndVipOk, SystemEarthPush,
                                 SystemGetPayAppRewardList, SystemGetPayAppRewardListOk,
                                 SystemGetPayAppReward, SystemGetPayAppRewardOk>;
};
