// Family 96: the pet screens. The player's pets and the catalogue, calling, the pet that goes
// into battle, more pet places, timed training and paying to end it, culture rolls and
// inheritance. The server's clock keeps the training: a training whose time ran out while the
// client was away is finished when the list is next asked for. After every change that the
// screens wait to see (a training started or ended, a culture kept, a pet chosen) the new list
// follows the answer.
#include "base/Clock.h"
#include "protocol/pet/PetMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/PetState.h"
#include "server/Pushes.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;

/// The gold a diamond is worth, as the price list (80/14) tells the screens.
constexpr int32_t kGoldPerDiamond = 100;

// Starting, finishing and measuring a training all read this clock, in whole seconds, so their
// times can be compared with each other.
int64_t now() {
    return pq::clock().wallSeconds();
}

/// Runs a change of the player's pets; answers the refusal, or the attribute push and then
/// `then` with the changed actor.
template <typename Change, typename Then>
void changePets(Session& session, const AbstractData& request, Change change, Then then) {
    // Both are filled inside the update and read after it. The refusal is kept apart from the
    // saved flag because the lambda returns false for it, and the player must get its own text.
    std::optional<pets::Refusal> refused;
    json changed;
    const bool saved = updateActor(session.store(), session.actorName(), [&](json& actor) {
        // Runs before the change, so the change sees the pets as they stand now: a training that
        // has run out is already over when a new one is tried.
        pets::finishDue(actor, session.data(), now());
        refused = change(actor);
        if (refused) return false;
        // The copy lets the replies below use exactly the state that was changed, without reading
        // the store again.
        changed = actor;
        return true;
    });
    // Tested before the saved flag: a player who lacks gold has to hear that, not that he must log
    // in.
    if (refused)
        return session.refuse(
            request, refused->notEnough ? ErrorCode::NotEnough : ErrorCode::Refused, refused->text);
    if (!saved) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    replyAttributes(session, changed);
    then(changed);
}

void replyList(Session& session, const json& actor) {
    PetGetPetListOk list = pets::petList(actor, session.data(), session.language());
    session.reply(list);
}

/// The actor with every training whose time is up finished, or nothing before log-in.
std::optional<json> current(Session& session) {
    std::optional<json> out;
    updateActor(session.store(), session.actorName(), [&](json& actor) {
        const bool ended = pets::finishDue(actor, session.data(), now());
        // Copied whether or not a training ended, while the return value reports a change only
        // when one did. A plain look at the list therefore does not count as a change.
        out = actor;
        return ended;
    });
    // Reached with an empty value only when the lambda did not run. If this read finds nothing
    // either, the callers refuse.
    if (!out) out = readActor(session.store(), session.actorName());
    return out;
}

} // namespace

// Requests that show pets mostly go through current, and requests that change them go through
// changePets, so both finish due trainings first. The lambdas given to changePets capture locals
// by reference, which holds because it runs them before it returns.
void registerPetHandlers(HandlerRegistry& registry) {
    registry.on<PetGetPetList>([](Session& session, PetGetPetList& request) {
        std::optional<json> actor = current(session);
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        replyList(session, *actor);
    });
    registry.on<PetGetAllPetList>([](Session& session, PetGetAllPetList& request) {
        std::optional<json> actor = current(session);
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        PetGetAllPetListOk list = pets::catalogue(*actor, session.data(), session.language());
        session.reply(list);
    });
    registry.on<PetGetInteritanceList>([](Session& session, PetGetInteritanceList& request) {
        std::optional<json> actor = current(session);
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        PetGetInteritanceListOk list =
            pets::inheritanceList(*actor, session.data(), session.language());
        session.reply(list);
    });
    registry.on<PetGetIntroduce>([](Session& session, PetGetIntroduce&) {
        PetGetIntroduceOk texts = pets::introductions(session.data(), session.language());
        session.reply(texts);
    });
    registry.on<PetSummon>([](Session& session, PetSummon& request) {
        // Shared by the two lambdas: pets::call sets it during the update, and the answer reads it
        // once the change has gone through.
        std::string name;
        changePets(
            session, request,
            [&](json& actor) {
                return pets::call(actor, session.data(), request.petKind, request.replaceWithGold,
                                  kGoldPerDiamond, name, session.language());
            },
            [&](const json&) {
                PetSummonOk ok;
                ok.petName = name;
                session.reply(ok);
            });
    });
    registry.on<PetPlayed>([](Session& session, PetPlayed& request) {
        changePets(
            session, request, [&](json& actor) { return pets::choose(actor, request.petId); },
            [&](const json& actor) {
                PetPlayedOk ok;
                session.reply(ok);
                replyList(session, actor);
            });
    });
    registry.on<PetRequestOpenBar>([](Session& session, PetRequestOpenBar& request) {
        // A plain read: asking for the price does not finish trainings that are due.
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        PetReceiveOpenBarInfo info;
        info.value1 = pets::nextSlotPrice(*actor, session.data());
        session.reply(info);
    });
    registry.on<PetBarOpen>([](Session& session, PetBarOpen& request) {
        changePets(
            session, request, [&](json& actor) { return pets::openSlot(actor, session.data()); },
            [&](const json&) {
                PetBarOpenOk ok;
                session.reply(ok);
            });
    });
    registry.on<SendTrainPetId>([](Session& session, SendTrainPetId& request) {
        changePets(
            session, request,
            [&](json& actor) {
                return pets::startTraining(actor, session.data(), request.petId, request.accelerate,
                                           kGoldPerDiamond, now());
            },
            [&](const json& actor) { replyList(session, actor); });
    });
    registry.on<PetGetTrainTimeLeft>([](Session& session, PetGetTrainTimeLeft& request) {
        // Finishing due trainings first means the time left is worked out for a training that was
        // still running a moment ago. timeLeft then reads the clock anew.
        std::optional<json> actor = current(session);
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        PetGetTrainTimeLeftOk left = pets::timeLeft(*actor, session.data(), now());
        session.reply(left);
    });
    registry.on<PetCompletionTraining>([](Session& session, PetCompletionTraining& request) {
        // changePets has already ended a training whose time ran out, so finishTraining meets only
        // what is still running after that.
        changePets(
            session, request,
            [&](json& actor) { return pets::finishTraining(actor, session.data(), now()); },
            [&](const json& actor) { replyList(session, actor); });
    });
    // Both culture requests share this path and differ only in the free flag; the payment is
    // passed on in either case. It captures nothing, so the handlers below can hold their own
    // copy. A reference to it would dangle once this function returns.
    auto roll = [](Session& session, const AbstractData& request, int32_t petId, int32_t payment,
                   bool free) {
        // Filled by rollCulture and sent as the answer itself. No list follows a roll; the list
        // comes when PetDetermineCulture keeps the result.
        PetReceiveCultureValue changes;
        changePets(
            session, request,
            [&](json& actor) {
                return pets::rollCulture(actor, session.data(), petId, payment, free, changes);
            },
            [&](const json&) { session.reply(changes); });
    };
    registry.on<PetRequestCulture>([roll](Session& session, PetRequestCulture& request) {
        roll(session, request, request.petId, request.payDiamonds, false);
    });
    registry.on<PetRequestGuideCulture>([roll](Session& session, PetRequestGuideCulture& request) {
        roll(session, request, request.petId, request.payDiamonds, true);
    });
    registry.on<PetDetermineCulture>([](Session& session, PetDetermineCulture& request) {
        changePets(
            session, request,
            [&](json& actor) { return pets::keepCulture(actor, session.data(), request.petId); },
            [&](const json& actor) { replyList(session, actor); });
    });
    registry.on<PetPetInheritance>([](Session& session, PetPetInheritance& request) {
        // The two ids are passed on in the order of the request. The answer is a bare
        // confirmation, with no list after it.
        changePets(
            session, request,
            [&](json& actor) {
                return pets::inherit(actor, session.data(), request.petId1, request.petId2);
            },
            [&](const json&) {
                PetInheritageOk ok;
                session.reply(ok);
            });
    });
}

} // namespace pq::server
