#pragma once
/// Family 89: invite codes. The player's code and rewards, the paged list of invited players,
/// claiming the invite reward and binding someone else's code. The factory's own table for main
/// 89 builds these.
#include "protocol/Message.h"

/// Asks for the player's invite code and rewards.
struct InviteGetInviteInfo : Message<InviteGetInviteInfo, Family::Invite, 1> {};

/// The player's code, the counts of gifts and invited players, the reward items, an info text,
/// whether the reward can be claimed and the code the player has bound (empty: none yet).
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

/// Asks for a page of the invited players, from 1.
struct InviteGetInviteList : Message<InviteGetInviteList, Family::Invite, 3> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// A page of the invited players in parallel columns: the server each plays on (`names`) and
/// the player's name (`texts2`).
struct InviteGetInviteListOk : Message<InviteGetInviteListOk, Family::Invite, 4> {
    std::vector<std::string> names;
    std::vector<std::string> texts2;
    int32_t page = 0;
    int32_t pageCount = 0;
    void fields(auto& io) { io(names, texts2, page, pageCount); }
};

/// Claims the invite reward.
struct InviteGetInviteReward : Message<InviteGetInviteReward, Family::Invite, 5> {};

/// The reward is claimed.
struct InviteGetInviteRewardOk : Message<InviteGetInviteRewardOk, Family::Invite, 6> {};

/// Binds the invite code the player typed.
struct InviteBindInvite : Message<InviteBindInvite, Family::Invite, 7> {
    std::string inviteCode;
    void fields(auto& io) { io(inviteCode); }
};

/// The binding is done. The server puts a result on the wire, but the client does not read a
/// received 89/8 at all, neither its head nor its result: the object keeps its own pair and the
/// result 0. A refusal arrives as an error reply, so every 89/8 that reaches a screen is a
/// success, whatever a server writes into it.
struct InviteBindInviteResult : Message<InviteBindInviteResult, Family::Invite, 8> {
    int32_t result = 0;
    void fields(auto& io) { io(result); }
    void protocolReaderToAbstractData(ProtocolReader* /*reader*/) override {}
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Invite> {
    using type = pq::MessageList<InviteGetInviteInfo, InviteGetInviteInfoOk, InviteGetInviteList,
                                 InviteGetInviteListOk, InviteGetInviteReward,
                                 InviteGetInviteRewardOk, InviteBindInvite, InviteBindInviteResult>;
};
