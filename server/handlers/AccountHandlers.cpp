// Accounts and actors: registration, log-in, the actor list, random names, creation, the
// actor's log-in, passwords, and the notices that need no answer.
#include "base/Utf8Check.h"
#include "net/Scrambler.h"
#include "protocol/account/AccountMessages.h"
#include "server/Actors.h"
#include "server/DeviceLanguages.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/PlayerStore.h"
#include "server/Session.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace pq::server {
namespace {

using nlohmann::json;

/// The sub id under which the client hears a failed log-in.
constexpr uint8_t kLoginFailSub = 32;
/// Registration inputs: letters and digits, at most this long.
constexpr size_t kMaxAccountLength = 16;
/// How long an actor's log-in waits for its older sessions to leave.
constexpr int kOlderSessionWaitMs = 2000;
/// What a verification answers: 0 right, 1 wrong.
constexpr int32_t kVerified = 0;
constexpr int32_t kNotVerified = 1;

/// Text fields that the client scrambles a second time inside the message; they are texts from
/// a peer like any other, so one that is not UTF-8 refuses the request.
std::string unscrambled(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> plain = pq::unscramble(bytes, pq::scramblerKey());
    std::string text(plain.begin(), plain.end());
    text = text.substr(0, text.find('\0'));
    if (!pq::isValidUtf8(text)) throw InvalidText();
    return text;
}

/// A reply text in the player's language.
std::string say(Session& session, const char* name) {
    return session.data().replyText(name, session.presence().language);
}

bool isAlphaNum(const std::string& text) {
    return !text.empty() && text.size() <= kMaxAccountLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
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

/// A guest account that registers takes its actors along to the new account.
void moveGuestActors(PlayerStore& store, const std::string& guest, const std::string& account) {
    store.update([&](json& state) {
        auto& accounts = state["accounts"];
        auto from = accounts.find(guest);
        if (from == accounts.end() || !(*from).value("guest", false)) return false;
        json actors = (*from).value("actors", json::array());
        if (actors.empty()) return false;
        for (const auto& name : actors)
            if (state["actors"].contains(name.get<std::string>()))
                state["actors"][name.get<std::string>()]["account"] = account;
        accounts[account]["actors"] = actors;
        (*from)["actors"] = json::array();
        return true;
    });
}

} // namespace

/// Ends every other session of the actor that has just logged in on `session`: a player is in
/// the game once, and the older connection hears why it ends. The older session leaves its room
/// and battle by the actor's player id, so the log-in is answered only once it has (or after a
/// bounded wait), lest that leave take the new session's player out of a room it enters next.
void endOlderSessions(Session& session, const std::string& actorName) {
    auto older = [&](const std::function<void(Session&)>& fn) {
        session.server().forEachSession([&](Session& other) {
            if (&other != &session && other.actorName() == actorName) fn(other);
        });
    };
    bool any = false;
    older([&](Session& other) {
        AccountRepeatLogin notice;
        notice.message = say(other, "loggedInElsewhere");
        other.push(notice);
        other.closeAfterSending();
        any = true;
    });
    for (int waited = 0; any && waited < kOlderSessionWaitMs; waited += 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        any = false;
        older([&](Session&) { any = true; });
    }
}

void registerAccountHandlers(HandlerRegistry& registry) {
    // Each of these hashes a password.
    registry.markSlow(AccountRegister::kMain, AccountRegister::kSub);
    registry.markSlow(AccountLogin::kMain, AccountLogin::kSub);
    registry.markSlow(AccountModifyPassword::kMain, AccountModifyPassword::kSub);
    registry.markSlow(AccountVerification::kMain, AccountVerification::kSub);
    registry.on<AccountRegister>([](Session& session, AccountRegister& request) {
        const std::string account = unscrambled(request.account);
        const std::string password = unscrambled(request.password);
        AccountRegisterFail fail;
        if (!isAlphaNum(account) || !isAlphaNum(password)) {
            fail.message = say(session, "lettersAndDigits");
            return session.reply(fail);
        }
        if (!session.store().registerAccount(account, password)) {
            fail.message = say(session, "accountTaken");
            return session.reply(fail);
        }
        if (!session.account().empty())
            moveGuestActors(session.store(), session.account(), account);
        AccountRegisterOk ok;
        session.reply(ok);
    });

    registry.on<AccountLogin>([](Session& session, AccountLogin& request) {
        const std::string account = unscrambled(request.account);
        // A device without a remembered account logs in with its device id as both name and
        // password; such an account is made on first sight.
        const bool guest = !account.empty() && account == unscrambled(request.deviceId);
        if (!session.store().logIn(account, unscrambled(request.password), guest)) {
            AccountLoginFail fail;
            fail.sub = kLoginFailSub;
            fail.message = "The account name or the password is wrong.";
            return session.reply(fail);
        }
        // A new log-in starts a new presence, in the language of the port it came in on.
        Session::Presence presence;
        presence.account = account;
        presence.language = session.presence().language;
        session.setPresence(presence);
        AccountLoginOk ok;
        session.reply(ok);
    });

    registry.on<AccountVerification>([](Session& session, AccountVerification& request) {
        AccountVerificationOk result;
        result.result = session.store().logIn(unscrambled(request.account),
                                              unscrambled(request.password), false)
                            ? kVerified
                            : kNotVerified;
        session.reply(result);
    });

    registry.on<AccountGetRoleActorList>([](Session& session, AccountGetRoleActorList& request) {
        if (session.account().empty())
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        AccountSendRoleActorList list = actorList(session.store(), session.account());
        session.reply(list);
    });

    registry.on<AccountGetRandomName>([](Session& session, AccountGetRandomName& request) {
        const auto& names = request.sex == 0 ? session.data().boyNames : session.data().girlNames;
        for (size_t attempt = 0; attempt < names.size(); ++attempt) {
            const int32_t n = session.store().nextId("names");
            const std::string name =
                names[static_cast<size_t>(n) % names.size()] + std::to_string(n % 1000);
            if (readActor(session.store(), name)) continue;
            AccountGetRandomNameOk reply;
            reply.name = name;
            return session.reply(reply);
        }
        session.refuse(request, ErrorCode::NotFound, "No free name; please type one.");
    });

    registry.on<AccountCreateRoleActor>([](Session& session, AccountCreateRoleActor& request) {
        const std::string account = session.account();
        const std::string name = request.actorName;
        if (account.empty())
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        if (!isValidActorName(name))
            return session.refuse(request, ErrorCode::Refused,
                                  "Names take 1 to 16 characters and not only digits.");
        const int32_t id = session.store().nextId("players");
        bool made = session.store().update([&](json& state) {
            if (state["actors"].contains(name)) return false;
            state["actors"][name] = makeActor(session.data(), id, account, name, request.sex,
                                              state.value("newActor", json::object()));
            auto& actors = state["accounts"][account]["actors"];
            if (!actors.is_array()) actors = json::array();
            actors.insert(actors.begin(), name); // the new actor comes first in the list
            return true;
        });
        if (!made) return session.refuse(request, ErrorCode::Refused, "That name is taken.");
        AccountSendRoleActorList list = actorList(session.store(), account);
        session.reply(list);
    });

    registry.on<AccountRoleActorLogin>([](Session& session, AccountRoleActorLogin& request) {
        Session::Presence presence = session.presence();
        std::optional<json> actor = readActor(session.store(), request.actorName);
        if (!actor || (*actor).value("account", "") != presence.account)
            return session.refuse(request, ErrorCode::NotFound, "There is no such actor.");
        AccountRoleActorLoginOk record;
        fillRecord(record, *actor, session.data());
        presence.actorName = request.actorName;
        presence.playerId = record.playerId;
        presence.communityId = record.communityId;
        // The game port already told the language; the device's own word on it is kept.
        if (std::string named = session.server().languages().languageOf(request.macAddress);
            !named.empty())
            presence.language = named;
        session.setPresence(presence);
        endOlderSessions(session, request.actorName);
        session.reply(record);
    });

    registry.on<AccountModifyPassword>([](Session& session, AccountModifyPassword& request) {
        if (!isAlphaNum(request.newPassword) ||
            !session.store().changePassword(session.account(), request.oldPassword,
                                            request.newPassword)) {
            AccountModifyPasswordFail fail;
            fail.message =
                say(session, isAlphaNum(request.newPassword) ? "oldPasswordWrong"
                                                             : "passwordLettersAndDigits");
            return session.reply(fail);
        }
        AccountModifyPasswordOk ok;
        session.reply(ok);
    });

    registry.on<AccountFindPassword>([](Session& session, AccountFindPassword&) {
        AccountFindPasswordOk reply;
        reply.message = say(session, "noMail");
        session.reply(reply);
    });

    // The push token and the background notices need no answer; the token is kept.
    registry.on<AccountSetToken>([](Session& session, AccountSetToken& request) {
        const std::string account = session.account();
        if (account.empty()) return;
        session.store().update([&](json& state) {
            auto& accounts = state["accounts"];
            if (!accounts.contains(account)) return false;
            accounts[account]["pushToken"] = request.pushToken;
            return true;
        });
    });
    registry.on<AccountToBackGround>([](Session&, AccountToBackGround&) {});
    registry.on<AccountFromBackGround>([](Session&, AccountFromBackGround&) {});
}

} // namespace pq::server
