// Family 11: the bulletin board, the help and about pages and the sharing settings, all from
// the game data's texts, in the language the player's device named to the directory.
#include "protocol/bulletin/BulletinMessages.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {

void registerBulletinHandlers(HandlerRegistry& registry) {
    registry.on<BulletintGetBulletin>([](Session& session, BulletintGetBulletin&) {
        BulletintGetBulletinOk reply;
        reply.text = session.data().bulletin.in(session.presence().language);
        session.reply(reply);
    });
    registry.on<BulletintGetAbout>([](Session& session, BulletintGetAbout&) {
        BulletintGetAboutOk reply;
        reply.text = session.data().about.in(session.presence().language);
        session.reply(reply);
    });
    registry.on<BulletintGetHelp>([](Session& session, BulletintGetHelp&) {
        BulletintGetHelpOk reply;
        reply.text = session.data().help.in(session.presence().language);
        session.reply(reply);
    });
    registry.on<BulletintGetWeiboInfo>([](Session& session, BulletintGetWeiboInfo&) {
        const auto& w = session.data().weibo;
        BulletintGetWeiboInfoOk reply;
        reply.value1 = w[0];
        reply.value2 = w[1];
        reply.appKey = w[2];
        // The local server hands out no application secret, whatever its data holds.
        reply.appSecret.clear();
        reply.appRedirectURI = w[4];
        reply.appAccount = w[5];
        session.reply(reply);
    });
}

} // namespace pq::server
