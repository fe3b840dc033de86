// Family 61: the shop's tabs, the price options of an item, and buying by an option. A purchase
// charges the actor, hands over the item (or the value a pack gives) and is followed by the
// player's fresh money as a push, so every screen that shows money can redraw it.
#include "protocol/player/PlayerMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"
#include "server/TaskProgress.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace pq::server {
namespace {

using nlohmann::json;

// Shared by pageCountOf and pageOf, so the page count a reply states fits the rows that its pages
// hold.
constexpr int32_t kPageSize = 6;
/// The fourth value of a purchase reply that tells the client its double experience is on.
constexpr int32_t kDoubleExpKind = 5;
/// A refused purchase's remaining count: -1 short of money, -2 a limited offer used up.
constexpr int32_t kShortOfMoney = -1;
constexpr int32_t kSoldOut = -2;

// Maps an option's currency number to the actor's field holding that balance. Any other number, 2
// for instance, gives null, so the result must be tested before it serves as a key.
const char* balanceKey(int32_t currency) {
    switch (currency) {
    case 0: return "ticket";
    case 1: return "gold";
    case 3: return "badge";
    default: return nullptr;
    }
}

// Only the first token is replaced, and a text without one comes back unchanged. The text is taken
// by value, so the caller's string stays as it was.
std::string replaceItem(std::string text, const std::string& name) {
    const std::string token = "{item}";
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), name);
    return text;
}

// The result points into data.shop instead of copying offers, so it must not outlive the game
// data. Offers keep their order in the table, which is what makes paging stable from one request
// to the next.
std::vector<const ShopOffer*> tabOffers(const GameData& data, int32_t tab) {
    std::vector<const ShopOffer*> offers;
    for (const ShopOffer& offer : data.shop)
        if (offer.tab == tab) offers.push_back(&offer);
    return offers;
}

// Rounds up, with at least one page: 13 rows give (13 + 5) / 6 = 3, and no rows give 1 instead of
// 0. That minimum also keeps the range that pageOf clamps to valid.
int32_t pageCountOf(size_t rows) {
    return std::max<int32_t>(1, static_cast<int32_t>((rows + kPageSize - 1) / kPageSize));
}

/// The offers of one page; the page is brought into range.
std::vector<const ShopOffer*> pageOf(const std::vector<const ShopOffer*>& offers, int32_t& page) {
    const int32_t pages = pageCountOf(offers.size());
    // Written back through the reference, so the caller's reply names the page really shown. With
    // 13 offers a request for page 9 becomes 3, which covers the indexes 12 up to but not
    // including 13.
    page = std::clamp(page, 1, pages);
    const size_t from = static_cast<size_t>(page - 1) * kPageSize;
    const size_t to = std::min(offers.size(), from + kPageSize);
    return {offers.begin() + static_cast<std::ptrdiff_t>(std::min(from, offers.size())),
            offers.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Purchases are counted per option, not per offer, under the option's id as text because JSON
// object keys are strings. An actor who has bought nothing, or not this option, counts as 0.
int32_t timesBought(const json& actor, int32_t optionId) {
    const json& bought = actor.value("shopBought", json::object());
    return bought.value(std::to_string(optionId), 0);
}

/// The rows every shop list shares, one per offer, with the offer's first option's price.
void fillRows(TrateGetShopListOk& list, const std::vector<const ShopOffer*>& offers,
              const GameData& data, const std::string& language) {
    // The rows on this page, not in the whole tab. The columns are parallel: each pass of the loop
    // must add exactly one value to every column it fills, or the later rows would shift against
    // each other.
    list.count = static_cast<int32_t>(offers.size());
    for (const ShopOffer* offer : offers) {
        const ItemData& item = *data.item(offer->itemId);
        // An offer without options still gets its row, with price 0 and price type -1, so the
        // columns stay equally long.
        const ShopOption* first = offer->options.empty() ? nullptr : &offer->options.front();
        list.itemIds.push_back(item.id);
        list.column3.push_back(item.anime);
        list.icons.push_back(item.icon);
        list.column5.push_back(item.name.in(language));
        list.descriptions.push_back(item.name.in(language) + "\n" + item.description.in(language));
        list.flags7.push_back(static_cast<uint8_t>(item.kind));
        list.flags8.push_back(static_cast<uint8_t>(item.subkind));
        list.column9.push_back(0);
        // Only worn things show a level.
        list.itemLevels.push_back(item.kind >= 0 && item.kind <= 4 ? item.level : 0);
        list.marks11.push_back(false);
        list.column12.push_back(0);
        list.column13.push_back("");
        list.column14.push_back("");
        list.marks15.push_back(false);
        list.hpValues.push_back(item.hp);
        list.physicalValues.push_back(item.physical);
        list.attackValues.push_back(item.attack);
        list.attackAreaValues.push_back(item.attackArea);
        // The critical-rate preview divides by this column; 1 keeps the rate as listed.
        list.column20.push_back(1);
        for (auto* column : {&list.column21, &list.column22, &list.column23, &list.column24,
                             &list.column25, &list.column26, &list.column27})
            column->push_back(0);
        list.prices.push_back(first ? first->price : 0);
        list.priceTypes.push_back(first ? first->currency : -1);
        list.column30.push_back(item.crit);
        list.isNew.push_back(offer->isNew);
    }
}

void answerShopList(Session& session, int32_t tab, int32_t page) {
    const GameData& data = session.data();
    std::vector<const ShopOffer*> offers = tabOffers(data, tab);
    // Counted over the whole tab, before pageOf cuts it down to the rows shown.
    const int32_t pages = pageCountOf(offers.size());
    std::vector<const ShopOffer*> shown = pageOf(offers, page);
    TrateGetShopListOk list;
    fillRows(list, shown, data, session.language());
    list.page = page;
    list.pageCount = pages;
    for (const ShopOffer* offer : shown) {
        (void)offer;
        // No skills: the avatar keeps its skill icon.
        list.column34.insert(list.column34.end(), {-1, -1});
        // This column and the one before it take two values per offer, so a full page of 6 offers
        // has 12 entries in each.
        list.column35.insert(list.column35.end(), {0, 0});
        list.discounts.push_back(offer->discount);
    }
    session.reply(list);
}

void answerPromotionList(Session& session, int32_t page) {
    const GameData& data = session.data();
    // The actor is only needed for the purchase counts. When it can't be read, the list is still
    // sent and every offer counts as not bought yet.
    std::optional<json> actor = readActor(session.store(), session.actorName());
    std::vector<const ShopOffer*> offers = tabOffers(data, TrateGetShopList::kPromotionTab);
    const int32_t pages = pageCountOf(offers.size());
    std::vector<const ShopOffer*> shown = pageOf(offers, page);
    TrateGetPromotShopListOK list;
    list.sub = 8;
    fillRows(list, shown, data, session.language());
    for (const ShopOffer* offer : shown) {
        const int32_t bought =
            actor && !offer->options.empty() ? timesBought(*actor, offer->options[0].id) : 0;
        list.promotionValues.push_back(offer->promotion);
        // What is left of the limit, by the count of the first option, the same one whose price
        // fillRows shows. A limit of 3 with 1 bought gives 2, and an offer without a limit gives
        // 0.
        list.promotionLimits.push_back(std::max(0, offer->limit - bought));
        list.column37.push_back(0);
        list.column38.push_back(0);
        list.promotionExtras.push_back(bought > 0 ? 1 : 0);
    }
    list.page = page;
    list.pageCount = pages;
    session.reply(list);
}

// Both pointers are set or both are null, so testing one is enough. They point into the game
// data's shop table.
struct Found {
    const ShopOffer* offer = nullptr;
    const ShopOption* option = nullptr;
};
// Searches every tab, since a purchase names only the option. The first match wins, so option ids
// have to be unique across the whole shop.
Found findOption(const GameData& data, int32_t optionId) {
    for (const ShopOffer& offer : data.shop)
        for (const ShopOption& option : offer.options)
            if (option.id == optionId) return {&offer, &option};
    return {};
}

/// The owned row of the item that runs out in time (expired ones too), or null.
json* timeLimitedRow(json& actor, int32_t itemId) {
    auto items = actor.find("items");
    if (items == actor.end() || !items->is_array()) return nullptr;
    // A row without "days", or with a negative number there, has no end and is passed over. The
    // pointer leads into the actor's own items array, so it must be used before anything is added
    // to that array.
    for (json& owned : *items)
        if (owned.is_object() && owned.value("id", 0) == itemId && owned.contains("days") &&
            owned["days"].is_number_integer() && owned["days"].get<int32_t>() >= 0)
            return &owned;
    return nullptr;
}

/// The owned row of a piece of equipment without a time limit yet, or null.
json* newEquipmentRow(json& actor, const GameData& data, int32_t itemId) {
    const ItemData* item = data.item(itemId);
    auto items = actor.find("items");
    if (!item || item->kind < 0 || item->kind > 4 || items == actor.end() || !items->is_array())
        return nullptr;
    // The missing "days" key is what marks a row as having no time limit, the same convention a
    // renewal without an end follows when it erases the key.
    for (json& owned : *items)
        if (owned.is_object() && owned.value("id", 0) == itemId && !owned.contains("days"))
            return &owned;
    return nullptr;
}

/// The days an item has after a renewal: what was left and the option's days, or -1 for an
/// option without an end.
int32_t renewedDays(int32_t left, int32_t optionDays) {
    // An expired item starts again from zero: 3 days left and 7 bought give 10, while 0 left gives
    // 7. The sum is made in 64 bits and capped, so repeated renewals can't wrap to a negative
    // number, which would mean no end.
    if (optionDays < 0) return -1;
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t{std::max(left, 0)} + optionDays, INT32_MAX));
}

/// Charges and hands over; the reply says what happened.
void buy(Session& session, const AbstractData& request, int32_t optionId, uint8_t replySub) {
    const GameData& data = session.data();
    const std::string language = session.language();
    TrateBuyItemsOk reply;
    reply.sub = replySub;
    // The option id comes from the client, so it is looked up before anything else; the offer, its
    // limit and its price are then taken from the game data, not from the request.
    const Found found = findOption(data, optionId);
    if (!found.option)
        return session.refuse(request, ErrorCode::NotFound,
                              data.replyText("shopNoOption", language));
    const ShopOffer& offer = *found.offer;
    const ShopOption& option = *found.option;
    const std::string itemName = data.item(offer.itemId)->name.in(language);
    // Set inside the update below, together with the reply, which the lambda fills by reference.
    // It decides afterwards whether fresh player info is pushed.
    bool charged = false;
    const bool known = updateActor(session.store(), session.actorName(), [&](json& actor) {
        const int32_t bought = timesBought(actor, option.id);
        // Tested before the money, so a used-up offer is reported as such even to a player who
        // couldn't pay for it. A limit of 0 means no limit.
        if (offer.limit > 0 && bought >= offer.limit) {
            reply.promotionLeft = kSoldOut;
            reply.message = data.replyText("shopSoldOut", language);
            return false;
        }
        const char* key = balanceKey(option.currency);
        // A balance the actor lacks counts as 0, and a balance equal to the price is enough. The
        // test stands before the first change to the actor, so a refusal leaves it untouched.
        if (key && actor.value(key, 0) < option.price) {
            reply.promotionLeft = kShortOfMoney;
            reply.message = replaceItem(data.replyText("shopNoMoney", language), itemName);
            return false;
        }
        if (key) addValue(actor, key, -int64_t(option.price));
        // The option's own days, which hold for a first purchase; a renewal below replaces both
        // values with the new total.
        reply.buttonText = option.days < 0 ? "-1" : std::to_string(option.days);
        reply.value9 = option.days;
        Reward reward;
        // The search is skipped for a pack that gives a value, since there is no item row to
        // renew. Expired rows match too, so buying again revives the old row.
        if (json* limited = offer.gives.empty() ? timeLimitedRow(actor, offer.itemId) : nullptr) {
            // An owned item with a time limit is renewed, not bought a second time.
            const int32_t days = renewedDays(limited->value("days", 0), option.days);
            if (days < 0)
                limited->erase("days");
            else
                (*limited)["days"] = days;
            // The client gets the total, not the days just bought: 3 left and 7 more make it "10".
            reply.buttonText = days < 0 ? "-1" : std::to_string(days);
            reply.value9 = days;
        } else if (!offer.gives.empty()) {
            // The pack's item is only its face in the shop; what reaches the actor is the named
            // value, in the amount the offer sets.
            reward.value = offer.gives;
            reward.count = offer.givesCount;
        } else {
            // An option that states no positive count hands over a single item.
            reward.itemId = offer.itemId;
            reward.count = option.count > 0 ? option.count : 1;
        }
        // Must come before the search for the new equipment row, which exists only once the reward
        // is applied. After a renewal the reward was given nothing to hand over, as the days are
        // already in the row.
        applyReward(actor, data, reward);
        // A piece of equipment bought for some days has them: the bag counts them down.
        if (json* bought = reward.itemId != 0 && option.days >= 0
                               ? newEquipmentRow(actor, data, reward.itemId)
                               : nullptr)
            (*bought)["days"] = option.days;
        if (offer.doubleExp) actor["doubleExp"] = 1;
        // Counted for offers without a limit as well. This is the number timesBought reads for the
        // next purchase and for the promotion list.
        actor["shopBought"][std::to_string(option.id)] = bought + 1;
        // Only the balance that changed travels; the client stores the first one set.
        const int32_t left = key ? actor.value(key, 0) : 0;
        if (option.currency == 0) reply.diamonds = left;
        // A pack that gives gold changes the gold balance even when another currency paid for it.
        // Read after the charge and the reward, so both are in the figure.
        if (option.currency == 1 || offer.gives == "gold") reply.gold = actor.value("gold", 0);
        if (option.currency == 3) reply.badges = left;
        reply.kind = offer.doubleExp ? kDoubleExpKind : 0;
        // The count from before this purchase, less one for it: a limit of 5 with 2 bought leaves
        // 2. Because the limit was checked above, the result can't fall below 0 and be taken for
        // one of the negative refusal marks.
        reply.promotionLeft = offer.limit > 0 ? offer.limit - bought - 1 : 0;
        reply.success = true;
        reply.message = replaceItem(data.replyText("shopBought", language), itemName);
        charged = true;
        return true;
    });
    // Both refusals inside the update write a message, so an empty one shows that the lambda
    // didn't run to a result, which is the case of no actor to update.
    if (!known && !charged && reply.message.empty())
        return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    // Being short of money or sold out is answered here too, as an ordinary purchase reply with a
    // negative remaining count, not through refuse.
    session.reply(reply);
    if (!charged) return;
    // Read from the store again, because the actor the lambda worked on is out of reach here. The
    // push goes out after the reply.
    if (std::optional<json> actor = readActor(session.store(), session.actorName())) {
        PlayerGetPlayerInfoOk info = playerInfo(*actor, data);
        session.push(info);
    }
}

} // namespace

void registerShopHandlers(HandlerRegistry& registry) {
    registry.on<TrateGetShopList>([](Session& session, TrateGetShopList& request) {
        noteTaskEvent(session.store(), session.actorName(), session.data(),
                      task_event::kShopOpened);
        answerShopList(session, request.shopKind, request.page);
    });
    // The promotion list arrives as the same request type under another sub number, so it is
    // registered by number and reads the message itself, the head before the body.
    registry.add(61, TrateGetShopList::kPromotionSub, [](Session& session, ProtocolReader& reader) {
        TrateGetShopList request;
        reader.readProtocolHead(&request);
        request.readPeerData(&reader);
        answerPromotionList(session, request.page);
    });

    registry.on<TrateGetItemPrice>([](Session& session, TrateGetItemPrice& request) {
        TrateGetItemPriceOk reply;
        for (const ShopOffer& offer : session.data().shop) {
            // A promotion buy asks for the promotion's own ways, any other for the item's first
            // ordinary offer.
            const bool promotion = offer.tab == TrateGetShopList::kPromotionTab;
            // Mode 8 accepts only offers of the promotion tab, and every other mode only offers
            // outside it, so an item sold in both places gets the prices that belong to the screen
            // asking.
            if (offer.itemId != request.itemId || promotion != (request.buyMode == 8)) continue;
            for (const ShopOption& option : offer.options) {
                reply.itemIds.push_back(offer.itemId);
                reply.optionIds.push_back(option.id);
                reply.days.push_back(option.days);
                reply.counts.push_back(option.count);
                reply.priceTypes.push_back(static_cast<uint8_t>(option.currency));
                // Puts the option's price in the column of its own currency and 0 in the others.
                // An option at 50 gold, full price 80, gives 50 and 80 in the gold columns and 0
                // in the ticket and medal ones.
                auto priceIn = [&](int32_t currency, bool full) {
                    return option.currency == currency ? (full ? option.fullPrice : option.price)
                                                       : 0;
                };
                reply.ticketPrices.push_back(priceIn(0, false));
                reply.goldPrices.push_back(priceIn(1, false));
                reply.medalPrices.push_back(priceIn(3, false));
                reply.ticketFullPrices.push_back(priceIn(0, true));
                reply.goldFullPrices.push_back(priceIn(1, true));
                reply.medalFullPrices.push_back(priceIn(3, true));
            }
            break;
        }
        // Stays 0 when no offer matched, and the reply is sent all the same with empty columns.
        reply.optionCount = static_cast<int32_t>(reply.optionIds.size());
        session.reply(reply);
    });

    // Builds one handler per sub number, since two of them carry the same request and differ only
    // in the sub of the reply. The number is captured by value because the handler outlives this
    // call.
    auto buyItems = [](uint8_t replySub) {
        return [replySub](Session& session, ProtocolReader& reader) {
            TrateBuyItems request;
            reader.readProtocolHead(&request);
            request.readPeerData(&reader);
            if (request.optionIds.empty())
                return session.refuse(request, ErrorCode::NotFound, "Nothing to buy.");
            // Only the first option id counts; any further ones in the request are ignored. The
            // check above is what makes front() valid.
            buy(session, request, request.optionIds.front(), replySub);
        };
    };
    registry.add(61, 3, buyItems(4));
    registry.add(61, 9, buyItems(10));
    // An exchange runs through the same purchase as the other two, with the same limit and balance
    // checks, and differs in its reply sub, 6.
    registry.on<TrateBuyExchange>([](Session& session, TrateBuyExchange& request) {
        if (request.optionIds.empty())
            return session.refuse(request, ErrorCode::NotFound, "Nothing to exchange.");
        buy(session, request, request.optionIds.front(), 6);
    });
}

} // namespace pq::server
