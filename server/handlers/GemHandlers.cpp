// Family 81: gem holes. Punching a hole with a drill and gold, taking a gem out for free (the
// server draws whether it comes out, stays or breaks) or for diamonds, and inlaying gems, one a
// hole, each replacing the gem the hole held.
#include "protocol/strengthen/GemHoles.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"
#include "server/GearRecords.h"
#include "server/HandlerRegistry.h"

#include <set>

namespace pq::server {

namespace {

using nlohmann::json;

/// The equipment entry an item id names, or null.
json* equipmentEntry(json& actor, const GameData& data, int32_t itemId) {
    // Null comes back for an unknown item id and for an item that is not equipment, so that gems
    // and drills cannot be given holes, and owned has the last word on the rest.
    const ItemData* item = data.item(itemId);
    if (item == nullptr || !isEquipment(item->kind)) return nullptr;
    return equipment::owned(actor, itemId);
}

void pushPlayer(Session& session, const json& actor) {
    PlayerGetPlayerInfoOk info = playerInfo(actor, session.data());
    session.push(info);
}

} // namespace

void registerGemHandlers(HandlerRegistry& registry) {
    registry.on<StrengthenPunch>([](Session& session, StrengthenPunch& request) {
        const GameData& data = session.data();
        StrengthenPunchOk reply;
        reply.hole = request.hole;
        reply.removed = request.remove;
        // The callback also fills the reply as it goes. A refusal may leave it half filled, but it
        // is sent only when changeGear returns an actor.
        std::optional<json> after = changeGear(session, [&](json& actor) {
            json* entry = equipmentEntry(actor, data, request.itemId);
            // The range test comes before the hole number is used to read or write the entry.
            if (entry == nullptr || request.hole < gem_holes::kAttackHole ||
                request.hole > gem_holes::kSpecialHole)
                return false;
            const int32_t state = holeState(*entry, request.hole);
            if (request.remove == 0) {
                // Only a locked hole can be punched; an open or filled one is refused before the
                // drill is taken.
                if (state != gem_holes::kLocked) return false;
                // The entry is looked up again after the payments, which may add to the items.
                if (!equipment::take(actor, gem_holes::kPunchDrillId, 1)) return false;
                // A refusal here comes after the drill was taken from this actor, so it relies on
                // changeGear not keeping the changes of a callback that returns false.
                if (!payGold(actor, data, data.equipment->gear.punchPrice, false)) return false;
                setHole(*equipmentEntry(actor, data, request.itemId), request.hole,
                        gem_holes::kOpen, 0);
                return true;
            }
            // Values of remove other than 0 and 1 end here, as does taking a gem out of a hole
            // that holds none.
            if (request.remove != 1 || state != gem_holes::kFilled) return false;
            // Read now, because setHole overwrites the gem with 0 further down, and the id is
            // still needed to give the gem back.
            const int32_t gem = holeGem(*entry, request.hole);
            const ItemData* gemItem = data.item(gem);
            // Set for each of the three outcomes; removeResult tells which came about: 0 taken
            // out, 1 stays, 2 broken.
            reply.returnedItemId = gem;
            if (request.payDiamonds == 1) {
                // A gem that the game data does not know is charged as grade 0.
                const int32_t grade = gemItem == nullptr ? 0 : gemItem->level;
                if (!payDiamonds(actor, gem_holes::removalFee(grade))) return false;
                reply.removeResult = 0;
            } else if (request.payDiamonds == 0) {
                const int32_t draw = equipment::draw(actor, "removal");
                const int32_t out = data.equipment->gear.removalTakenOut * 100;
                // The second limit includes the first, so one draw picks among three outcomes.
                // With shares of 60 and 30 the limits are 6000 and 9000: a draw of 5999 gives 0,
                // 6000 gives 1 and 9000 gives 2.
                const int32_t kept = out + data.equipment->gear.removalKept * 100;
                reply.removeResult = draw < out ? 0 : draw < kept ? 1 : 2;
            } else {
                return false;
            }
            // A gem that stays is a completed try and not a refusal: the hole is left alone, but
            // the player still gets the reply.
            if (reply.removeResult == 1) return true;
            setHole(*equipmentEntry(actor, data, request.itemId), request.hole, gem_holes::kOpen,
                    0);
            // Comes after setHole, since giving the gem may add to the items and move the entry. A
            // broken gem empties the hole in the same way and gives nothing.
            if (reply.removeResult == 0) equipment::give(actor, gem, 1);
            return true;
        });
        if (!after)
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("punchRefused", session.language()));
        session.reply(reply);
        pushPlayer(session, *after);
    });

    registry.on<StrengthenMosaic>([](Session& session, StrengthenMosaic& request) {
        const GameData& data = session.data();
        std::optional<json> after = changeGear(session, [&](json& actor) {
            if (equipmentEntry(actor, data, request.itemId) == nullptr ||
                request.stoneIds.empty() || request.stoneIds.size() > 3)
                return false;
            std::set<int32_t> holes;
            std::vector<int32_t> grades;
            // This first pass only checks the stones and gathers their grades, so that the price
            // covers the whole request before something is paid.
            for (const int32_t id : request.stoneIds) {
                const ItemData* gem = data.item(id);
                if (gem == nullptr || !gem_holes::isGem(gem->kind, gem->subkind)) return false;
                const int32_t hole = gem_holes::holeForGemKind(gem->kind);
                const json* entry = equipmentEntry(actor, data, request.itemId);
                // The kind of a gem decides its hole, so two gems of one kind would meet in the
                // same hole and the request is refused. A filled hole is accepted; only a locked
                // one is not.
                if (!holes.insert(hole).second || holeState(*entry, hole) == gem_holes::kLocked)
                    return false;
                grades.push_back(gem->level);
            }
            const int64_t price =
                gem_holes::inlayPrice(grades, data.equipment->gear.inlayPricePerGrade);
            if (!payGold(actor, data, price, request.replaceWithGold == 1)) return false;
            for (const int32_t id : request.stoneIds) {
                // A gem that the hole held is replaced and gone.
                if (!equipment::take(actor, id, 1)) return false;
                // The item is known to exist, as the first pass refused ids without one.
                const int32_t hole = gem_holes::holeForGemKind(data.item(id)->kind);
                setHole(*equipmentEntry(actor, data, request.itemId), hole, gem_holes::kFilled, id);
            }
            return true;
        });
        if (!after)
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("inlayRefused", session.language()));
        StrengthenMosaicOk reply;
        session.reply(reply);
        pushPlayer(session, *after);
    });
}

} // namespace pq::server
