// Family 94: selling items back. The list holds every owned item that is not worn, with the
// gold it brings (an item without a price cannot be sold). A sale takes the items, pays for
// them, answers with the fresh list and pushes the new money.
#include "protocol/player/PlayerMessages.h"
#include "protocol/recycle/RecycleMessages.h"
#include "server/Actors.h"
#include "server/BagData.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/Session.h"

#include <map>

namespace pq::server {
namespace {

using nlohmann::json;

// Sent in place of a count to mark an item that has no price.
constexpr int32_t kUnsellable = -1;

// Gives -1 for an item with no price or when there is no bag data. Zero is a real price: such an
// item can be sold and brings nothing.
int32_t priceOf(const GameData& data, int32_t itemId) {
    if (!data.bag) return -1;
    auto it = data.bag->sellPrices.find(itemId);
    return it == data.bag->sellPrices.end() ? -1 : it->second;
}

RecycleSendRecycleItemList sellable(const json& actor, const GameData& data,
                                    const std::string& language) {
    RecycleSendRecycleItemList list;
    for (const json& owned : actor.value("items", json::array())) {
        if (!owned.is_object() || owned.value("worn", false)) continue;
        const ItemData* item = data.item(owned.value("id", 0));
        const int32_t count = owned.value("count", 1);
        // Items the game data does not know and empty stacks are left out of every column, so the
        // columns stay matched by position.
        if (!item || count <= 0) continue;
        const int32_t price = priceOf(data, item->id);
        const bool equipment = item->kind >= 0 && item->kind <= 4;
        list.itemIds.push_back(item->id);
        list.names.push_back(item->name.in(language));
        list.icons.push_back(item->icon);
        // Equipment shows a count of 1 for its entry whatever the record holds. A stack of 12
        // priced goods shows 12, and without a price it shows -1.
        list.counts.push_back(price < 0 ? kUnsellable : (equipment ? 1 : count));
        list.column5.push_back(0);
        // An item without a price shows 0 here; the count column is what tells it from one that
        // sells for nothing.
        list.column6.push_back(std::max(price, 0));
        list.equipmentTab.push_back(equipment ? 1 : 0);
        list.kinds.push_back(item->kind);
    }
    return list;
}

/// Sells what the request lists; false (nothing changed) when any of it is not owned, not
/// sellable or worn.
bool sell(json& actor, const GameData& data, const RecycleItem& request, int64_t& gold) {
    if (request.itemIds.size() != request.counts.size() || request.itemIds.empty()) return false;
    // Adds up repeated ids before the stock is checked. Two lines of 2 and 3 of the same item need
    // 5; checked apart, both could pass against a stock of 3.
    std::map<int32_t, int64_t> wanted;
    for (size_t i = 0; i < request.itemIds.size(); ++i) {
        if (request.counts[i] <= 0 || priceOf(data, request.itemIds[i]) < 0) return false;
        wanted[request.itemIds[i]] += request.counts[i];
    }
    json& items = actor["items"];
    // All items are checked before any is removed, so a shortage in the last one does not leave
    // the first ones sold. Worn entries do not count as stock.
    for (auto& [id, count] : wanted) {
        int64_t have = 0;
        for (const json& owned : items)
            if (owned.is_object() && owned.value("id", 0) == id && !owned.value("worn", false))
                have += owned.value("count", 1);
        if (have < count) return false;
    }
    gold = 0;
    for (auto& [id, count] : wanted) {
        // The count is 64 bits wide, so the product is too.
        gold += count * priceOf(data, id);
        int64_t left = count;
        // Takes from the unworn entries in order until enough is gone. Selling 5 from stacks of 3
        // and 4 erases the first, leaves 2 to take, and cuts the second to 2.
        for (auto it = items.begin(); it != items.end() && left > 0;) {
            if (!it->is_object() || it->value("id", 0) != id || it->value("worn", false)) {
                ++it;
                continue;
            }
            const int64_t here = it->value("count", 1);
            const int64_t taken = std::min(here, left);
            left -= taken;
            if (here == taken) {
                // Erasing hands back the next entry, so the loop must not step forward here or it
                // would skip one.
                it = items.erase(it);
            } else {
                (*it)["count"] = here - taken;
                ++it;
            }
        }
    }
    addValue(actor, "gold", gold);
    return true;
}

} // namespace

void registerRecycleHandlers(HandlerRegistry& registry) {
    registry.on<RecycleGetRecycleItemList>(
        [](Session& session, RecycleGetRecycleItemList& request) {
            std::optional<json> actor = readActor(session.store(), session.actorName());
            if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
            RecycleSendRecycleItemList list = sellable(*actor, session.data(), session.language());
            session.reply(list);
        });

    registry.on<RecycleItem>([](Session& session, RecycleItem& request) {
        const GameData& data = session.data();
        int64_t gold = 0;
        std::optional<json> after;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            // The sale works on a copy, and the actor is replaced only once the whole sale has
            // gone through. Even a refused sale may add an empty items field to what it works on.
            json trial = actor;
            if (!sell(trial, data, request, gold)) return false;
            actor = std::move(trial);
            after = actor;
            return true;
        });
        // A refused sale and a missing record both end here with the same text.
        if (!after)
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("recycleRefused", session.language()));
        replyAttributes(session, *after);
        // Built from the record as the sale left it, so the list shows what remains without
        // another read.
        RecycleSendRecycleItemList list = sellable(*after, data, session.language());
        session.reply(list);
        PlayerGetPlayerInfoOk info = playerInfo(*after, data);
        session.push(info);
    });
}

} // namespace pq::server
