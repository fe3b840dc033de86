// Family 81: recasting a weapon's two attributes with a purification stone. One attribute may be
// kept: by a lasting lock, which stays on the weapon until it is unlocked, or by a single-use lock
// that the recast uses up. The new attributes are drawn here.
#include "protocol/strengthen/RecastRules.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"
#include "server/GearRecords.h"
#include "server/HandlerRegistry.h"

namespace pq::server {

namespace {

using nlohmann::json;

// Gives a pointer into the actor's own record, so writes through it change the actor. It is null
// when the item is unknown, not of a weapon kind or not owned. Taking items may move what it
// points to, so look the weapon up again after that.
json* weaponEntry(json& actor, const GameData& data, int32_t itemId) {
    const ItemData* item = data.item(itemId);
    if (item == nullptr || (item->kind != kKindWeapon && item->kind != kKindWeaponToo))
        return nullptr;
    return equipment::owned(actor, itemId);
}

// The client picks the material's id, so its kind and subkind are checked here before the recast
// takes it as a stone.
bool isStone(const GameData& data, int32_t itemId) {
    const ItemData* item = data.item(itemId);
    return item != nullptr && item->kind == recast::kStoneKind &&
           item->subkind == recast::kStoneSubKind;
}

/// Whether `kept` names one of the weapon's two attributes, which must both have a grade.
bool keepable(const json& weapon, int32_t kept) {
    const Attribute first = attributeOf(weapon, 0);
    const Attribute second = attributeOf(weapon, 1);
    // Zero means no attribute is kept, so it is ruled out before the comparison; otherwise it
    // could match an attribute whose id is zero.
    return recast::lockable(first.grade, second.grade) && kept != 0 &&
           (kept == first.id || kept == second.id);
}

/// An attribute of the pool other than `other`.
Attribute drawAttribute(nlohmann::json& actor, const GearData& gear, int32_t other) {
    // Holds pointers into the gear data, which must outlive the draw. The gear needs at least one
    // attribute besides the excluded one, because the remainder by an empty pool is undefined.
    std::vector<const GearAttribute*> pool;
    for (const GearAttribute& attribute : gear.attributes)
        if (attribute.id != other) pool.push_back(&attribute);
    // The remainder turns the draw into an index: with 5 attributes in the pool, a draw of 12
    // picks index 2.
    const GearAttribute* drawn =
        pool[static_cast<size_t>(equipment::draw(actor, "recast")) % pool.size()];
    return Attribute{drawn->id, drawn->grade};
}

} // namespace

void registerRecastHandlers(HandlerRegistry& registry) {
    registry.on<StrengthenLockSkill>([](Session& session, StrengthenLockSkill& request) {
        const GameData& data = session.data();
        std::optional<json> after = changeGear(session, [&](json& actor) {
            json* weapon = weaponEntry(actor, data, request.itemId);
            // A weapon holds one lasting lock at a time; to lock the other attribute the player
            // must unlock first.
            if (weapon == nullptr || weapon->value("locked", 0) != 0 ||
                !keepable(*weapon, request.skillId))
                return false;
            (*weapon)["locked"] = request.skillId;
            // The lock is written first because taking an item may move the entry the pointer
            // leads to. Without a lasting lock to take, the result is false and the request is
            // refused.
            return equipment::take(actor, recast::kLastingLockId, 1);
        });
        if (!after)
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("lockRefused", session.language()));
        StrengthenLockSkillOk reply;
        session.reply(reply);
    });

    registry.on<StrengthenUnlockSkill>([](Session& session, StrengthenUnlockSkill& request) {
        const GameData& data = session.data();
        std::optional<json> after = changeGear(session, [&](json& actor) {
            json* weapon = weaponEntry(actor, data, request.itemId);
            if (weapon == nullptr || weapon->value("locked", 0) == 0) return false;
            (*weapon)["locked"] = 0;
            return true;
        });
        if (!after)
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("unlockRefused", session.language()));
        StrengthenUnlockSkillOk reply;
        session.reply(reply);
    });

    registry.on<StrengthenPurify_New>([](Session& session, StrengthenPurify_New& request) {
        const GameData& data = session.data();
        StrengthenPurifyOk reply;
        std::optional<json> after = changeGear(session, [&](json& actor) {
            json* weapon = weaponEntry(actor, data, request.itemId);
            // The request must carry exactly two materials: the stone first, then the lock used,
            // or zero for none. The size is checked before either is read.
            if (weapon == nullptr || !recast::levelAllows(weapon->value("strengthen", 0)) ||
                request.materialIds.size() != 2 || !isStone(data, request.materialIds[0]))
                return false;
            const int32_t lock = request.materialIds[1];
            const int32_t kept = request.lockedSkillId;
            const int32_t lasting = weapon->value("locked", 0);
            // With a lasting lock on the weapon, the request must name that lock and the very
            // attribute it holds. Nothing is taken for it, as it was paid for when it was set.
            if (lasting != 0) {
                if (lock != recast::kLastingLockId || kept != lasting) return false;
            } else if (lock == recast::kSingleLockId) {
                // The attribute is checked before the lock is taken, so naming a wrong one does
                // not reach the taking.
                if (!keepable(*weapon, kept) || !equipment::take(actor, recast::kSingleLockId, 1))
                    return false;
            } else if (lock != 0 || kept != 0) {
                return false;
            }
            // The stone goes last, after the lock rules have passed.
            if (!equipment::take(actor, request.materialIds[0], 1)) return false;
            // The items may have moved while the lock and the stone were taken, so the earlier
            // pointer is not used again.
            weapon = weaponEntry(actor, data, request.itemId);
            // Each new attribute avoids the one in the other slot at that moment, so the two
            // always differ. With 3 and 7 and nothing kept, the first slot draws anything but 7,
            // say 5, and the second then anything but 5. With 7 kept, only the first slot is
            // drawn.
            for (int index = 0; index < 2; ++index) {
                const Attribute now = attributeOf(*weapon, index);
                if (kept != 0 && now.id == kept) continue;
                setAttribute(
                    *weapon, index,
                    drawAttribute(actor, data.equipment->gear, attributeOf(*weapon, 1 - index).id));
            }
            // Read back from the weapon, so a kept attribute is reported along with the new one,
            // in slot order.
            for (int index = 0; index < 2; ++index) {
                const Attribute now = attributeOf(*weapon, index);
                reply.texts.push_back(
                    data.equipment->gear.attributeText(now.id, session.language()));
                reply.values.push_back(now.grade);
            }
            return true;
        });
        if (!after)
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("recastRefused", session.language()));
        session.reply(reply);
    });
}

} // namespace pq::server
