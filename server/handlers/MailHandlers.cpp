// Family 38: the inbox and the outbox a page at a time, reading, sending and deleting mails,
// and whether unread mail waits, for the system bar's badge.
//
// An actor keeps its inbox under "mails" ({id, from, title, text, read, type, time}) and its
// outbox under "sentMails" ({id, to, title, text, read, time}), oldest first. A mail is copied
// into both boxes when sent, so each side deletes its own copy.
#include "base/Clock.h"
#include "base/Log.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/mail/MailRules.h"
#include "server/Actors.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/MailTime.h"
#include "server/PlayerStore.h"
#include "server/Session.h"

#include <algorithm>
#include <set>

namespace pq::server {
namespace {

using nlohmann::json;

// These are the keys in the actor's record, and stored mails are found by them, so renaming one
// would hide the mails saved under the old name.
constexpr const char* kInbox = "mails";
constexpr const char* kOutbox = "sentMails";
/// The oldest mails of a full box make room for new ones.
constexpr size_t kMostMails = 100;
/// A player's mail carries type 0; type 1 without a receiver is the settings page's feedback.
constexpr int32_t kPlayerMail = 0, kFeedbackMail = 1;

// Reads a text without throwing: an absent key or another type gives an empty string. Seeded mails
// may lack fields, so the readers here do not rely on any being present.
std::string field(const json& mail, const char* key) {
    auto it = mail.find(key);
    return it != mail.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives 0 for an absent key, a text or a fraction. For ids, 0 therefore means "none yet", which
// giveIds and readMail rely on.
int32_t number(const json& mail, const char* key) {
    auto it = mail.find(key);
    return it != mail.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

// An absent flag reads as false, so a mail without "read" counts as unread.
bool flag(const json& mail, const char* key) {
    auto it = mail.find(key);
    return it != mail.end() && it->is_boolean() && it->get<bool>();
}

// Returns a copy of the box, leaving out entries that are not objects. Changes to it reach the
// actor only when the caller assigns the box back, and that assignment also drops the left-out
// entries for good.
json box(const json& actor, const char* key) {
    auto it = actor.find(key);
    json mails = json::array();
    if (it == actor.end() || !it->is_array()) return mails;
    for (const json& mail : *it)
        if (mail.is_object()) mails.push_back(mail);
    return mails;
}

/// Mails that came with the seed carry no id: they get one before anybody sees them.
void giveIds(Session& session) {
    // Works in two steps: count the mails without an id in a snapshot, draw that many ids from the
    // store, then hand them out inside one update. When nothing is missing it returns early and
    // writes nothing.
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return;
    size_t missing = 0;
    for (const char* key : {kInbox, kOutbox})
        for (const json& mail : box(*actor, key))
            if (number(mail, "id") <= 0) ++missing;
    if (missing == 0) return;
    std::vector<int32_t> ids;
    for (size_t i = 0; i < missing; ++i)
        ids.push_back(session.store().nextId("mail"));
    updateActor(session.store(), session.actorName(), [&](json& self) {
        for (const char* key : {kInbox, kOutbox}) {
            json mails = box(self, key);
            // The box is read afresh here, so it may differ from the counted snapshot. If more
            // mails lack an id than were counted, the empty check stops the handing out and the
            // rest wait for the next page request; surplus ids are dropped.
            for (json& mail : mails)
                if (number(mail, "id") <= 0 && !ids.empty()) {
                    mail["id"] = ids.back();
                    ids.pop_back();
                }
            self[key] = mails;
        }
        return true;
    });
}

// Serves both boxes, whose reply types share the same field names. `nameKey` picks the other
// party: "from" in the inbox, "to" in the outbox.
template <typename Page>
void answerPage(Session& session, const AbstractData& request, const char* key, const char* nameKey,
                int32_t asked) {
    // Must come before the read below, or the page would show id 0 for new seeded mails, and the
    // client could neither open nor name them in a later request.
    giveIds(session);
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    json mails = box(*actor, key);
    // Boxes are stored oldest first, while pages run from the newest, so page 1 starts with the
    // latest mail.
    std::reverse(mails.begin(), mails.end());
    const mail::Page at = mail::pageOf(mails.size(), asked);
    Page page;
    for (size_t i = at.first; i < at.first + at.count; ++i) {
        const json& mail = mails[i];
        // Each mail adds one entry to all six lists, and a row is matched across them by position.
        // Outbox mails store no type and so report 0, the same as a player's mail.
        page.mailIds.push_back(number(mail, "id"));
        page.themes.push_back(field(mail, "title"));
        page.names.push_back(field(mail, nameKey));
        page.timeTexts.push_back(field(mail, "time"));
        page.mailTypes.push_back(number(mail, "type"));
        page.readFlags.push_back(flag(mail, "read"));
    }
    page.page = at.page;
    page.pageCount = at.pageCount;
    session.reply(page);
}

// Cuts from the front, where the oldest mails are: 101 mails lose the first one. The size check
// also keeps `end() - kMostMails` inside the array. Callers append first, so the new mail is
// always among those kept.
void keepNewest(json& mails) {
    if (mails.size() > kMostMails) mails.erase(mails.begin(), mails.end() - kMostMails);
}

const char* refusal(mail::Fault fault) {
    switch (fault) {
    case mail::Fault::NoTheme: return "A mail needs a subject.";
    case mail::Fault::NoContent: return "A mail needs some words.";
    case mail::Fault::TooLong: return "That mail is too long.";
    default: return "That mail cannot be sent.";
    }
}

// Checks the text, then handles feedback, then finds the receiver, and writes the two copies only
// when all of that has succeeded. A refusal therefore leaves both boxes untouched.
void sendMail(Session& session, MailSendMail& request) {
    std::optional<json> self = readActor(session.store(), session.actorName());
    if (!self) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    if (const mail::Fault fault = mail::checkSent(request.title, request.content);
        fault != mail::Fault::None)
        return session.refuse(request, ErrorCode::Refused, refusal(fault));
    // The sender is whoever is logged in on this session, whatever the request says.
    const std::string sender = session.actorName();
    // Feedback has already passed the text check above. It goes into no box: the log gets the
    // sender and the length, not the words, and the sender gets the normal Ok.
    if (request.mailType == kFeedbackMail && request.receiverId == 0 &&
        request.receiverName.empty()) {
        logInfo("mail", "feedback from ", sender, ": ", mail::characterCount(request.content),
                " characters");
        MailSendMailOk ok;
        return session.reply(ok);
    }
    // An id names the receiver when one is given; otherwise the name does.
    std::optional<json> receiver;
    // A positive id that matches nobody does not fall back to the name, and a negative id skips
    // both branches; either way the answer is NotFound.
    if (request.receiverId > 0)
        receiver = readActorById(session.store(), request.receiverId);
    else if (request.receiverId == 0 && !request.receiverName.empty())
        receiver = readActor(session.store(), request.receiverName);
    if (!receiver) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
    // Taken from the receiver's record, because the request may have given just an id. The same
    // name then keys the update and picks the sessions to notify.
    const std::string to = receiver->value("name", std::string());
    const std::string at = mailTimeText(pq::clock().wallSeconds());
    // Each copy gets its own id because readMail and deleteMails search both boxes by id. With one
    // shared id, a player who mails themselves would lose both copies by deleting one.
    const int32_t inboxId = session.store().nextId("mail");
    const int32_t outboxId = session.store().nextId("mail");
    updateActor(session.store(), to, [&](json& actor) {
        json mails = box(actor, kInbox);
        mails.push_back({{"id", inboxId},
                         {"from", sender},
                         {"title", request.title},
                         {"text", request.content},
                         {"read", false},
                         {"type", kPlayerMail},
                         {"time", at}});
        keepNewest(mails);
        actor[kInbox] = mails;
        return true;
    });
    // Reads the sender's record anew instead of using `self`, which was copied earlier. When
    // sender and receiver are the same actor, the inbox copy just written is thus kept.
    updateActor(session.store(), sender, [&](json& actor) {
        json mails = box(actor, kOutbox);
        mails.push_back({{"id", outboxId},
                         {"to", to},
                         {"title", request.title},
                         {"text", request.content},
                         {"read", false},
                         {"time", at}});
        keepNewest(mails);
        actor[kOutbox] = mails;
        return true;
    });
    MailSendMailOk ok;
    session.reply(ok);
    // Tells every session logged in as the receiver, after the sender has been answered. If there
    // is none, nothing is pushed, and the receiver learns of the mail through MailLoginCheckMail.
    session.server().forEachSession([&](Session& other) {
        if (other.actorName() != to) return;
        MailHasNewMail arrived;
        other.push(arrived);
    });
}

// Opening a mail also marks it as read, so the lookup runs inside an update. The inbox is searched
// first and the search ends at the first match.
void readMail(Session& session, MailGetMailContent& request) {
    std::optional<MailSendMailContent> found;
    updateActor(session.store(), session.actorName(), [&](json& actor) {
        for (const char* key : {kInbox, kOutbox}) {
            json mails = box(actor, key);
            // The test for a positive id matters: a mail without an id reads as 0, so a request
            // for mail 0 would otherwise match it.
            for (json& mail : mails)
                if (number(mail, "id") == request.mailId && request.mailId > 0) {
                    found.emplace();
                    found->content = field(mail, "text");
                    found->timeText = field(mail, "time");
                    // Marks the mail in the copied box, which the next line must store back. It
                    // touches this actor's copy alone, so the sender's outbox does not show that
                    // the receiver has read it.
                    mail["read"] = true;
                    actor[key] = mails;
                    return true;
                }
        }
        // No mail matched, so nothing was changed; `found` stays empty and the request is refused
        // below.
        return false;
    });
    if (!found) return session.refuse(request, ErrorCode::NotFound, "That mail is gone.");
    session.reply(*found);
}

void deleteMails(Session& session, MailDeleteMail& request) {
    // A set makes each lookup cheap and folds repeated ids into one.
    const std::set<int32_t> ids(request.mailIds.begin(), request.mailIds.end());
    bool known = true;
    updateActor(session.store(), session.actorName(), [&](json& actor) {
        size_t removed = 0;
        for (const char* key : {kInbox, kOutbox}) {
            // One request may name mails from both boxes. The other party's copy has a different
            // id in a different record and stays where it is.
            json mails = box(actor, key);
            const size_t before = mails.size();
            mails.erase(
                std::remove_if(mails.begin(), mails.end(),
                               [&](const json& mail) { return ids.count(number(mail, "id")) > 0; }),
                mails.end());
            removed += before - mails.size();
            actor[key] = mails;
        }
        // One hit is enough: for ids 5 and 9 with just 5 present, 5 is deleted and the answer is
        // Ok. With no hit the update returns false and the request is refused.
        known = removed > 0;
        return known;
    });
    if (ids.empty() || !known)
        return session.refuse(request, ErrorCode::NotFound, "Those mails are gone.");
    MailDeleteMailOk ok;
    session.reply(ok);
}

} // namespace

void registerMailHandlers(HandlerRegistry& registry) {
    // The two page requests differ in the box they read and in which party they show as the name.
    registry.on<MailGetInboxMail>([](Session& session, MailGetInboxMail& request) {
        answerPage<MailSendInboxMail>(session, request, kInbox, "from", request.page);
    });
    registry.on<MailGetOutboxMail>([](Session& session, MailGetOutboxMail& request) {
        answerPage<MailSendOutboxMail>(session, request, kOutbox, "to", request.page);
    });
    registry.on<MailGetMailContent>(readMail);
    registry.on<MailSendMail>(sendMail);
    registry.on<MailDeleteMail>(deleteMails);
    registry.on<MailLoginCheckMail>([](Session& session, MailLoginCheckMail& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        MailLoginCheckMailOk reply;
        // Looks at the inbox alone. Sent mails also start with "read" false, so counting the
        // outbox would light the badge for the player's own mails.
        for (const json& mail : box(*actor, kInbox))
            if (!flag(mail, "read")) ++reply.newMailCount;
        reply.hasNewMail = reply.newMailCount > 0;
        session.reply(reply);
    });
}

} // namespace pq::server
