// Family 77: the ranked season. The season screen with the ranking and the player's own
// standing, its rules, and the start of a ranked match, which is paired with a bot after the
// pairing time and answered like a room's pairing (60/19, or 60/20 when it cannot start).
#include "protocol/qualifying/QualifyingMessages.h"
#include "protocol/room/RoomMessages.h"
#include "server/Actors.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/RankedSeason.h"
#include "server/RoomBattles.h"
#include "server/Session.h"

namespace pq::server {
namespace {

/// The room record's battle mode of a ranked match.
constexpr int32_t kRankedMode = 4;

} // namespace

void registerQualifyingHandlers(HandlerRegistry& registry) {
    registry.on<QualifyingEnterRoom>([](Session& session, QualifyingEnterRoom& request) {
        std::optional<nlohmann::json> self = readActor(session.store(), session.actorName());
        const RankedSeasonData* season = session.data().ranked.get();
        if (!self || !season)
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        QualifyingEnterRoomOk screen =
            seasonScreen(session.store(), *self, *season, session.language());
        session.reply(screen);
    });

    registry.on<QualifyingStart>([](Session& session, QualifyingStart&) {
        if (startRankedMatch(session, kRankedMode)) return;
        RoomMakePairFail fail;
        session.reply(fail);
    });

    // Leaving the screen needs no answer.
    registry.on<QualifyingExit>([](Session&, QualifyingExit&) {});

    registry.on<QualifingRules>([](Session& session, QualifingRules& request) {
        const RankedSeasonData* season = session.data().ranked.get();
        if (!season) return session.refuse(request, ErrorCode::NotFound, "No season runs.");
        QualifingRulesOk rules;
        rules.rules = season->rules.in(session.language());
        session.reply(rules);
    });
}

} // namespace pq::server
