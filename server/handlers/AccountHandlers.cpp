// Accounts and actors: registration, log-in, the actor list, creation and the actor's log-in.
#include "net/Scrambler.h"
#include "protocol/account/AccountMessages.h"
#include "server/HandlerRegistry.h"
#include "server/PlayerStore.h"
#include "server/Session.h"

#include <nlohmann/json.hpp>

namespace pq::server {
namespace {

using nlohmann::json;

/// Text fields that the client scrambles a second time inside the message.
std::string unscrambled(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> plain = pq::unscramble(bytes, pq::scramblerKey());
    std::string text(plain.begin(), plain.end());
    return text.substr(0, text.find('\0'));
}

/// A new actor's record as the store keeps it.
json newActor(int32_t id, const std::string& account, const std::string& name, int sex) {
    return {{"id", id},   {"account", account}, {"name", name},   {"sex", sex}, {"level", 1},
            {"exp", 0},   {"gold", 1000},       {"ticket", 20},   {"badge", 0}, {"honor", 0},
            {"hp", 1000}, {"attack", 100},      {"physical", 100}};
}

AccountSendRoleActorList actorList(PlayerStore& store, const std::string& account) {
    AccountSendRoleActorList list;
    store.read([&](const json& state) {
        auto found = state["accounts"].find(account);
        if (found == state["accounts"].end()) return;
        for (const auto& name : (*found).value("actors", json::array())) {
            auto actor = state["actors"].find(name.get<std::string>());
            if (actor == state["actors"].end()) continue;
            list.actorNames.push_back((*actor).value("name", ""));
            list.levels.push_back((*actor).value("level", 1));
            list.sexes.push_back((*actor).value("sex", 0));
            list.tickets.push_back((*actor).value("ticket", 0));
            list.golds.push_back((*actor).value("gold", 0));
            list.rebirthRanks.push_back((*actor).value("rebirthRank", 0));
        }
    });
    list.actorCount = static_cast<int32_t>(list.actorNames.size());
    return list;
}

void fillRecord(AccountRoleActorLoginOk& record, const json& actor) {
    record.playerId = actor.value("id", 0);
    record.playerName = actor.value("name", "");
    record.ticket = actor.value("ticket", 0);
    record.gold = actor.value("gold", 0);
    record.badge = actor.value("badge", 0);
    record.honor = actor.value("honor", 0);
    record.sex = actor.value("sex", 0);
    record.level = actor.value("level", 1);
    record.exp = actor.value("exp", 0);
    record.hp = actor.value("hp", 1000);
    record.attack = actor.value("attack", 100);
    record.physical = actor.value("physical", 100);
    record.nextLevelExp = 100 * record.level;
    record.rebirthRank = actor.value("rebirthRank", 0);
}

} // namespace

void registerAccountHandlers(HandlerRegistry& registry) {
    registry.on<AccountRegister>([](Session& session, AccountRegister& request) {
        const std::string account = unscrambled(request.account);
        if (!session.store().registerAccount(account, unscrambled(request.password))) {
            AccountRegisterFail fail;
            fail.message = "That account name is taken.";
            session.reply(fail);
            return;
        }
        AccountRegisterOk ok;
        session.reply(ok);
    });

    registry.on<AccountLogin>([](Session& session, AccountLogin& request) {
        const std::string account = unscrambled(request.account);
        // A device without a remembered account logs in with its device id as both name and
        // password; such an account is made on first sight.
        const bool guest = account == unscrambled(request.deviceId);
        if (!session.store().logIn(account, unscrambled(request.password), guest)) {
            AccountLoginFail fail;
            fail.sub = 32;
            fail.message = "The account name or the password is wrong.";
            session.reply(fail);
            return;
        }
        session.account = account;
        AccountLoginOk ok;
        session.reply(ok);
    });

    registry.on<AccountGetRoleActorList>([](Session& session, AccountGetRoleActorList& request) {
        if (session.account.empty())
            return session.refuse(request.main, request.sub, ErrorCode::Refused, "not logged in");
        AccountSendRoleActorList list = actorList(session.store(), session.account);
        session.reply(list);
    });

    registry.on<AccountGetRandomName>([](Session& session, AccountGetRandomName& request) {
        static const char* const kBoys[] = {"Pelle", "Quinn", "Tobbe", "Arvo", "Milo"};
        static const char* const kGirls[] = {"Pella", "Quina", "Tove", "Aino", "Mila"};
        AccountGetRandomNameOk reply;
        int n = session.store().nextId("names") % 5;
        reply.name = std::string(request.sex == 0 ? kBoys[n] : kGirls[n]) + std::to_string(n + 10);
        session.reply(reply);
    });

    registry.on<AccountCreateRoleActor>([](Session& session, AccountCreateRoleActor& request) {
        const std::string name = request.actorName;
        if (session.account.empty() || name.empty())
            return session.refuse(request.main, request.sub, ErrorCode::Refused, "no name");
        int32_t id = session.store().nextId("players");
        bool made = session.store().update([&](json& state) {
            if (state["actors"].contains(name)) return false;
            state["actors"][name] = newActor(id, session.account, name, request.sex);
            auto& actors = state["accounts"][session.account]["actors"];
            actors.insert(actors.begin(), name); // the new actor comes first in the list
            return true;
        });
        if (!made)
            return session.refuse(request.main, request.sub, ErrorCode::Refused,
                                  "That name is taken.");
        AccountSendRoleActorList list = actorList(session.store(), session.account);
        session.reply(list);
    });

    registry.on<AccountRoleActorLogin>([](Session& session, AccountRoleActorLogin& request) {
        AccountRoleActorLoginOk record;
        bool found = false;
        session.store().read([&](const json& state) {
            auto actor = state["actors"].find(request.actorName);
            if (actor == state["actors"].end() || (*actor).value("account", "") != session.account)
                return;
            fillRecord(record, *actor);
            found = true;
        });
        if (!found)
            return session.refuse(request.main, request.sub, ErrorCode::NotFound, "no such actor");
        session.actorName = request.actorName;
        session.playerId = record.playerId;
        session.reply(record);
    });

    registry.on<AccountModifyPassword>([](Session& session, AccountModifyPassword& request) {
        if (!session.store().changePassword(session.account, request.oldPassword,
                                            request.newPassword)) {
            AccountModifyPasswordFail fail;
            fail.message = "The old password is wrong.";
            session.reply(fail);
            return;
        }
        AccountModifyPasswordOk ok;
        session.reply(ok);
    });
}

} // namespace pq::server
