#pragma once
/// Messages of the friend lists (friends, community friends, blacklist), adding, deleting and
/// blacklisting players, searching a player by id, and another player's information and
/// equipment tips.
#include "protocol/Message.h"

/// A page of listed players, one column element per player. It carries the friend list, the
/// community-friend list (sub 14) and the blacklist (sub 16); screens tell them apart by sub.
struct FriendSendFriendList : Message<FriendSendFriendList, Family::Friend, 2> {
    std::vector<int32_t> playerIds;
    std::vector<std::string> playerNames;
    std::vector<int32_t> levels;
    std::vector<bool> sexes;
    std::vector<bool> online;
    int32_t page = 0;
    int32_t pageCount = 0;
    std::vector<int32_t> rebirthRanks;
    void receiveFields(auto& io) {
        io(playerIds, playerNames, levels, sexes, online, page, pageCount, rebirthRanks);
    }
    void sendFields(auto&) {}
};

/// The player was added as a friend.
struct FriendAddFriendOk : Message<FriendAddFriendOk, Family::Friend, 4> {};

/// The player was put on the blacklist.
struct FriendSetBlackListOk : Message<FriendSetBlackListOk, Family::Friend, 8> {};

/// The friend was deleted.
struct FriendDeleteFriendOk : Message<FriendDeleteFriendOk, Family::Friend, 10> {};

/// Asks for the viewed player's information.
struct FriendCheckFriendInfo : Message<FriendCheckFriendInfo, Family::Friend, 11> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// The viewed player's information (42 fields); rates are in hundredths of a percent.
struct FriendCheckFriendInfoOk : Message<FriendCheckFriendInfoOk, Family::Friend, 12> {
    int32_t playerId = 0;
    std::string playerName;
    int32_t level = 0;
    std::string communityName;
    std::string job;
    int32_t exp = 0;
    int32_t nextLevelExp = 0;
    int32_t qualifyingTier = 0;
    bool value9 = false;
    int32_t vipLevel = 0;
    std::vector<std::string> value11;
    std::string value12;
    int32_t weaponProficiency = 0;
    int32_t crit = 0;
    int32_t attack = 0;
    int32_t attackArea = 0;
    int32_t hp = 0;
    int32_t defence = 0;
    int32_t physical = 0;
    int32_t value20 = 0;
    int32_t winRate = 0;
    int32_t winCount = 0;
    int32_t gameCount = 0;
    bool isFriend = false;
    bool value25 = false;
    std::string title;
    std::vector<std::string> weiboInfo;
    std::vector<std::string> weiboIcon;
    int32_t rebirthRank = 0;
    int32_t value30 = 0;
    int32_t disrupt = 0;
    int32_t critResist = 0;
    int32_t value33 = 0;
    int32_t value34 = 0;
    int32_t value35 = 0;
    int32_t value36 = 0;
    int32_t value37 = 0;
    int32_t luck = 0;
    bool doubleExpCard = false;
    int32_t combatPower = 0;
    std::string value41;
    std::vector<std::string> value42;
    void receiveFields(auto& io) {
        io(playerId, playerName, level, communityName, job, exp, nextLevelExp, qualifyingTier,
           value9, vipLevel, value11, value12, weaponProficiency, crit, attack, attackArea, hp,
           defence, physical, value20, winRate, winCount, gameCount, isFriend, value25, title,
           weiboInfo, weiboIcon, rebirthRank, value30, disrupt, critResist, value33, value34,
           value35, value36, value37, luck, doubleExpCard, combatPower, value41, value42);
    }
    void sendFields(auto&) {}
};

/// The community-friend list as a class of its own; the factory serves 27/14 with
/// `FriendSendFriendList` instead.
struct FriendSendCommunityFriendList
    : Message<FriendSendCommunityFriendList, Family::Friend, 14, FriendSendFriendList> {};

/// The blacklist as a class of its own; the factory serves 27/16 with `FriendSendFriendList`.
struct FriendSendBlackList
    : Message<FriendSendBlackList, Family::Friend, 16, FriendSendFriendList> {};

/// Searches a player by the id typed in; the name stays empty.
struct FriendSearchFriend : Message<FriendSearchFriend, Family::Friend, 17> {
    int32_t playerId = 0;
    std::string playerName;
    void fields(auto& io) { io(playerId, playerName); }
};

/// The id of the player found.
struct FriendSearchFriendOk : Message<FriendSearchFriendOk, Family::Friend, 18> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// Asks for a page of the friend list (1 first); the other-sex picker filters by sex, which
/// otherwise stays -1.
struct FriendGetFriendList : Message<FriendGetFriendList, Family::Friend, 19> {
    static constexpr int32_t kAnySex = -1;
    int32_t page = 1;
    int32_t sexFilter = kAnySex;
    void sendFields(auto& io) { io(page, sexFilter); }
    void receiveFields(auto&) {}
};

/// Adds a player as a friend.
struct FriendAddFriend : Message<FriendAddFriend, Family::Friend, 20> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// Puts a player on the blacklist, with the page of the list shown.
struct FriendSetBlackList : Message<FriendSetBlackList, Family::Friend, 21> {
    int32_t playerId = 0;
    int32_t page = 1;
    void sendFields(auto& io) { io(playerId, page); }
    void receiveFields(auto&) {}
};

/// Deletes a friend, with the page of the list shown.
struct FriendDeleteFriend : Message<FriendDeleteFriend, Family::Friend, 22> {
    int32_t playerId = 0;
    int32_t page = 1;
    void sendFields(auto& io) { io(playerId, page); }
    void receiveFields(auto&) {}
};

/// Asks for a page of the community-friend list.
struct FriendGetCommunityFriendList : Message<FriendGetCommunityFriendList, Family::Friend, 23> {
    int32_t page = 1;
    void sendFields(auto& io) { io(page); }
    void receiveFields(auto&) {}
};

/// Asks for a page of the blacklist.
struct FriendGetBlackList : Message<FriendGetBlackList, Family::Friend, 24> {
    int32_t page = 1;
    void sendFields(auto& io) { io(page); }
    void receiveFields(auto&) {}
};

/// Asks for the viewed player's equipment tips.
struct FriendLookEquipment : Message<FriendLookEquipment, Family::Friend, 25> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// The item-tip texts of the viewed player's equipment slots 0 to 7 and of the pet.
struct FriendLookEquipmentOk : Message<FriendLookEquipmentOk, Family::Friend, 26> {
    std::vector<std::string> slotTips0;
    std::vector<std::string> slotTips1;
    std::vector<std::string> slotTips2;
    std::vector<std::string> slotTips3;
    std::vector<std::string> slotTips4;
    std::vector<std::string> slotTips5;
    std::vector<std::string> slotTips6;
    std::vector<std::string> slotTips7;
    int32_t value9 = 0;
    std::vector<std::string> petTips;
    void receiveFields(auto& io) {
        io(slotTips0, slotTips1, slotTips2, slotTips3, slotTips4, slotTips5, slotTips6, slotTips7,
           value9, petTips);
    }
    void sendFields(auto&) {}
};

/// The community-friend list as the factory builds it (a `FriendSendFriendList` under sub 14),
/// for a subscription.
using FriendCommunityListPage =
    pq::AsSub<FriendSendFriendList, FriendSendCommunityFriendList::kSub>;
/// The blacklist as the factory builds it (a `FriendSendFriendList` under sub 16).
using FriendBlackListPage = pq::AsSub<FriendSendFriendList, FriendSendBlackList::kSub>;

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Friend> {
    using type =
        pq::MessageList<FriendSendFriendList, FriendAddFriendOk, FriendSetBlackListOk,
                        FriendDeleteFriendOk, FriendCheckFriendInfo, FriendCheckFriendInfoOk,
                        FriendCommunityListPage, FriendBlackListPage, FriendSearchFriend,
                        FriendSearchFriendOk, FriendGetFriendList, FriendAddFriend,
                        FriendSetBlackList, FriendDeleteFriend, FriendGetCommunityFriendList,
                        FriendGetBlackList, FriendLookEquipmentOk>;
};
