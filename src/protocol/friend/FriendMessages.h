#pragma once
/// Messages of friends, blacklist and view-player.
#include "protocol/Message.h"

/// FriendSendFriendList 27/2, sent by server.
struct FriendSendFriendList : Message<FriendSendFriendList, Family::Friend, 2> {
    std::vector<int32_t> playerIds;
    std::vector<std::string> playerNames;
    std::vector<int32_t> levels;
    std::vector<bool> sexes;
    std::vector<bool> online;
    int32_t page = 0;
    int32_t pageCount = 0;
    std::vector<int32_t> rebirthRanks;
    void fields(auto& io) {
        io(playerIds, playerNames, levels, sexes, online, page, pageCount, rebirthRanks);
    }
};

/// FriendAddFriendOk 27/4, sent by server.
struct FriendAddFriendOk : Message<FriendAddFriendOk, Family::Friend, 4> {};

/// FriendSetBlackListOk 27/8, sent by server.
struct FriendSetBlackListOk : Message<FriendSetBlackListOk, Family::Friend, 8> {};

/// FriendDeleteFriendOk 27/10, sent by server.
struct FriendDeleteFriendOk : Message<FriendDeleteFriendOk, Family::Friend, 10> {};

/// FriendCheckFriendInfo 27/11, sent by client.
struct FriendCheckFriendInfo : Message<FriendCheckFriendInfo, Family::Friend, 11> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// FriendCheckFriendInfoOk 27/12, sent by server.
// CHECK: 33 to 37 | `value33` to `value37` | int |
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
    int32_t luck = 0;
    bool doubleExpCard = false;
    int32_t combatPower = 0;
    std::string value41;
    std::vector<std::string> value42;
    void fields(auto& io) {
        io(playerId, playerName, level, communityName, job, exp, nextLevelExp, qualifyingTier,
           value9, vipLevel, value11, value12, weaponProficiency, crit, attack, attackArea, hp,
           defence, physical, value20, winRate, winCount, gameCount, isFriend, value25, title,
           weiboInfo, weiboIcon, rebirthRank, value30, disrupt, critResist, luck, doubleExpCard,
           combatPower, value41, value42);
    }
};

/// FriendSendCommunityFriendList 27/14, sent by server.
struct FriendSendCommunityFriendList
    : Message<FriendSendCommunityFriendList, Family::Friend, 14, FriendSendFriendList> {};

/// FriendSendBlackList 27/16, sent by server.
struct FriendSendBlackList
    : Message<FriendSendBlackList, Family::Friend, 16, FriendSendFriendList> {};

/// FriendSearchFriend 27/17, sent by client.
struct FriendSearchFriend : Message<FriendSearchFriend, Family::Friend, 17> {
    int32_t playerId = 0;
    std::string playerName;
    void fields(auto& io) { io(playerId, playerName); }
};

/// FriendSearchFriendOk 27/18, sent by server.
struct FriendSearchFriendOk : Message<FriendSearchFriendOk, Family::Friend, 18> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// FriendGetFriendList 27/19, sent by client.
struct FriendGetFriendList : Message<FriendGetFriendList, Family::Friend, 19> {
    int32_t page = 1;
    int32_t sexFilter = -1;
    void fields(auto& io) { io(page, sexFilter); }
};

/// FriendAddFriend 27/20, sent by client.
struct FriendAddFriend : Message<FriendAddFriend, Family::Friend, 20> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// FriendSetBlackList 27/21, sent by client.
struct FriendSetBlackList : Message<FriendSetBlackList, Family::Friend, 21> {
    int32_t playerId = 0;
    int32_t page = 1;
    void fields(auto& io) { io(playerId, page); }
};

/// FriendDeleteFriend 27/22, sent by client.
struct FriendDeleteFriend : Message<FriendDeleteFriend, Family::Friend, 22> {
    int32_t playerId = 0;
    int32_t page = 1;
    void fields(auto& io) { io(playerId, page); }
};

/// FriendGetCommunityFriendList 27/23, sent by client.
struct FriendGetCommunityFriendList : Message<FriendGetCommunityFriendList, Family::Friend, 23> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// FriendGetBlackList 27/24, sent by client.
struct FriendGetBlackList : Message<FriendGetBlackList, Family::Friend, 24> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// FriendLookEquipment 27/25, sent by client.
struct FriendLookEquipment : Message<FriendLookEquipment, Family::Friend, 25> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// FriendLookEquipmentOk 27/26, sent by server.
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
    void fields(auto& io) {
        io(slotTips0, slotTips1, slotTips2, slotTips3, slotTips4, slotTips5, slotTips6, slotTips7,
           value9, petTips);
    }
};
