#pragma once
/// Messages that fetch the bulletin, about and help texts and the Weibo settings of the sharing
/// bridge.
#include "protocol/Message.h"

/// Asks for the bulletin.
struct BulletintGetBulletin : Message<BulletintGetBulletin, Family::Bulletin, 1> {};

/// The bulletin text.
struct BulletintGetBulletinOk : Message<BulletintGetBulletinOk, Family::Bulletin, 2> {
    std::string text;
    void fields(auto& io) { io(text); }
};

/// Asks for the about page.
struct BulletintGetAbout : Message<BulletintGetAbout, Family::Bulletin, 3> {};

/// The about text.
struct BulletintGetAboutOk : Message<BulletintGetAboutOk, Family::Bulletin, 4> {
    std::string text;
    void fields(auto& io) { io(text); }
};

/// Asks for the help page.
struct BulletintGetHelp : Message<BulletintGetHelp, Family::Bulletin, 5> {};

/// The help text.
struct BulletintGetHelpOk : Message<BulletintGetHelpOk, Family::Bulletin, 6> {
    std::string text;
    void fields(auto& io) { io(text); }
};

/// Asks for the Weibo settings.
struct BulletintGetWeiboInfo : Message<BulletintGetWeiboInfo, Family::Bulletin, 7> {};

/// The Weibo settings: two texts of the share action, then the application key, secret,
/// redirect address and account that the sharing bridge is given.
struct BulletintGetWeiboInfoOk : Message<BulletintGetWeiboInfoOk, Family::Bulletin, 8> {
    std::string value1;
    std::string value2;
    std::string appKey;
    std::string appSecret;
    std::string appRedirectURI;
    std::string appAccount;
    void receiveFields(auto& io) {
        io(value1, value2, appKey, appSecret, appRedirectURI, appAccount);
    }
    void sendFields(auto&) {}
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Bulletin> {
    using type = pq::MessageList<BulletintGetBulletin, BulletintGetBulletinOk, BulletintGetAbout,
                                 BulletintGetAboutOk, BulletintGetHelp, BulletintGetHelpOk,
                                 BulletintGetWeiboInfo, BulletintGetWeiboInfoOk>;
};
