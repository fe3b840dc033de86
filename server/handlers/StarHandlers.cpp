// Family 93: star upgrades. The star table, its explanation, and one step of an item's star
// grade with a rising-star stone and perhaps a lucky stone; the rate, the cost and the level gate
// are the ones the star screen shows, and the stones go whatever the result.
#include "protocol/star/StarStep.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"
#include "server/GearRecords.h"
#include "server/HandlerRegistry.h"

namespace pq::server {

namespace {

using nlohmann::json;

bool isKindOf(const GameData& data, int32_t itemId, int32_t kind, int32_t subKind) {
    const ItemData* item = data.item(itemId);
    return item != nullptr && item->kind == kind && item->subkind == subKind;
}

/// The first rising-star stone the actor owns, 0 without one.
int32_t ownedStarStone(const json& actor, const GameData& data) {
    for (const json& entry : actor.value("items", json::array()))
        if (entry.is_object() && entry.value("count", 1) >= 1 &&
            isKindOf(data, entry.value("id", 0), star_step::kStarStoneKind,
                     star_step::kStarStoneSubKind))
            return entry.value("id", 0);
    return 0;
}

} // namespace

void registerStarHandlers(HandlerRegistry& registry) {
    registry.on<StarGetStarsInfo>([](Session& session, StarGetStarsInfo&) {
        StarGetStarsInfoOk table = session.data().equipment->gear.stars;
        session.reply(table);
    });
    registry.on<StarGetStarsRemark>([](Session& session, StarGetStarsRemark&) {
        const auto& texts = session.data().equipment->gear.starRemark;
        StarGetStarsRemarkOk reply;
        auto it = texts.find(session.language());
        reply.remark = it != texts.end() ? it->second : texts.begin()->second;
        session.reply(reply);
    });
    registry.on<StarUpgrade>([](Session& session, StarUpgrade& request) {
        const GameData& data = session.data();
        const GearData& gear = data.equipment->gear;
        StarUpgradeResult reply;
        std::optional<json> after = changeGear(session, [&](json& actor) {
            const ItemData* item = data.item(request.itemId);
            json* entry = equipment::owned(actor, request.itemId);
            if (item == nullptr || entry == nullptr || !isEquipment(item->kind)) return false;
            const int32_t grade = entry->value("star", 0);
            if (star_step::missingLevel(gear.stars, grade, actor.value("level", 1),
                                        actor.value("rebirthRank", 0)))
                return false;
            const bool lucky = request.extraItemId != StarUpgrade::kNoExtraItem;
            if (lucky && (!isKindOf(data, request.extraItemId, star_step::kLuckyStoneKind,
                                    star_step::kLuckyStoneSubKind) ||
                          equipment::countOf(actor, request.extraItemId) < 1))
                return false;
            int32_t bonus = 0;
            if (auto found = data.equipment->luckyBonus.find(request.extraItemId);
                lucky && found != data.equipment->luckyBonus.end())
                bonus = found->second;
            const float factor = star_step::luckyFactor(lucky, bonus);
            // The current values as the hall's list shows them: the base and what was added.
            const star_step::Item shown{
                item->kind,     item->subkind,
                grade,          item->attack + equipment::extra(*entry, "attack"),
                item->attack,   item->physical + equipment::extra(*entry, "defence"),
                item->physical, item->hp + equipment::extra(*entry, "hp"),
                item->hp};
            const auto step = star_step::next(gear.stars, shown, factor);
            const int32_t stone = ownedStarStone(actor, data);
            if (!step || stone == 0) return false;
            if (!payGold(actor, data, step->cost, request.replaceWithGold == 1)) return false;
            equipment::take(actor, stone, 1);
            if (lucky) equipment::take(actor, request.extraItemId, 1);
            // The rate is drawn in whole percent, as the screen shows it.
            const bool success = equipment::draw(actor, "star") < step->shownRate * 100;
            reply.result = success ? 0 : 1;
            if (!success) return true;
            // What the step adds, as the star screen counts it.
            json& upgraded = *equipment::owned(actor, request.itemId);
            upgraded["star"] = grade + 1;
            equipment::addExtra(upgraded, "attack", step->attack - shown.attack);
            equipment::addExtra(upgraded, "defence", step->defence - shown.defence);
            equipment::addExtra(upgraded, "hp", step->hp - shown.hp);
            return true;
        });
        if (!after)
            return session.refuse(request, ErrorCode::Refused,
                                  data.replyText("starRefused", session.language()));
        session.reply(reply);
        PlayerGetPlayerInfoOk info = playerInfo(*after, data);
        session.push(info);
    });
}

} // namespace pq::server
