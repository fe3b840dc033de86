/*
 * Hooks the mail and invite-code entries of the navigation table up to lambdas, which ask for
 * their layer only when the entry is invoked.
 */
#include "app/MailScreens.h"

#include "core/Navigation.h"
#include "social/invite/InviteCodeLayer.h"
#include "social/mail/MailHomeLayer.h"

namespace pq {

void fillMailScreens() {
    Navigation& nav = navigation();
    nav.mail.fill([]() -> eng::Ptr<eng::Node> { return MailHomeLayer::node(); });
    nav.writeMail.fill([](const std::string& receiver) -> eng::Ptr<eng::Node> {
        eng::Ptr<MailHomeLayer> mail = MailHomeLayer::node();
        // Tab and receiver are set before the node is returned, so callers get it ready for
        // writing.
        mail->setInitialTab(MailHomeLayer::kWrite);
        mail->presetReceiver(receiver);
        return mail;
    });
    nav.inviteCode.fill([]() -> eng::Ptr<eng::Node> { return InviteCodeLayer::node(); });
}

} // namespace pq
