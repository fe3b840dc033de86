#pragma once
/// Messages of invite codes.
#include "protocol/Message.h"

/// InviteGetInviteInfo 89/1, sent by client.
struct InviteGetInviteInfo : Message<InviteGetInviteInfo, Family::Invite, 1> {};

/// InviteGetInviteInfoOk 89/2, sent by server.
struct InviteGetInviteInfoOk : Message<InviteGetInviteInfoOk, Family::Invite, 2> {
    std::string inviteCode;
    int32_t giftCount = 0;
    int32_t invitedCount = 0;
    std::vector<std::string> rewardNames;
    std::vector<std::string> rewardIcons;
    std::vector<int32_t> rewardCounts;
    std::string infoText;
    bool canReceive = false;
    std::string inviterCode;
    void fields(auto& io) {
        io(inviteCode, giftCount, invitedCount, rewardNames, rewardIcons, rewardCounts, infoText,
           canReceive, inviterCode);
    }
};

/// InviteGetInviteList 89/3, sent by client.
struct InviteGetInviteList : Message<InviteGetInviteList, Family::Invite, 3> {
    int32_t page = 0;
    void fields(auto& io) { io(page); }
};

/// InviteGetInviteListOk 89/4, sent by server.
struct InviteGetInviteListOk : Message<InviteGetInviteListOk, Family::Invite, 4> {
    std::vector<std::string> names;
    std::vector<std::string> texts2;
    int32_t page = 0;
    int32_t pageCount = 0;
    void fields(auto& io) { io(names, texts2, page, pageCount); }
};

/// InviteGetInviteReward 89/5, sent by client.
struct InviteGetInviteReward : Message<InviteGetInviteReward, Family::Invite, 5> {};

/// InviteGetInviteRewardOk 89/6, sent by server.
struct InviteGetInviteRewardOk : Message<InviteGetInviteRewardOk, Family::Invite, 6> {};

/// InviteBindInvite 89/7, sent by client.
struct InviteBindInvite : Message<InviteBindInvite, Family::Invite, 7> {
    std::string inviteCode;
    void fields(auto& io) { io(inviteCode); }
};

/// InviteBindInviteResult 89/8, sent by server.
// CHECK: no table found
struct InviteBindInviteResult : Message<InviteBindInviteResult, Family::Invite, 8> {};
