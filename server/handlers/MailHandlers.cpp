// Family 38: whether unread mail waits, for the system bar's badge.
#include "protocol/mail/MailMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerMailHandlers(HandlerRegistry& registry) {
    registry.on<MailLoginCheckMail>([](Session& session, MailLoginCheckMail& request) {
        std::optional<nlohmann::json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        MailLoginCheckMailOk reply;
        for (const auto& mail : (*actor).value("mails", nlohmann::json::array()))
            if (mail.is_object() && !mail.value("read", false)) ++reply.newMailCount;
        reply.hasNewMail = reply.newMailCount > 0;
        session.reply(reply);
    });
}

} // namespace pq::server
