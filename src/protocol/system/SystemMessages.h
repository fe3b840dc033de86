#pragma once
/// Messages of the island state, heartbeats and system pushes.
#include "protocol/Message.h"

/// SystemShakeHands 80/4, sent by client.
struct SystemShakeHands : Message<SystemShakeHands, Family::System, 4> {
    int32_t code = 0;
    void fields(auto& io) { io(code); }
};

/// SystemTopHands 80/5, sent by client.
struct SystemTopHands : Message<SystemTopHands, Family::System, 5> {};

/// SystemGetIslandState 80/7, sent by client.
struct SystemGetIslandState : Message<SystemGetIslandState, Family::System, 7> {};

/// SystemGetIslandStateOk 80/8, sent by server.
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
};

/// SystemGetNoviceRemark 80/11, sent by client.
struct SystemGetNoviceRemark : Message<SystemGetNoviceRemark, Family::System, 11> {};

/// SystemGetNoviceRemarkOk 80/12, sent by server.
struct SystemGetNoviceRemarkOk : Message<SystemGetNoviceRemarkOk, Family::System, 12> {
    std::string remark;
    void fields(auto& io) { io(remark); }
};

/// SystemGetItemPriceAndVip 80/13, sent by client.
struct SystemGetItemPriceAndVip : Message<SystemGetItemPriceAndVip, Family::System, 13> {};

/// SystemGetItemPriceAndVipOk 80/14, sent by server.
struct SystemGetItemPriceAndVipOk : Message<SystemGetItemPriceAndVipOk, Family::System, 14> {
    int32_t vip = 0;
    std::string priceJson;
    void fields(auto& io) { io(vip, priceJson); }
};

/// SystemEarthPush 80/15, sent by server.
struct SystemEarthPush : Message<SystemEarthPush, Family::System, 15> {
    std::string link;
    std::string extra;
    void fields(auto& io) { io(link, extra); }
};

/// SystemBattleShakeHands 80/16, sent by client.
struct SystemBattleShakeHands : Message<SystemBattleShakeHands, Family::System, 16> {
    int32_t roomId = 0;
    void fields(auto& io) { io(roomId); }
};

/// SystemGetPayAppRewardList 80/17, sent by client.
struct SystemGetPayAppRewardList : Message<SystemGetPayAppRewardList, Family::System, 17> {
    std::string text1;
    void fields(auto& io) { io(text1); }
};

/// SystemGetPayAppRewardListOk 80/18, sent by server.
struct SystemGetPayAppRewardListOk : Message<SystemGetPayAppRewardListOk, Family::System, 18> {
    int32_t value1 = 0;
    std::vector<std::string> texts2;
    std::vector<std::string> texts3;
    std::vector<int32_t> column4;
    std::vector<int32_t> column5;
    std::vector<int32_t> column6;
    void fields(auto& io) { io(value1, texts2, texts3, column4, column5, column6); }
};

/// SystemGetPayAppReward 80/19, sent by client.
struct SystemGetPayAppReward : Message<SystemGetPayAppReward, Family::System, 19> {
    std::string text1;
    void fields(auto& io) { io(text1); }
};

/// SystemGetPayAppRewardOk 80/20, sent by server.
struct SystemGetPayAppRewardOk : Message<SystemGetPayAppRewardOk, Family::System, 20> {};
