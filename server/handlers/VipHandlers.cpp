// Family 52: VIP. A member's state (growth, level, days left, today's gift bag) and the daily
// gift bag. A member holds days of membership (seeded) or the membership card (bought in the
// shop). Growth comes from recharges (one point a diamond credited); the level follows the
// shared ladder, and only a member with days left takes the bag, once a day.
#include "protocol/vip/VipGrowth.h"
#include "protocol/vip/VipMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/Session.h"

#include <chrono>

namespace pq::server {
namespace {

using nlohmann::json;

/// What the daily gift bag holds.
constexpr int64_t kGiftGold = 200;

int64_t today() {
    using namespace std::chrono;
    return duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
}

/// The membership card: holding one makes a member for its days.
constexpr int32_t kMembershipCard = 8;
constexpr int32_t kCardDays = 30;

/// The days of membership left: the seeded days, or a held card's.
int32_t memberDays(const json& actor) {
    if (const int32_t days = actor.value("vipDays", 0); days > 0) return days;
    auto items = actor.find("items");
    if (items == actor.end() || !items->is_array()) return 0;
    for (const json& owned : *items)
        if (owned.is_object() && owned.value("id", 0) == kMembershipCard) return kCardDays;
    return 0;
}

bool isMember(const json& actor) {
    return memberDays(actor) > 0;
}

std::string withDays(std::string text, int32_t days) {
    const std::string mark = "{days}";
    if (const size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), std::to_string(days));
    return text;
}

VipGetVipInfoOk vipInfo(const json& actor, const GameData& data, const std::string& language) {
    VipGetVipInfoOk info;
    info.growthPoints = actor.value("vipGrowth", 0);
    info.isVip = isMember(actor);
    info.vipLevel = vip::levelOfGrowth(info.growthPoints);
    info.growthNeeded = vip::nextLevelGrowth(info.vipLevel);
    info.giftReceived = actor.value("vipGiftDay", int64_t{-1}) == today();
    info.infoText = info.isVip ? withDays(data.replyText("vipMember", language), memberDays(actor))
                               : data.replyText("vipNone", language);
    info.value10 = data.replyText("vipPrivileges", language);
    return info;
}

} // namespace

void registerVipHandlers(HandlerRegistry& registry) {
    registry.on<VipGetVipInfo>([](Session& session, VipGetVipInfo& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        VipGetVipInfoOk info = vipInfo(*actor, session.data(), session.language());
        session.reply(info);
    });
    registry.on<VipReceiveGiftBag>([](Session& session, VipReceiveGiftBag& request) {
        const std::string language = session.language();
        std::string refusal;
        const bool given = updateActor(session.store(), session.actorName(), [&](json& actor) {
            if (!isMember(actor)) {
                refusal = session.data().replyText("vipNotMember", language);
                return false;
            }
            if (actor.value("vipGiftDay", int64_t{-1}) == today()) {
                refusal = session.data().replyText("vipGiftTaken", language);
                return false;
            }
            actor["vipGiftDay"] = today();
            addValue(actor, "gold", kGiftGold);
            return true;
        });
        if (!given)
            return session.refuse(request, ErrorCode::Refused,
                                  refusal.empty() ? "Please log in first." : refusal);
        // The screens redraw their money from the role record.
        if (std::optional<json> actor = readActor(session.store(), session.actorName()))
            replyAttributes(session, *actor);
        VipReceiveGiftBagOk ok;
        session.reply(ok);
    });
}

} // namespace pq::server
