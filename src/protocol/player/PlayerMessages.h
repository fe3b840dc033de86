#pragma once
/// Messages of the player's own data beyond the log-in record: worn equipment and the bag as
/// equipment columns, the skill and prop loadout, the player-information reply that refreshes
/// the record, another player's information panel, rankings, renaming, attribute and level-up
/// pushes, tutorial steps and the Weibo id.
#include "protocol/Message.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/friend/FriendMessages.h"

/// The worn equipment as columns, one element per item row (`count` rows), with lookups by item
/// kind. In another player's worn equipment the rows are the slots in a fixed order and an
/// empty slot has the item id -1.
struct PlayerGetBodyEquipmentOk : Message<PlayerGetBodyEquipmentOk, Family::Player, 6> {
    /// Item kinds of the rows; 0 and 1 both count as the weapon.
    static constexpr int kKindWeapon = 0;
    static constexpr int kKindWeaponToo = 1;
    static constexpr int kKindAccessory = 2;
    static constexpr int kKindFace = 3;
    static constexpr int kKindHead = 4;
    /// Subkinds of an accessory.
    static constexpr int kSubkindBody = 1;
    static constexpr int kSubkindWing = 2;
    static constexpr int kSubkindRing = 3;
    static constexpr int kSubkindNecklace = 4;
    /// Column selectors of `onGetValueByType` and `onGetAddAllEquValue`.
    static constexpr int kSelectHp = 1;
    static constexpr int kSelectAttack = 2;
    static constexpr int kSelectPhysical = 3;
    static constexpr int kSelectAttackArea = 4;
    static constexpr int kSelectCrit = 5;

    int32_t count = 0;
    std::vector<int32_t> itemIds;
    std::vector<std::string> itemDescs;
    std::vector<std::string> itemIcons;
    std::vector<std::string> animeNames;
    std::vector<std::string> itemDetails;
    std::vector<uint8_t> itemKinds;
    std::vector<uint8_t> itemSubkinds;
    std::vector<int32_t> sexes;
    std::vector<int32_t> levels;
    std::vector<int32_t> hpValues;
    std::vector<int32_t> physicalValues;
    std::vector<int32_t> attackValues;
    std::vector<int32_t> attackAreaValues;
    std::vector<int32_t> value15;
    std::vector<int32_t> value16;
    std::vector<int32_t> critValues;
    std::vector<int32_t> value18;
    std::vector<int32_t> value19;
    std::vector<std::string> timeTexts;
    std::vector<int32_t> itemCounts;
    std::vector<int32_t> proficiencies;
    std::vector<bool> expired;
    std::vector<bool> hasStrengthenInfo;
    int32_t page = 0;
    int32_t pageCount = 0;
    std::vector<int32_t> skillEffectTypes;
    std::vector<int32_t> skillEffectRanks;
    std::vector<int32_t> starLevels;
    std::vector<int32_t> hole1;
    std::vector<int32_t> hole2;
    std::vector<int32_t> hole3;
    std::vector<int32_t> mosaic1;
    std::vector<int32_t> mosaic2;
    std::vector<int32_t> mosaic3;
    /// A further column that no message fills.
    std::vector<int32_t> spareColumn;
    std::vector<int32_t> recommendedIds;
    int32_t petId = 0;

    /// The 36 columns that the worn equipment and the bag share.
    void equipmentFields(auto& io) {
        io(count, itemIds, itemDescs, itemIcons, animeNames, itemDetails, itemKinds, itemSubkinds,
           sexes, levels, hpValues, physicalValues, attackValues, attackAreaValues, value15,
           value16, critValues, value18, value19, timeTexts, itemCounts, proficiencies, expired,
           hasStrengthenInfo, page, pageCount, skillEffectTypes, skillEffectRanks, starLevels,
           hole1, hole2, hole3, mosaic1, mosaic2, mosaic3, recommendedIds);
    }
    void receiveFields(auto& io) {
        equipmentFields(io);
        io(petId);
    }
    void sendFields(auto&) {}

    /// The first row of that kind, or -1.
    int onGetIndexByType(int kind) const;
    /// Whether any row is a weapon (the argument is not used).
    bool onIsWeapon(int unused) const;
    /// The selected value of the row of that kind; 0 without such a row or for another selector.
    int onGetValueByType(int kind, int selector) const;
    /// The selected value summed over all rows; 0 for another selector.
    int onGetAddAllEquValue(int selector) const;
    /// The weapon row's level, or -1 without a weapon.
    int getWeaponLevel() const;
    int getWeaponAttack() const;
    int getWeaponId() const;
    int getWeponId() const { return getWeaponId(); }
    /// Hit points of the head, face, body, wing, first and second ring and necklace rows; 0 when
    /// there is no such row.
    int getHeadHp() const;
    int getFaceHp() const;
    int getBodyHp() const;
    int getWingHp() const;
    int getRingHp() const;
    int getRingRHp() const;
    int getNecklaceHp() const;
    /// The first ring row's item id, or 0.
    int getRingId() const;
    /// Adds `delta` to the count of the first row holding `itemId` and returns the new count;
    /// 0, changing nothing, when no row holds it.
    int updateNumberByItemId(int delta, int itemId);
    /// The equipment-part resource names, one a row.
    std::vector<std::string> getEquAnime() const;

private:
    size_t rows() const;
    /// The `nth` row (0 first) of that kind and, when `subkind` is not negative, that subkind.
    int rowOf(int kind, int subkind, int nth) const;
    const std::vector<int32_t>* column(int selector) const;
};

/// The bag page: the 36 shared equipment columns, then four columns of its own instead of the
/// battle pet.
struct PlayerGetStoreEquipmentOk
    : Message<PlayerGetStoreEquipmentOk, Family::Player, 2, PlayerGetBodyEquipmentOk> {
    std::vector<int32_t> requiredLevels;
    std::vector<int32_t> remainingDays;
    std::vector<int32_t> takenOn;
    std::vector<std::string> bagDescs;
    void receiveFields(auto& io) {
        equipmentFields(io);
        io(requiredLevels, remainingDays, takenOn, bagDescs);
    }
};

/// Puts on the chosen bag row's item: its kind and item id.
struct PlayerTakeOnEquipment : Message<PlayerTakeOnEquipment, Family::Player, 3> {
    int32_t itemKind = -1;
    int32_t itemId = -1;
    void sendFields(auto& io) { io(itemKind, itemId); }
    void receiveFields(auto&) {}
};

/// The worn equipment after putting an item on.
struct PlayerTakeOnEquipmentOk
    : Message<PlayerTakeOnEquipmentOk, Family::Player, 4, PlayerGetBodyEquipmentOk> {};

/// Asks for the worn equipment of a player (the own id or another's).
struct PlayerGetBodyEquipment : Message<PlayerGetBodyEquipment, Family::Player, 5> {
    int32_t playerId = -1;
    void sendFields(auto& io) { io(playerId); }
    void receiveFields(auto&) {}
};

/// Asks for the skill list.
struct PlayerGetSkillList : Message<PlayerGetSkillList, Family::Player, 7> {};

/// Skill or prop rows as columns, `count` rows; the loadout and battle item lists use it.
struct PlayerGetSkillListOk : Message<PlayerGetSkillListOk, Family::Player, 8> {
    int32_t count = 0;
    std::vector<int32_t> ids;
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> value5;
    std::vector<std::string> descriptions;
    std::vector<uint8_t> specialFlags;
    std::vector<uint8_t> effectKinds;
    std::vector<int32_t> effectValues;
    std::vector<int32_t> damageFactors;
    std::vector<int32_t> value11;
    std::vector<int32_t> energyCosts;
    std::vector<int32_t> value13;
    std::vector<int32_t> value14;
    void receiveFields(auto& io) {
        io(count, ids, names, icons, value5, descriptions, specialFlags, effectKinds, effectValues,
           damageFactors, value11, energyCosts, value13, value14);
    }
    void sendFields(auto&) {}
};

/// Asks for the prop list.
struct PlayerGetPropList : Message<PlayerGetPropList, Family::Player, 9> {};

/// The prop list.
struct PlayerGetPropListOk
    : Message<PlayerGetPropListOk, Family::Player, 10, PlayerGetSkillListOk> {};

/// Asks for the player's own skill loadout.
struct PlayerGetPlayerSkill : Message<PlayerGetPlayerSkill, Family::Player, 11> {};

/// The player's own skill loadout; an id of 0 is an empty slot.
struct PlayerGetPlayerSkillOk
    : Message<PlayerGetPlayerSkillOk, Family::Player, 12, PlayerGetSkillListOk> {
    /// Whether no slot is empty (true for a loadout without rows).
    bool onIsPropFull() const;
};

/// Asks for the player's own prop loadout.
struct PlayerGetPlayerProp : Message<PlayerGetPlayerProp, Family::Player, 13> {};

/// The player's own prop loadout.
struct PlayerGetPlayerPropOk
    : Message<PlayerGetPlayerPropOk, Family::Player, 14, PlayerGetSkillListOk> {};

/// Puts the chosen skill into a slot: the skill's id and the first empty slot, -1 for none.
struct PlayerChangeSkill : Message<PlayerChangeSkill, Family::Player, 15> {
    int32_t itemId = -1;
    int32_t slot = -1;
    void sendFields(auto& io) { io(itemId, slot); }
    void receiveFields(auto&) {}
};

/// The skill loadout after the change.
struct PlayerChangeSkillOk
    : Message<PlayerChangeSkillOk, Family::Player, 16, PlayerGetPlayerSkillOk> {};

/// Puts the chosen prop into a slot, as `PlayerChangeSkill`.
struct PlayerChangeProp : Message<PlayerChangeProp, Family::Player, 17, PlayerChangeSkill> {};

/// The prop loadout after the change.
struct PlayerChangePropOk : Message<PlayerChangePropOk, Family::Player, 18, PlayerGetPlayerPropOk> {
};

/// A page of the online players, as the friend list.
struct PlayerGetOnlinePlayerOk
    : Message<PlayerGetOnlinePlayerOk, Family::Player, 21, FriendSendFriendList> {};

/// Asks for a ranking of the chosen kind.
struct PlayerGetTopRecord : Message<PlayerGetTopRecord, Family::Player, 30> {
    int32_t rankType = -1;
    void sendFields(auto& io) { io(rankType); }
    void receiveFields(auto&) {}
};

/// A ranking: rank, name, ranked value and player id of each ranked player.
struct PlayerGetTopRecordOk : Message<PlayerGetTopRecordOk, Family::Player, 31> {
    std::vector<int32_t> ranks;
    std::vector<std::string> playerNames;
    std::vector<int32_t> values;
    std::vector<int32_t> playerIds;
    void receiveFields(auto& io) { io(ranks, playerNames, values, playerIds); }
    void sendFields(auto&) {}
};

/// Asks for a player's information.
struct PlayerGetPlayerInfo : Message<PlayerGetPlayerInfo, Family::Player, 32> {
    int32_t playerId = 0;
    void sendFields(auto& io) { io(playerId); }
    void receiveFields(auto&) {}
};

/// A player's information: the record's first forty fields and four more; for the logged-in
/// player it refreshes the kept record.
struct PlayerGetPlayerInfoOk : Message<PlayerGetPlayerInfoOk, Family::Player, 33>,
                               pq::PlayerRecordFields {
    int32_t value41 = 0;
    int32_t vipMark = 0;
    int32_t vipDaysLeft = 0;
    std::vector<int32_t> value44;
    void receiveFields(auto& io) {
        recordFields(io);
        io(value41, vipMark, vipDaysLeft, value44);
    }
    void sendFields(auto&) {}

    /// Copies the forty record fields into `record`, then `value41` into its `value43`, and the
    /// VIP mark and days left; the record's other fields keep their values.
    void tranferToAccountRoleActorLoginOk(AccountRoleActorLoginOk& record) const;
};

/// Renames the player.
struct PlayerRename : Message<PlayerRename, Family::Player, 35> {
    std::string newName;
    void sendFields(auto& io) { io(newName); }
    void receiveFields(auto&) {}
};

/// The new name, echoed.
struct PlayerRenameOk : Message<PlayerRenameOk, Family::Player, 36> {
    std::string newName;
    void receiveFields(auto& io) { io(newName); }
    void sendFields(auto&) {}
};

/// Asks for the buff list (sent by no screen).
struct PlayerGetBuffList : Message<PlayerGetBuffList, Family::Player, 37> {
    int32_t value1 = 0;
    void sendFields(auto& io) { io(value1); }
    void receiveFields(auto&) {}
};

/// The buff list (read by no screen).
struct PlayerGetBuffListOk : Message<PlayerGetBuffListOk, Family::Player, 38> {
    std::vector<std::string> value1;
    std::vector<std::string> value2;
    std::vector<int32_t> value3;
    std::vector<int32_t> value4;
    std::vector<int32_t> value5;
    std::vector<int32_t> value6;
    std::vector<int32_t> value7;
    void receiveFields(auto& io) { io(value1, value2, value3, value4, value5, value6, value7); }
    void sendFields(auto&) {}
};

/// Asks for the strengthen information of an item.
struct PlayerGetStrengthenInfo : Message<PlayerGetStrengthenInfo, Family::Player, 39> {
    int32_t itemId = -1;
    void sendFields(auto& io) { io(itemId); }
    void receiveFields(auto&) {}
};

/// The strengthen information of the item, as one text.
struct PlayerGetStrengthenInfoOk : Message<PlayerGetStrengthenInfoOk, Family::Player, 40> {
    std::string info;
    void fields(auto& io) { io(info); }
};

/// Asks for a bag page: the tab and the page (1 first).
struct PlayerGetStoreEquipment : Message<PlayerGetStoreEquipment, Family::Player, 41> {
    int32_t storeType = 1;
    int32_t page = 1;
    void sendFields(auto& io) { io(storeType, page); }
    void receiveFields(auto&) {}
};

/// Asks for a page of the online players.
struct PlayerGetOnlinePlayer : Message<PlayerGetOnlinePlayer, Family::Player, 42> {
    int32_t page = 1;
    void sendFields(auto& io) { io(page); }
    void receiveFields(auto&) {}
};

/// Asks for the attribute text of the level-up popup.
struct PlayerGetAttribute : Message<PlayerGetAttribute, Family::Player, 43> {};

/// The attribute text.
struct PlayerGetAttributeOk : Message<PlayerGetAttributeOk, Family::Player, 44> {
    std::string attributes;
    void receiveFields(auto& io) { io(attributes); }
    void sendFields(auto&) {}
};

/// Sets the Weibo id: `value1` is 0, then the two texts of the Weibo user callback.
struct PlayerSetWeiboId : Message<PlayerSetWeiboId, Family::Player, 45> {
    int32_t value1 = 0;
    std::string weiboText1;
    std::string weiboText2;
    void sendFields(auto& io) { io(value1, weiboText1, weiboText2); }
    void receiveFields(auto&) {}
};

/// The tutorial step reached.
struct PlayerSendTeachStep : Message<PlayerSendTeachStep, Family::Player, 46> {
    int32_t step = 0;
    void sendFields(auto& io) { io(step); }
    void receiveFields(auto&) {}
};

/// A JSON object of updated player values, decoded by the account's own callback.
struct PlayerUpdateAttribute : Message<PlayerUpdateAttribute, Family::Player, 47> {
    std::string attributeJson;
    void receiveFields(auto& io) { io(attributeJson); }
    void sendFields(auto&) {}
};

/// The player reached a level.
struct PlayerLevelUp : Message<PlayerLevelUp, Family::Player, 48> {
    int32_t level = 0;
    void receiveFields(auto& io) { io(level); }
    void sendFields(auto&) {}
};

/// Opens a player's information panel.
struct PlayerLookPlayerInfo : Message<PlayerLookPlayerInfo, Family::Player, 49> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// Another player's information panel (41 fields).
struct PlayerLookPlayerInfoOk : Message<PlayerLookPlayerInfoOk, Family::Player, 50> {
    int32_t playerId = 0;
    std::string playerName;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t nextLevelExp = 0;
    int32_t qualifyingTier = 0;
    bool value7 = false;
    int32_t vipLevel = 0;
    std::vector<std::string> value9;
    std::string value10;
    int32_t weaponProficiency = 0;
    int32_t fightingCapacity = 0;
    int32_t winRate = 0;
    int32_t gameCount = 0;
    int32_t winCount = 0;
    std::vector<std::string> weiboInfo;
    std::vector<std::string> weiboIcon;
    int32_t rebirthRank = 0;
    bool doubleExpCard = false;
    std::vector<std::string> value20;
    std::vector<std::string> slotTips0;
    std::vector<std::string> slotTips1;
    std::vector<std::string> slotTips2;
    std::vector<std::string> slotTips3;
    std::vector<std::string> slotTips4;
    std::vector<std::string> slotTips5;
    std::vector<std::string> slotTips6;
    std::vector<std::string> slotTips7;
    std::string communityName;
    std::string job;
    std::string title;
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t critResist = 0;
    int32_t physical = 0;
    int32_t disrupt = 0;
    int32_t luck = 0;
    int32_t crit = 0;
    int32_t attackArea = 0;
    std::vector<std::string> petTips;
    void receiveFields(auto& io) {
        io(playerId, playerName, level, exp, nextLevelExp, qualifyingTier, value7, vipLevel, value9,
           value10, weaponProficiency, fightingCapacity, winRate, gameCount, winCount, weiboInfo,
           weiboIcon, rebirthRank, doubleExpCard, value20, slotTips0, slotTips1, slotTips2,
           slotTips3, slotTips4, slotTips5, slotTips6, slotTips7, communityName, job, title, hp,
           attack, defence, critResist, physical, disrupt, luck, crit, attackArea, petTips);
    }
    void sendFields(auto&) {}
};

/// Puts on the chosen row of the information panel's bag list: its kind and item id.
struct PlayerChangeEquipment : Message<PlayerChangeEquipment, Family::Player, 51> {
    int32_t itemKind = -1;
    int32_t itemId = -1;
    void sendFields(auto& io) { io(itemKind, itemId); }
    void receiveFields(auto&) {}
};

/// Rewards of the tutorial: names, counts and icons.
struct PlayerRewardPlayer : Message<PlayerRewardPlayer, Family::Player, 56> {
    std::vector<std::string> rewardNames;
    std::vector<int32_t> rewardCounts;
    std::vector<std::string> rewardIcons;
    void fields(auto& io) { io(rewardNames, rewardCounts, rewardIcons); }
};

/// Asks for the tutorial rewards (sent by no screen).
struct PlayerGetRewardPlayer : Message<PlayerGetRewardPlayer, Family::Player, 57> {};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Player> {
    using type = pq::MessageList<
        PlayerGetStoreEquipmentOk, PlayerTakeOnEquipment, PlayerTakeOnEquipmentOk,
        PlayerGetBodyEquipment, PlayerGetBodyEquipmentOk, PlayerGetSkillList, PlayerGetSkillListOk,
        PlayerGetPropList, PlayerGetPropListOk, PlayerGetPlayerSkill, PlayerGetPlayerSkillOk,
        PlayerGetPlayerProp, PlayerGetPlayerPropOk, PlayerChangeSkill, PlayerChangeSkillOk,
        PlayerChangeProp, PlayerChangePropOk, PlayerGetOnlinePlayerOk, PlayerGetTopRecord,
        PlayerGetTopRecordOk, PlayerGetPlayerInfo, PlayerGetPlayerInfoOk, PlayerRename,
        PlayerRenameOk, PlayerGetStrengthenInfo, PlayerGetStrengthenInfoOk, PlayerGetStoreEquipment,
        PlayerGetOnlinePlayer, PlayerGetAttribute, PlayerGetAttributeOk, PlayerSetWeiboId,
        PlayerSendTeachStep, PlayerLevelUp, PlayerLookPlayerInfo, PlayerLookPlayerInfoOk,
        PlayerChangeEquipment, PlayerRewardPlayer>;
};
