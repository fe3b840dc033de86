// Family 89: invite codes. Every actor's code is "PQ" and its id, in capitals; an actor binds
// the code of whoever invited it once, and claims the invitation's reward once, after binding
// or after inviting somebody. The actor keeps "inviterCode" and "inviteClaimed".
#include "protocol/invite/InviteMessages.h"
#include "server/Actors.h"
#include "server/GameData.h"
#include "server/HandlerRegistry.h"
#include "server/PlayerStore.h"
#include "server/Pushes.h"
#include "server/Session.h"

#include <functional>
#include <vector>

namespace pq::server {
namespace {

using nlohmann::json;

// Used both to count the pages and to find a page's first row in answerList, so the two stay in
// step.
constexpr int32_t kInvitedPerPage = 8;
// Sent beside each invited player's name in answerList; it is the same for every row.
constexpr const char* kServerName = "Sunny Cove";

// Builds the code from the id each time, so no code is stored with its owner: id 1234 gives
// "PQ1234". A record without an id gives "PQ0".
std::string codeOf(const json& actor) {
    return "PQ" + std::to_string(actor.value("id", 0));
}

// Changes the ASCII letters a to z and leaves other bytes alone, so the result does not depend on
// the locale and UTF-8 text is not broken.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// An absent or non-string value reads as empty, and the callers take empty to mean that no code is
// bound yet.
std::string inviterOf(const json& actor) {
    auto it = actor.find("inviterCode");
    return it != actor.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Anything but a stored true counts as not claimed, so a record without the field can still claim.
bool claimed(const json& actor) {
    auto it = actor.find("inviteClaimed");
    return it != actor.end() && it->is_boolean() && it->get<bool>();
}

/// Runs `look` on every actor of the store, with its name.
void forEachActor(Session& session,
                  const std::function<void(const std::string&, const json&)>& look) {
    // The callback runs inside the store's read, on references into the live state. Callers copy
    // out what they need and change the store after the scan has ended.
    session.store().read([&](const json& state) {
        auto actors = state.find("actors");
        if (actors == state.end() || !actors->is_object()) return;
        for (const auto& [name, actor] : actors->items())
            if (actor.is_object()) look(name, actor);
    });
}

/// The names of the actors that bound this code, in store order.
std::vector<std::string> invitedBy(Session& session, const std::string& code) {
    std::vector<std::string> names;
    // The comparison is exact, which works because bind stores the code in capitals, the form
    // codeOf produces. This walks the whole store, so its cost grows with the number of actors.
    forEachActor(session, [&](const std::string& name, const json& actor) {
        if (inviterOf(actor) == code) names.push_back(name);
    });
    return names;
}

/// What the invitation gives, at most four rewards.
std::vector<Reward> inviteRewards() {
    auto named = [](const char* en, const char* zh) {
        LocalizedText text;
        text.byLanguage = {{"en", en}, {"zh-Hans", zh}};
        return text;
    };
    // The numbers 5000, 3 and 2 are the amounts given. Item 284 is the ticket that the lottery
    // handlers count and spend.
    Reward gold{named("Gold", "金币"), "shopitems/gold.png", 5000, "gold", 0};
    Reward speakers{named("Speaker", "喇叭"), "shopitems/suona.png", 3, "suona", 0};
    Reward tickets{named("Lottery ticket", "抽奖券"), "shopitems/lottery.png", 2, "", 284};
    return {gold, speakers, tickets};
}

// Either side of an invitation qualifies: having bound a code, or having one's own code bound by
// somebody. The stored fields are tested first, so the store is scanned just for actors that have
// neither claimed nor bound. However many friends are invited, one claim uses up the right.
bool canClaim(Session& session, const json& actor) {
    if (claimed(actor)) return false;
    return !inviterOf(actor).empty() || !invitedBy(session, codeOf(actor)).empty();
}

void answerInfo(Session& session, const AbstractData& request) {
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    const std::string language = session.language();
    InviteGetInviteInfoOk info;
    info.inviteCode = codeOf(*actor);
    // Turns to 1 once the reward is claimed; it does not count the items given.
    info.giftCount = claimed(*actor) ? 1 : 0;
    info.invitedCount = static_cast<int32_t>(invitedBy(session, info.inviteCode).size());
    for (const Reward& reward : inviteRewards()) {
        info.rewardNames.push_back(reward.name.in(language));
        info.rewardIcons.push_back(reward.icon);
        info.rewardCounts.push_back(reward.count);
    }
    info.infoText = language == "zh-Hans"
                        ? "把你的邀请码告诉朋友。朋友绑定后，你们都能领取一次邀请奖励。"
                        : "Give your code to a friend. Once the friend binds it, each of you "
                          "can claim the invitation reward once.";
    info.canReceive = canClaim(session, *actor);
    info.inviterCode = inviterOf(*actor);
    session.reply(info);
}

void bind(Session& session, InviteBindInvite& request) {
    std::optional<json> self = readActor(session.store(), session.actorName());
    if (!self) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    if (!inviterOf(*self).empty())
        return session.refuse(request, ErrorCode::Refused, "You have bound an invite code.");
    // Typed "pq12" becomes "PQ12" before it is compared and stored. Spaces are not trimmed, and an
    // empty text matches no code because each begins with "PQ", so it ends in NotFound.
    const std::string code = upper(request.inviteCode);
    if (code == codeOf(*self))
        return session.refuse(request, ErrorCode::Refused, "That is your own code.");
    bool known = false;
    // Looks for an owner by rebuilding each actor's code, since codes are not indexed. The scan
    // carries on after a match; `known` just stays true.
    forEachActor(session, [&](const std::string&, const json& actor) {
        known = known || codeOf(actor) == code;
    });
    if (!known) return session.refuse(request, ErrorCode::NotFound, "No player has that code.");
    updateActor(session.store(), session.actorName(), [&](json& actor) {
        actor["inviterCode"] = code;
        return true;
    });
    InviteBindInviteResult result;
    result.result = 0;
    session.reply(result);
}

void claim(Session& session, InviteGetInviteReward& request) {
    std::optional<json> self = readActor(session.store(), session.actorName());
    if (!self) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    if (!canClaim(session, *self))
        return session.refuse(request, ErrorCode::Refused, "There is no reward to claim yet.");
    // The rewards and the claimed flag go into the same update, so the record is not saved with
    // one and without the other.
    updateActor(session.store(), session.actorName(), [&](json& actor) {
        for (const Reward& reward : inviteRewards())
            applyReward(actor, session.data(), reward);
        actor["inviteClaimed"] = true;
        return true;
    });
    // Reads the record again because `self` was copied before the rewards were added; sending that
    // copy would show the old amounts.
    if (std::optional<json> actor = readActor(session.store(), session.actorName()))
        replyAttributes(session, *actor);
    InviteGetInviteRewardOk ok;
    session.reply(ok);
}

void answerList(Session& session, InviteGetInviteList& request) {
    std::optional<json> self = readActor(session.store(), session.actorName());
    if (!self) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    const std::vector<std::string> names = invitedBy(session, codeOf(*self));
    // Rounds up: 17 names give (17 + 7) / 8 = 3 pages, and 16 give 2. No names would give 0, so
    // the maximum keeps one empty page and a valid range for the clamp below.
    const int32_t pages = std::max<int32_t>(
        1, (static_cast<int32_t>(names.size()) + kInvitedPerPage - 1) / kInvitedPerPage);
    InviteGetInviteListOk list;
    // A page outside the range moves to the nearest end: with 3 pages, 0 becomes 1 and 9 becomes
    // 3. That keeps `first` from going negative.
    list.page = std::clamp(request.page, 1, pages);
    list.pageCount = pages;
    const size_t first = static_cast<size_t>(list.page - 1) * kInvitedPerPage;
    // Page 3 of 17 names starts at row 16 and stops after one, as the size check cuts the last
    // page short. Both lists get one entry per row and must stay equally long.
    for (size_t i = first; i < names.size() && i < first + kInvitedPerPage; ++i) {
        list.names.push_back(kServerName);
        list.texts2.push_back(names[i]);
    }
    session.reply(list);
}

} // namespace

void registerInviteHandlers(HandlerRegistry& registry) {
    // The lambda passes the typed request on to answerInfo, which takes the base type; the other
    // three functions already have the handler's form.
    registry.on<InviteGetInviteInfo>(
        [](Session& session, InviteGetInviteInfo& request) { answerInfo(session, request); });
    registry.on<InviteGetInviteList>(answerList);
    registry.on<InviteBindInvite>(bind);
    registry.on<InviteGetInviteReward>(claim);
}

} // namespace pq::server
