// Family 81: merging stones. Two or more stones that merge into the same stone, or four
// different fragments, with an adhesive if the player adds one; the rate is the one the merge
// screen shows, counted again from the player's own items, and the stones go either way.
#include "server/handlers/MergeHandlers.h"

#include "protocol/strengthen/GemHoles.h"
#include "protocol/strengthen/StoneMerge.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"
#include "server/GearRecords.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"

#include <algorithm>
#include <map>

namespace pq::server {

namespace {

using nlohmann::json;

// Checks a stone merge from its item ids, then pays, consumes and draws for it in one change of
// the actor. mergeOf turns the ids into a Merge without touching the actor, and answerStoneMerge
// applies that result inside changeGear. The lambda hands the outcome out through captured locals,
// and the reply is built from the changed actor that changeGear returns. The price handler at the
// end reads the same gear.mergePrice that the merge charges.
struct Merge {
    int32_t firstStone = 0;
    int32_t into = 0;
    bool adhesive = false;
    bool fragments = false;
    // Counts the stones or fragments without the adhesive, so the limits and the rate see only
    // what is merged.
    int stones = 0;
};

/// The merge the ids describe, or empty when the screen would not have offered it.
std::optional<Merge> mergeOf(const json& actor, const GameData& data,
                             const std::vector<int32_t>& ids) {
    Merge merge;
    size_t next = 0;
    // The adhesive counts as such only as the first id; the loop then starts behind it, at index
    // 1.
    if (!ids.empty()) {
        const ItemData* first = data.item(ids[0]);
        if (first != nullptr && first->kind == stone_merge::kAdhesiveKind &&
            first->subkind == stone_merge::kAdhesiveSubKind) {
            merge.adhesive = true;
            next = 1;
        }
    }
    std::map<int32_t, int64_t> wanted;
    for (size_t i = next; i < ids.size(); ++i) {
        const ItemData* item = data.item(ids[i]);
        const MergeStone* stone = data.equipment->gear.stone(ids[i]);
        if (item == nullptr || stone == nullptr ||
            !stone_merge::isMergeable(item->kind, item->subkind))
            return std::nullopt;
        // The first stone sets the target, and each later one must share it. A stone whose target
        // is itself is refused, here and below.
        if (merge.stones == 0) {
            if (stone_merge::isTopLevelStone(item->id) || stone->into == item->id)
                return std::nullopt;
            merge.firstStone = item->id;
            merge.into = stone->into;
            merge.fragments = stone_merge::isFragment(item->kind, item->subkind);
        } else if (stone->into != merge.into || stone->into == item->id) {
            return std::nullopt;
        }
        // Repeated ids add up: two entries of one id ask the player to own two.
        ++wanted[item->id];
        ++merge.stones;
    }
    if (merge.stones > stone_merge::kPositions ||
        merge.stones < stone_merge::stonesNeeded(merge.fragments))
        return std::nullopt;
    // A fragment merge takes four different fragments.
    if (merge.fragments && wanted.size() != static_cast<size_t>(merge.stones)) return std::nullopt;
    // Added only after the test for different fragments. Four fragments and an adhesive would
    // otherwise make five entries against four stones and be refused.
    if (merge.adhesive) ++wanted[ids[0]];
    for (const auto& [id, count] : wanted)
        if (equipment::countOf(actor, id) < count) return std::nullopt;
    return merge;
}

} // namespace

void answerStoneMerge(Session& session, StrengthenMerge& request) {
    const GameData& data = session.data();
    bool success = false;
    int32_t into = 0;
    // The lambda returns false before any stone is taken, and the empty result is answered as a
    // refusal. A lost draw returns true, because the price and stones are still spent.
    std::optional<json> after = changeGear(session, [&](json& actor) {
        const auto merge = mergeOf(actor, data, request.materialIds);
        if (!merge) return false;
        if (!payGold(actor, data, data.equipment->gear.mergePrice, request.replaceWithGold == 1))
            return false;
        for (const int32_t id : request.materialIds)
            equipment::take(actor, id, 1);
        // The stone pointer needs no null test here, since mergeOf accepted only ids that have a
        // MergeStone.
        const int32_t rate = stone_merge::successRate(
            data.equipment->gear.stone(merge->firstStone)->rate, merge->stones, merge->fragments,
            merge->adhesive, equipment::vipBonus(actor, *data.equipment),
            equipment::communityBonus(actor, *data.equipment));
        // The draw must be below the rate: with a rate of 25, a draw of 24 wins and 25 loses.
        success = equipment::draw(actor, "merge") < rate;
        into = merge->into;
        if (success) equipment::give(actor, into, 1);
        return true;
    });
    if (!after)
        return session.refuse(request, ErrorCode::Refused,
                              data.replyText("mergeRefused", session.language()));
    StrengthenMergeOk reply;
    reply.success = success;
    // A failed merge also describes the target stone. The count comes from the changed actor, so
    // it includes a stone just won.
    if (const ItemData* item = data.item(into)) {
        reply.message = item->icon;
        reply.itemId = item->id;
        reply.name = item->name.in(session.language());
        reply.icon = item->icon;
        reply.kind = item->kind;
        reply.subKind = item->subkind;
        reply.count = static_cast<int32_t>(equipment::countOf(*after, item->id));
        reply.strengthenLevel = item->level;
        if (const MergeStone* stone = data.equipment->gear.stone(item->id)) {
            reply.column14 = stone->rate;
            reply.column16 = stone->into;
        }
        auto lucky = data.equipment->luckyBonus.find(item->id);
        if (lucky != data.equipment->luckyBonus.end()) reply.rateBonus = lucky->second;
    }
    session.reply(reply);
    PlayerGetPlayerInfoOk info = playerInfo(*after, data);
    session.push(info);
}

void registerMergeHandlers(HandlerRegistry& registry) {
    registry.on<StrengthenGetConsumeInfo>([](Session& session, StrengthenGetConsumeInfo& request) {
        const GearData& gear = session.data().equipment->gear;
        StrengthenGetConsumeInfoOk reply;
        // An unknown function is refused rather than answered with a default cost.
        switch (request.function) {
        case gem_holes::kMergePrice: reply.cost = gear.mergePrice; break;
        case gem_holes::kInlayPrice: reply.cost = gear.inlayPricePerGrade; break;
        case gem_holes::kPunchPrice: reply.cost = gear.punchPrice; break;
        default: return session.refuse(request, ErrorCode::NotFound, "no such price");
        }
        session.reply(reply);
    });
}

} // namespace pq::server
