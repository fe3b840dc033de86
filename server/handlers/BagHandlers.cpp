// The bag's side of family 21 and the item uses it leads to: the store pages of the bag by tab,
// putting an item on (the popup's take-on and the panel's change, which is followed by the
// fresh worn list and player information), an item's strengthen text, the rename card (21/35),
// the clean-slate card (70/51) and gift bags (90/1). What an actor owns lives in its "items".
#include "protocol/battle/BattleMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/spree/SpreeMessages.h"
#include "server/Actors.h"
#include "server/BagData.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/Session.h"

#include <algorithm>

namespace pq::server {
namespace {

using nlohmann::json;

enum StoreTab : int32_t { kWeaponsTab = 1, kDressTab = 2, kOtherTab = 3 };
// Item ids that useOne() spends for a rename and for a reset of the failure count.
constexpr int32_t kRenameCard = 437, kCleanSlateCard = 439;

// Tab 1 takes kinds 0 and 1, tab 2 kinds 2 to 4, and any other tab value, not just 3, takes kinds
// from 5 up. A negative kind fits no tab.
bool fitsTab(int32_t tab, int kind) {
    switch (tab) {
    case kWeaponsTab: return kind == 0 || kind == 1;
    case kDressTab: return kind >= 2 && kind <= 4;
    default: return kind >= 5;
    }
}

// The kinds of the first two tabs together. The same test decides what putOn() accepts and which
// rows of a store page show a level and hide their count.
bool wearable(const ItemData& item) {
    return item.kind >= 0 && item.kind <= 4;
}

/// Items that take the same place on the body; rings take two.
bool samePlace(const ItemData& a, const ItemData& b) {
    // Kinds 0 and 1 share one place, so a piece of kind 1 replaces one of kind 0.
    const bool weaponA = a.kind <= 1, weaponB = b.kind <= 1;
    if (weaponA || weaponB) return weaponA && weaponB;
    if (a.kind != b.kind) return false;
    // Within kind 2 the subkind tells the places apart: subkinds 1 and 3 can be worn together. For
    // kinds 3 and 4 the kind alone decides.
    return a.kind != 2 || a.subkind == b.subkind;
}

std::string timeText(int32_t days, const std::string& language) {
    return language == "en" ? std::to_string(days) + (days == 1 ? " day" : " days")
                            : std::to_string(days) + "天";
}

/// The owned rows of one tab, in the order the actor got them.
std::vector<const json*> ownedOfTab(const json& actor, const GameData& data, int32_t tab) {
    // The pointers lead into the caller's actor, so they hold only while that JSON is neither
    // changed nor destroyed.
    std::vector<const json*> rows;
    const auto items = actor.find("items");
    if (items == actor.end() || !items->is_array()) return rows;
    for (const json& owned : *items) {
        if (!owned.is_object()) continue;
        const ItemData* item = data.item(owned.value("id", 0));
        // Ids that the game data does not know are dropped here, which is what lets storePage()
        // dereference its item lookup without a check. A row without a count stands for one item.
        if (item && fitsTab(tab, item->kind) && owned.value("count", 1) > 0) rows.push_back(&owned);
    }
    return rows;
}

// Builds one page as parallel columns: entry i of every list describes the same owned row, so a
// new column needs exactly one push per turn of the loop.
PlayerGetStoreEquipmentOk storePage(const json& actor, const GameData& data, int32_t tab,
                                    int32_t page, const std::string& language) {
    const std::vector<const json*> rows = ownedOfTab(actor, data, tab);
    const int32_t size = data.bag ? data.bag->pageSize : 6;
    // Rounds up, and an empty tab still has one page. With 6 rows a page, 13 rows give (13 + 5) /
    // 6 = 3 pages.
    const int32_t pages =
        std::max<int32_t>(1, static_cast<int32_t>((rows.size() + size - 1) / size));
    // A page outside the range is moved to the nearest one rather than refused: of 3 pages, 0
    // becomes 1 and 9 becomes 3. The reply carries the page really shown.
    page = std::clamp(page, 1, pages);
    PlayerGetStoreEquipmentOk p;
    p.page = page;
    p.pageCount = pages;
    const size_t from = static_cast<size_t>(page - 1) * static_cast<size_t>(size);
    // The last page may be short: page 3 of 13 rows at 6 a page runs from 12 to min(13, 18) = 13,
    // a single row.
    const size_t to = std::min(rows.size(), from + static_cast<size_t>(size));
    for (size_t i = from; i < to; ++i) {
        const json& owned = *rows[i];
        const ItemData& item = *data.item(owned.value("id", 0));
        // A missing value reads as -1, which shows no time text and does not count as expired.
        // Zero means expired, and a positive number is the days left.
        const int32_t days = owned.value("days", -1);
        p.itemIds.push_back(item.id);
        p.itemDescs.push_back(item.name.in(language));
        p.itemIcons.push_back(item.icon);
        p.animeNames.push_back(item.anime);
        p.itemDetails.push_back(item.name.in(language) + "\n" + item.description.in(language));
        p.itemKinds.push_back(static_cast<uint8_t>(item.kind));
        p.itemSubkinds.push_back(static_cast<uint8_t>(item.subkind));
        p.sexes.push_back(item.sex);
        p.levels.push_back(wearable(item) ? item.level : 0);
        p.hpValues.push_back(item.hp);
        p.physicalValues.push_back(item.physical);
        p.attackValues.push_back(item.attack);
        p.attackAreaValues.push_back(item.attackArea);
        // These columns have no value here but still get a zero for each row, so that they stay as
        // long as the others.
        for (auto* column : {&p.value15, &p.value16, &p.value18, &p.value19, &p.proficiencies,
                             &p.skillEffectTypes, &p.skillEffectRanks, &p.starLevels, &p.hole1,
                             &p.hole2, &p.hole3, &p.mosaic1, &p.mosaic2, &p.mosaic3})
            column->push_back(0);
        p.critValues.push_back(item.crit);
        p.timeTexts.push_back(days > 0 ? timeText(days, language) : "");
        // A piece of equipment is one item, however often it was bought.
        p.itemCounts.push_back(wearable(item) ? -1 : owned.value("count", 1));
        p.expired.push_back(days == 0);
        p.hasStrengthenInfo.push_back(wearable(item));
        p.recommendedIds.push_back(0);
        p.requiredLevels.push_back(item.level);
        p.remainingDays.push_back(days);
        p.takenOn.push_back(owned.value("worn", false) ? 1 : 0);
        p.bagDescs.push_back(item.name.in(language));
    }
    p.count = static_cast<int32_t>(p.itemIds.size());
    return p;
}

/// Puts the owned item on, taking off what held its place; false when it is not owned, not
/// wearable or expired.
bool putOn(json& actor, const GameData& data, int32_t itemId) {
    const ItemData* wanted = data.item(itemId);
    if (!wanted || !wearable(*wanted)) return false;
    json& items = actor["items"];
    json* chosen = nullptr;
    // Among several copies that have not expired, the last one not worn wins; a worn copy is
    // chosen only when no other is left. This lets a second copy of a ring go on beside the first.
    // With no items at all the loop finds nothing and the call fails.
    for (json& owned : items)
        if (owned.is_object() && owned.value("id", 0) == itemId && owned.value("days", -1) != 0 &&
            (!chosen || !owned.value("worn", false)))
            chosen = &owned;
    if (!chosen) return false;
    // A piece already worn counts as success and changes nothing. Kind 2, subkind 3, the one with
    // two places, goes on to the steps below, where the chosen copy is left out of the list of
    // rivals.
    if (chosen->value("worn", false) && !(wanted->kind == 2 && wanted->subkind == 3)) return true;
    // Holds pointers into the items array, which is valid because only flags change below and no
    // row is added or removed.
    std::vector<json*> samePlaceWorn;
    for (json& owned : items) {
        if (!owned.is_object() || &owned == chosen || !owned.value("worn", false)) continue;
        const ItemData* other = data.item(owned.value("id", 0));
        if (other && samePlace(*wanted, *other)) samePlaceWorn.push_back(&owned);
    }
    const size_t room = wanted->kind == 2 && wanted->subkind == 3 ? 2 : 1;
    // Frees places from the front of the list until one is left for the chosen piece. With two
    // places and rings A and B worn, a new ring C takes off A, the earlier in the items array, and
    // leaves B and C. With one place every rival comes off.
    while (samePlaceWorn.size() >= room) {
        (*samePlaceWorn.front())["worn"] = false;
        samePlaceWorn.erase(samePlaceWorn.begin());
    }
    (*chosen)["worn"] = true;
    return true;
}

/// Takes one of an owned item; false when the actor has none.
bool useOne(json& actor, int32_t itemId) {
    json& items = actor["items"];
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->is_object() && it->value("id", 0) == itemId && it->value("count", 1) > 0) {
            const int32_t left = it->value("count", 1) - 1;
            // The last one removes the whole row, so no row with a count of zero stays behind. A
            // row with no count holds one item and goes at once, while a count of 3 becomes 2.
            // Erasing invalidates the iterator, hence the return straight after.
            if (left <= 0)
                items.erase(it);
            else
                (*it)["count"] = left;
            return true;
        }
    return false;
}

// Attributes that are zero get no line, but the level is always written, as the last line and
// without a line break. Any language other than "en" gets the Chinese labels.
std::string strengthenText(const ItemData& item, const std::string& language) {
    const bool en = language == "en";
    std::string text = item.name.in(language) + "\n";
    auto line = [&](const char* english, const char* chinese, int32_t value) {
        if (value != 0)
            text += std::string(en ? english : chinese) + " +" + std::to_string(value) + "\n";
    };
    line("HP", "生命", item.hp);
    line("Attack", "攻击", item.attack);
    line("Stamina", "体力", item.physical);
    line("Blast", "爆破", item.attackArea);
    line("Critical", "暴击", item.crit);
    text += en ? "Level " : "等级 ";
    text += std::to_string(item.level);
    return text;
}

// Both ways of putting an item on share this path and differ only in the answer: without `change`
// a single take-on reply, with it the worn list followed by the player information.
void changeEquipment(Session& session, const AbstractData& request, int32_t itemId, bool change,
                     const HandlerRegistry& registry) {
    const GameData& data = session.data();
    bool worn = false;
    updateActor(session.store(), session.actorName(), [&](json& actor) {
        worn = putOn(actor, data, itemId);
        return worn;
    });
    if (!worn)
        return session.refuse(request, ErrorCode::Refused,
                              data.replyText("bagCannotWear", session.language()));
    // Read again after the update, so that the worn list is built from the stored actor.
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return;
    PlayerGetBodyEquipmentOk body = bodyEquipment(*actor, data, session.language());
    if (!change) {
        PlayerTakeOnEquipmentOk reply;
        // The take-on reply has the fields of the worn list under another message id. Copying the
        // base part can overwrite main and sub with those of the list, so they are set after it.
        static_cast<PlayerGetBodyEquipmentOk&>(reply) = body;
        reply.main = PlayerTakeOnEquipmentOk::kMain;
        reply.sub = PlayerTakeOnEquipmentOk::kSub;
        session.reply(reply);
        return;
    }
    // The panel waits for the worn list and the player's information, whose attributes and
    // avatar follow what is worn; the information is answered as a look at oneself.
    session.reply(body);
    // Looked up when the request comes in, so it does not matter whether the look handler is
    // registered before or after the bag's. If there is none, only the worn list goes out.
    if (const HandlerRegistry::Handler* look =
            registry.find(PlayerLookPlayerInfo::kMain, PlayerLookPlayerInfo::kSub)) {
        // A handler takes its request from a reader, so the question is written to bytes and read
        // back as if the client had sent it.
        PlayerLookPlayerInfo ask;
        ask.playerId = session.presence().playerId;
        ProtocolReader reader(ask.peerDataToBytes());
        (*look)(session, reader);
    }
}

} // namespace

void registerBagHandlers(HandlerRegistry& registry) {
    registry.on<PlayerGetStoreEquipment>([](Session& session, PlayerGetStoreEquipment& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        PlayerGetStoreEquipmentOk page =
            storePage(*actor, session.data(), request.storeType, request.page, session.language());
        session.reply(page);
    });

    // The two handlers below keep this pointer, so the registry must stay at the same address for
    // as long as they can be called.
    const HandlerRegistry* all = &registry;
    registry.on<PlayerTakeOnEquipment>([all](Session& session, PlayerTakeOnEquipment& request) {
        changeEquipment(session, request, request.itemId, false, *all);
    });
    registry.on<PlayerChangeEquipment>([all](Session& session, PlayerChangeEquipment& request) {
        changeEquipment(session, request, request.itemId, true, *all);
    });

    registry.on<PlayerGetStrengthenInfo>([](Session& session, PlayerGetStrengthenInfo& request) {
        const ItemData* item = session.data().item(request.itemId);
        if (!item) return session.refuse(request, ErrorCode::NotFound, "There is no such item.");
        PlayerGetStrengthenInfoOk reply;
        reply.info = strengthenText(*item, session.language());
        session.reply(reply);
    });

    registry.on<PlayerRename>([](Session& session, PlayerRename& request) {
        const GameData& data = session.data();
        // Checked before the card is touched, so a bad name costs nothing.
        if (!isValidActorName(request.newName))
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("bagBadName", session.language()));
        bool renamed = false;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            if (!useOne(actor, kRenameCard)) return false;
            // The store keeps the actor under its first name; the shown name changes.
            actor["name"] = request.newName;
            renamed = true;
            return true;
        });
        if (!renamed)
            return session.refuse(request, ErrorCode::NotEnough,
                                  data.replyText("bagNoCard", session.language()));
        PlayerRenameOk reply;
        reply.newName = request.newName;
        session.reply(reply);
    });

    registry.on<BATTLE_ResetFailNum>([](Session& session, BATTLE_ResetFailNum& request) {
        bool cleared = false;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            if (!useOne(actor, kCleanSlateCard)) return false;
            // Reached only after a card was taken, in the same change of the actor, so the count
            // is never cleared without a card spent.
            actor["failures"] = 0;
            cleared = true;
            return true;
        });
        if (!cleared)
            return session.refuse(request, ErrorCode::NotEnough,
                                  session.data().replyText("bagNoCard", session.language()));
        BATTLE_ResetFailNumOk reply;
        session.reply(reply);
    });

    registry.on<SpreeGetGift>([](Session& session, SpreeGetGift& request) {
        const GameData& data = session.data();
        // Without bag data the iterator is only a placeholder; the test below looks at data.bag
        // first and so never compares it.
        const auto gift = data.bag ? data.bag->gifts.find(request.itemId)
                                   : std::map<int32_t, std::vector<BagGift>>::const_iterator();
        if (!data.bag || gift == data.bag->gifts.end())
            return session.refuse(request, ErrorCode::NotFound,
                                  data.replyText("bagNotAGift", session.language()));
        SpreeGetGiftOk reply;
        std::optional<json> after;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            const ItemData* bagItem = data.item(request.itemId);
            // The level comes first because useOne() already changes the actor: a player below the
            // bag's level keeps the bag. An actor without a level counts as level 1, and so does a
            // bag item missing from the game data.
            if (actor.value("level", 1) < (bagItem ? bagItem->level : 1) ||
                !useOne(actor, request.itemId))
                return false;
            // The contents are granted in the same change that spends the bag, and each part adds
            // one entry to names, icons and counts alike.
            for (const BagGift& part : gift->second) {
                Reward reward;
                reward.itemId = part.itemId;
                reward.value = part.value;
                reward.count = part.count;
                applyReward(actor, data, reward);
                // A part with item id 0, or with an id the game data lacks, is named by its value
                // instead: the value x gives the reply text for x and the icon shopitems/x.png.
                const ItemData* item = part.itemId ? data.item(part.itemId) : nullptr;
                reply.names.push_back(item ? item->name.in(session.language())
                                           : data.replyText(part.value, session.language()));
                reply.icons.push_back(item ? item->icon : "shopitems/" + part.value + ".png");
                reply.counts.push_back(part.count);
            }
            // Copied once all rewards are in. It also marks success: still empty after the update,
            // it means that nothing was opened.
            after = actor;
            return true;
        });
        if (!after)
            return session.refuse(request, ErrorCode::NotEnough,
                                  data.replyText("bagNoCard", session.language()));
        // The attributes, the gift reply and the player information go out in this order, and the
        // first and last are built from the same copy of the actor.
        replyAttributes(session, *after);
        session.reply(reply);
        PlayerGetPlayerInfoOk info = playerInfo(*after, data);
        session.push(info);
    });
}

} // namespace pq::server
