// Family 84: marriage. Two single players become engaged through a love letter that uses one
// proposal item from the sender's bag and that the receiver accepts; an engaged couple holds a
// paid wedding that the partner accepts; a married couple gives each other diamonds within an
// allowance; either partner ends the engagement or the marriage for a price.
//
// An actor keeps it under "marriage": {status, partner, partnerId, style, allowance, letters},
// the letters waiting for its answer being [{id, fromId, from, item, kind}]. Only the sessions'
// own actors count: the sender of a letter, the answerer and the giver are whoever is logged
// in, and the partner is the one the store names, never one a request names.
#include "protocol/player/PlayerMessages.h"
#include "protocol/wedding/WeddingMessages.h"
#include "protocol/wedding/WeddingRules.h"
#include "server/Actors.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/PlayerStore.h"
#include "server/Pushes.h"
#include "server/Session.h"

#include <optional>

namespace pq::server {
namespace {

using nlohmann::json;

// Keeps a couple as two mirrored records, one in each actor, and changes both inside a single
// store update so that they stay in step. Proposals and wedding invitations wait as letters in the
// receiver's record; sending one takes its price at once, and an invitation that leads to no
// wedding is paid back. The handlers collect a refusal text and copies of the changed actors
// inside the update, and send replies and pushes after it. The lookups return pointers into the
// state, so these are used only within the callback.
constexpr const char* kKey = "marriage";
/// The level a diamond gift needs and the diamonds a spouse may give in all.
constexpr int32_t kGiftLevel = 20;
// A total for one marriage, counted down in the giver's own record, so each spouse has a separate
// allowance.
constexpr int32_t kGiftAllowance = 2000;
/// A letter list holds this many letters at most; the oldest make room.
constexpr size_t kMostLetters = 20;

// The status screen, the charge and the refund all use this one table, so what is shown, taken and
// paid back agree.
const std::vector<int32_t> kWeddingPrices(wedding::kDefaultWeddingPrices.begin(),
                                          wedding::kDefaultWeddingPrices.end());
const std::vector<int32_t> kRemovalPrices(wedding::kDefaultRemovalPrices.begin(),
                                          wedding::kDefaultRemovalPrices.end());

// A missing key and a value of another type both give the fallback, so a damaged record reads like
// an empty one.
int32_t number(const json& object, const char* key, int32_t otherwise = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int32_t>() : otherwise;
}

std::string text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The actor's marriage record, made when it has none.
json& record(json& actor) {
    // Returns a reference into the actor. Anything that is not an object is replaced, and
    // "letters" is an array afterwards, so callers can go through it without checking.
    json& marriage = actor[kKey];
    if (!marriage.is_object()) marriage = json::object();
    if (!marriage["letters"].is_array()) marriage["letters"] = json::array();
    return marriage;
}

json recordOf(const json& actor) {
    // record() fills in missing parts, so a const actor is read through a copy.
    json copy = actor;
    return record(copy);
}

int32_t status(const json& actor) {
    return number(recordOf(actor), "status", wedding::kSingle);
}

/// The quantity of an item in the bag (what is not worn).
int32_t bagCount(const json& actor, int32_t item) {
    // Added up in 64 bits and capped at the end, so several large stacks cannot overflow the
    // result. A row without a count is one piece.
    int64_t count = 0;
    auto items = actor.find("items");
    if (items == actor.end() || !items->is_array()) return 0;
    for (const json& owned : *items)
        if (owned.is_object() && number(owned, "id") == item && !owned.value("worn", false))
            count += number(owned, "count", 1);
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

// Takes a single piece from the first row that is not worn: a count of 3 becomes 2, and a count of
// 1 removes the row. It returns straight after the erase, which has made the iterator invalid.
bool takeFromBag(json& actor, int32_t item) {
    json& items = actor["items"];
    if (!items.is_array()) return false;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!it->is_object() || number(*it, "id") != item || it->value("worn", false)) continue;
        const int32_t left = number(*it, "count", 1) - 1;
        if (left <= 0)
            items.erase(it);
        else
            (*it)["count"] = left;
        return true;
    }
    return false;
}

bool payDiamonds(json& actor, int32_t diamonds) {
    // A negative amount is refused because subtracting it would add diamonds. Zero passes, and a
    // missing balance counts as 0.
    if (diamonds < 0 || number(actor, "ticket") < diamonds) return false;
    addValue(actor, "ticket", -int64_t(diamonds));
    return true;
}

// Writes one side only, so callers use it once for each partner. For the single state the partner
// argument is ignored and an empty object will do.
void setCouple(json& actor, int32_t state, const json& partner, int32_t style) {
    json& marriage = record(actor);
    marriage["status"] = state;
    marriage["partner"] = state == wedding::kSingle ? "" : text(partner, "name");
    marriage["partnerId"] = state == wedding::kSingle ? 0 : number(partner, "id");
    marriage["style"] = style;
    // Becoming engaged or single clears the allowance, so a later marriage starts again from
    // kGiftAllowance.
    if (state != wedding::kMarried) marriage.erase("allowance");
}

json* actorNamed(json& state, const std::string& name) {
    auto& actors = state["actors"];
    auto it = actors.find(name);
    return it != actors.end() && it->is_object() ? &*it : nullptr;
}

json* actorWithId(json& state, int32_t id) {
    // Id 0 stands for no partner, and it is also what number() gives for an actor without an id.
    // Without this check a single player's empty partner id could match such an actor.
    if (id <= 0) return nullptr;
    for (auto& [name, actor] : state["actors"].items())
        if (actor.is_object() && number(actor, "id") == id) return &actor;
    return nullptr;
}

/// Runs `change` on the whole state under the store's lock; nothing is kept when it refuses.
bool change(Session& session, const std::function<bool(json&)>& change) {
    return session.store().update(change);
}

/// Pushes to every session of the named actor.
void pushTo(Session& session, const std::string& name, AbstractData& message) {
    // An empty name means there is nobody to tell, and it must not match sessions whose own name
    // is empty.
    if (name.empty()) return;
    session.server().forEachSession([&](Session& other) {
        if (other.actorName() == name) other.push(message);
    });
}

/// The letter push of a stored letter.
WeddingSendLoveLetterToCouple letterPush(const json& letter) {
    WeddingSendLoveLetterToCouple push;
    push.senderId = number(letter, "fromId");
    push.text = text(letter, "from");
    push.itemKind = number(letter, "item");
    // The field called `letterId` carries the letter's kind, not its stored id. The answer brings
    // the kind back the same way, and answerLetter matches on it together with the sender.
    push.letterId = number(letter, "kind");
    return push;
}

/// Pays back a wedding invitation that will never be answered to whoever sent it.
void payBack(json& state, const json& letter) {
    // Only invitations cost diamonds. The item spent on a love letter is not returned here.
    if (number(letter, "kind") != wedding::kInvitation) return;
    // The letter's item is the wedding style, which gives the price from the same table the sender
    // paid by. If the sender no longer exists, nothing is paid.
    if (json* sender = actorWithId(state, number(letter, "fromId")))
        addValue(*sender, "ticket", wedding::weddingPrice(kWeddingPrices, number(letter, "item")));
}

/// Removes the invitations that `from` sent to the receiver, paying each back; true when
/// there was one.
bool dropInvitations(json& state, json& receiver, int32_t from) {
    json& letters = record(receiver)["letters"];
    bool dropped = false;
    for (auto it = letters.begin(); it != letters.end();)
        if (number(*it, "fromId") == from && number(*it, "kind") == wedding::kInvitation) {
            // The refund reads the letter, so it has to come before the erase.
            payBack(state, *it);
            it = letters.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    return dropped;
}

/// Files a letter with the receiver. A new letter from the same sender of the same kind
/// replaces the older one, and the oldest make room past the limit.
void addLetter(json& state, json& receiver, json letter) {
    json& letters = record(receiver)["letters"];
    // Leaves at most one letter for each sender and kind, which answerLetter relies on to find the
    // right one. A replaced invitation is refunded here, so the sender has paid for just the one
    // that is waiting.
    for (auto it = letters.begin(); it != letters.end();)
        if (number(*it, "fromId") == number(letter, "fromId") &&
            number(*it, "kind") == number(letter, "kind")) {
            payBack(state, *it);
            it = letters.erase(it);
        } else {
            ++it;
        }
    letters.push_back(std::move(letter));
    // The new letter is already in: the 21st pushes out the first and 20 remain. As one letter is
    // added at a time, removing one is enough.
    if (letters.size() > kMostLetters) {
        payBack(state, letters.front());
        letters.erase(letters.begin());
    }
}

void answerStatus(Session& session, WeddingGetMaritalStatus& request) {
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    const json marriage = recordOf(*actor);
    const std::string language = session.language();
    // Letters waiting for an answer come first: the list opens in place of the screen.
    if (!marriage["letters"].empty()) {
        WeddingGetMarryMailList list;
        for (const json& letter : marriage["letters"]) {
            // This is the stored id, the one showLetter searches for.
            list.mailIds.push_back(number(letter, "id"));
            list.names.push_back(text(letter, "from"));
            const bool invitation = number(letter, "kind") == wedding::kInvitation;
            list.texts.push_back(session.data().replyText(
                invitation ? "weddingInvitationRow" : "weddingLetterRow", language));
        }
        list.detail = session.data().replyText("weddingLettersExplanation", language);
        return session.reply(list);
    }
    WeddingGetMaritalStatusOK reply;
    reply.marryMark = number(marriage, "status", wedding::kSingle);
    reply.coupleId = number(marriage, "partnerId");
    reply.coupleName = text(marriage, "partner");
    reply.weddingStyle = number(marriage, "style");
    reply.removeDiamonds = kRemovalPrices;
    reply.marryDiamonds = kWeddingPrices;
    reply.detail = session.data().replyText("weddingExplanation", language);
    reply.weddingItems1 = bagCount(*actor, wedding::kDreamItem);
    reply.weddingItems2 = bagCount(*actor, wedding::kRomanticItem);
    reply.weddingItems3 = bagCount(*actor, wedding::kWarmItem);
    reply.weddingItems4 = bagCount(*actor, wedding::kSimpleItem);
    reply.marryUnder15 = kGiftLevel;
    // No stored allowance means that nothing has been given yet, so the full amount is shown.
    reply.canGiveDiamond = number(marriage, "allowance", kGiftAllowance);
    session.reply(reply);
}

void sendLetter(Session& session, WeddingSendLoveLetter& request) {
    const std::string language = session.language();
    const std::string self = session.actorName();
    // One request field serves two purposes: a value in the range of wedding styles makes the
    // letter an invitation, and anything else must be a proposal item.
    const bool wedding =
        request.useItemId >= wedding::kLuxurious && request.useItemId <= wedding::kOrdinary;
    if (!wedding && !wedding::isProposalItem(request.useItemId))
        return session.refuse(request, ErrorCode::Refused, "That letter cannot be sent.");
    std::string refusal, receiverName;
    json after;
    WeddingSendLoveLetterToCouple push;
    // Drawn before the checks in the update, so a refused letter leaves its number unused.
    const int32_t letterId = session.store().nextId("letter");
    change(session, [&](json& state) {
        json* sender = actorNamed(state, self);
        // The comma expression stores the text and returns false in one statement. A refusal text
        // that is not empty is what marks failure after the update, here and in the other handlers
        // written this way.
        if (!sender) return refusal = "Please log in first.", false;
        json* receiver = nullptr;
        if (wedding) {
            // A wedding's guest is the fiancé(e) the store knows, whoever the request names.
            if (status(*sender) != wedding::kEngaged)
                return refusal = session.data().replyText("weddingNotEngaged", language), false;
            receiver = actorWithId(state, number(record(*sender), "partnerId"));
        } else if (request.coupleId > 0) {
            // A positive id takes precedence. The typed name counts only when the id is 0, and a
            // negative id finds nobody.
            receiver = actorWithId(state, request.coupleId);
        } else if (request.coupleId == 0 && !request.text.empty()) {
            receiver = actorNamed(state, request.text);
        }
        if (!receiver) return refusal = session.data().replyText("weddingNobody", language), false;
        if (receiver == sender)
            return refusal = session.data().replyText("weddingToSelf", language), false;
        if (!wedding) {
            // Both must be single now; answerLetter tests this again, because either may get
            // engaged before the answer comes.
            if (status(*sender) != wedding::kSingle || status(*receiver) != wedding::kSingle)
                return refusal = session.data().replyText("weddingNotSingle", language), false;
            // The item or the diamonds are taken only after the receiver and both states have been
            // checked, so the remaining steps cannot fail after payment.
            if (!takeFromBag(*sender, request.useItemId))
                return refusal = session.data().replyText("weddingNoItem", language), false;
        } else if (!payDiamonds(*sender,
                                wedding::weddingPrice(kWeddingPrices, request.useItemId))) {
            return refusal = session.data().replyText("weddingNoDiamonds", language), false;
        }
        json letter = {{"id", letterId},
                       {"fromId", number(*sender, "id")},
                       {"from", self},
                       {"item", request.useItemId},
                       {"kind", wedding ? wedding::kInvitation : wedding::kLoveLetter}};
        // Built before the letter is moved into the receiver's list, since a moved-from letter
        // would be empty.
        push = letterPush(letter);
        addLetter(state, *receiver, std::move(letter));
        receiverName = text(*receiver, "name");
        // Copied after addLetter, so it includes both the payment and a refund for a replaced
        // invitation.
        after = *sender;
        return true;
    });
    if (!refusal.empty()) return session.refuse(request, ErrorCode::Refused, refusal);
    // A love letter costs an item and no diamonds, so only an invitation needs new attributes.
    if (wedding) replyAttributes(session, after);
    WeddingSendLoveLetterOK ok;
    session.reply(ok);
    // Reaches only sessions that are connected. A receiver who is away finds the stored letter
    // through answerStatus.
    pushTo(session, receiverName, push);
}

void showLetter(Session& session, WeddingGetLoveLetterInfo& request) {
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    const json marriage = recordOf(*actor);
    for (const json& letter : marriage["letters"])
        if (number(letter, "id") == request.letterId) {
            WeddingSendLoveLetterToCouple push = letterPush(letter);
            // Sends the same message as the push on arrival, so a letter opened from the list
            // looks like a new one.
            return session.reply(push);
        }
    session.refuse(request, ErrorCode::NotFound,
                   session.data().replyText("weddingNoLetter", session.language()));
}

void answerLetter(Session& session, WeddingChangeMarryStatus& request) {
    const std::string self = session.actorName();
    // The request's `letterId` holds the kind, as letterPush sent it.
    const bool invitation = request.letterId == wedding::kInvitation;
    bool found = false, success = false;
    std::string senderName;
    json refunded;
    change(session, [&](json& state) {
        json* answerer = actorNamed(state, self);
        if (!answerer) return false;
        json& letters = record(*answerer)["letters"];
        json letter;
        for (auto it = letters.begin(); it != letters.end(); ++it)
            if (number(*it, "fromId") == request.senderId &&
                number(*it, "kind") == request.letterId) {
                // Copied before the erase, because the sender's name and the item are needed
                // below. The letter goes whatever the answer is, so it can be answered only once.
                letter = *it;
                letters.erase(it);
                found = true;
                break;
            }
        if (!found) return false;
        json* sender = actorWithId(state, request.senderId);
        senderName = text(letter, "from");
        // With the sender gone nothing can come of it, but returning true still keeps the letter's
        // removal. The answerer is told of no success.
        if (!sender) return true;
        const json& mine = record(*answerer);
        const json& theirs = record(*sender);
        if (!invitation) {
            // Saying yes is not enough: if either of the two got engaged to someone else while the
            // letter waited, the answer fails.
            success = request.willing && number(mine, "status") == wedding::kSingle &&
                      number(theirs, "status") == wedding::kSingle;
            if (success) {
                setCouple(*answerer, wedding::kEngaged, *sender, 0);
                setCouple(*sender, wedding::kEngaged, *answerer, 0);
            }
            return true;
        }
        const int32_t kind = number(letter, "item");
        // Both records must name each other. An invitation from a former partner therefore fails
        // even if the answerer is engaged again, and it is paid back below.
        success = request.willing && number(mine, "status") == wedding::kEngaged &&
                  number(mine, "partnerId") == number(*sender, "id") &&
                  number(theirs, "partnerId") == number(*answerer, "id");
        if (success) {
            setCouple(*answerer, wedding::kMarried, *sender, kind);
            setCouple(*sender, wedding::kMarried, *answerer, kind);
        } else {
            // A wedding that does not take place is paid back.
            addValue(*sender, "ticket", wedding::weddingPrice(kWeddingPrices, kind));
            // Being set also serves as the sign, after the update, that the sender needs new
            // attributes.
            refunded = *sender;
        }
        return true;
    });
    if (!found)
        return session.refuse(request, ErrorCode::NotFound,
                              session.data().replyText("weddingNoLetter", session.language()));
    const int32_t flag = invitation ? 1 : 0;
    WeddingChangeMarryStatusOK own;
    own.success = success;
    own.name = senderName;
    own.isWedding = flag;
    session.reply(own);
    WeddingChangeMarryStatusToCouple told;
    told.success = success;
    told.name = self;
    told.isWedding = flag;
    // The sender is told of a no as well as of a yes; `success` tells them apart.
    pushTo(session, senderName, told);
    if (!refunded.is_null()) {
        PlayerUpdateAttribute attributes;
        attributes.attributeJson = attributesJson(refunded);
        pushTo(session, senderName, attributes);
    }
}

void removeEngagement(Session& session, WeddingRemoveEngagement& request) {
    const std::string self = session.actorName();
    const std::string language = session.language();
    std::string refusal, partnerName;
    bool divorce = false;
    json after, partnerPaidBack;
    change(session, [&](json& state) {
        json* actor = actorNamed(state, self);
        if (!actor) return refusal = "Please log in first.", false;
        const int32_t now = status(*actor);
        if (now == wedding::kSingle)
            return refusal = session.data().replyText("weddingNotEngaged", language), false;
        // Selects the price from the removal table and later tells the partner which of the two
        // has ended.
        divorce = now == wedding::kMarried;
        if (!payDiamonds(*actor, wedding::removalPrice(kRemovalPrices, divorce)))
            return refusal = session.data().replyText("weddingNoDiamonds", language), false;
        // The partner id is read here, before setCouple clears it below. If the partner no longer
        // exists, the actor still becomes single and nobody is notified.
        if (json* partner = actorWithId(state, number(record(*actor), "partnerId"))) {
            partnerName = text(*partner, "name");
            setCouple(*partner, wedding::kSingle, json::object(), 0);
            // A wedding of the two can no longer take place: its invitation goes, paid back.
            dropInvitations(state, *partner, number(*actor, "id"));
            // The two calls refund different people. Invitations in the partner's list were paid
            // by this actor, whose refund is part of `after`; those in the actor's own list were
            // paid by the partner, who needs a separate push.
            if (dropInvitations(state, *actor, number(*partner, "id"))) partnerPaidBack = *partner;
        }
        setCouple(*actor, wedding::kSingle, json::object(), 0);
        after = *actor;
        return true;
    });
    if (!refusal.empty()) return session.refuse(request, ErrorCode::Refused, refusal);
    replyAttributes(session, after);
    WeddingRemoveEngagementOK ok;
    session.reply(ok);
    WeddingRemoveEngagementToCouple told;
    told.sub = 11;
    told.name = self;
    told.isDivorce = divorce ? 1 : 0;
    pushTo(session, partnerName, told);
    if (!partnerPaidBack.is_null()) {
        PlayerUpdateAttribute attributes;
        attributes.attributeJson = attributesJson(partnerPaidBack);
        pushTo(session, partnerName, attributes);
    }
}

void giveDiamonds(Session& session, WeddingGiveDiamond& request) {
    const std::string self = session.actorName();
    const std::string language = session.language();
    std::string refusal, partnerName;
    json giver, receiver;
    change(session, [&](json& state) {
        json* actor = actorNamed(state, self);
        if (!actor) return refusal = "Please log in first.", false;
        json& marriage = record(*actor);
        // A stored partner id is not enough, because engaged players have one too. Only the
        // married state allows gifts.
        json* partner = status(*actor) == wedding::kMarried
                            ? actorWithId(state, number(marriage, "partnerId"))
                            : nullptr;
        if (!partner)
            return refusal = session.data().replyText("weddingNotMarried", language), false;
        if (number(*actor, "level") < wedding::giftMinimumLevel(kGiftLevel))
            return refusal = session.data().replyText("weddingGiftLevel", language), false;
        const int32_t allowance = number(marriage, "allowance", kGiftAllowance);
        // checkGift takes the amount as text. A negative count is turned into "0" for it, and the
        // test below refuses counts of zero or less in any case.
        const wedding::GiftCheck check = wedding::checkGift(
            std::to_string(std::max(request.diamondCount, 0)), number(*actor, "ticket"), allowance);
        if (request.diamondCount <= 0 || check.fault != wedding::GiftFault::None)
            return refusal = session.data().replyText("weddingGiftRefused", language), false;
        payDiamonds(*actor, check.amount);
        addValue(*partner, "ticket", check.amount);
        // With the full 2000 left, a gift of 300 stores 1700, and the next gift is checked against
        // that.
        marriage["allowance"] = allowance - check.amount;
        partnerName = text(*partner, "name");
        // Both copies are taken after the transfer, so each side's attributes show the new
        // balance.
        giver = *actor;
        receiver = *partner;
        return true;
    });
    if (!refusal.empty()) return session.refuse(request, ErrorCode::Refused, refusal);
    replyAttributes(session, giver);
    WeddingGiveDiamondOK given;
    given.sub = 13;
    given.diamondCount = request.diamondCount;
    given.name = self;
    given.receiverId = number(giver, "id");
    session.reply(given);
    PlayerUpdateAttribute attributes;
    attributes.attributeJson = attributesJson(receiver);
    // The partner gets the new balance first and then the news of the gift.
    pushTo(session, partnerName, attributes);
    pushTo(session, partnerName, given);
}

} // namespace

// Each request type is tied to one function above; a new request needs its own line here to be
// answered.
void registerWeddingHandlers(HandlerRegistry& registry) {
    registry.on<WeddingGetMaritalStatus>(answerStatus);
    registry.on<WeddingSendLoveLetter>(sendLetter);
    registry.on<WeddingGetLoveLetterInfo>(showLetter);
    registry.on<WeddingChangeMarryStatus>(answerLetter);
    registry.on<WeddingRemoveEngagement>(removeEngagement);
    registry.on<WeddingGiveDiamond>(giveDiamonds);
}

} // namespace pq::server
