#pragma once
/// Messages of bulletin, about, help and sharing texts.
#include "protocol/Message.h"

/// BulletintGetBulletin 11/1, sent by client.
struct BulletintGetBulletin : Message<BulletintGetBulletin, Family::Bulletin, 1> {};

/// BulletintGetBulletinOk 11/2, sent by server.
struct BulletintGetBulletinOk : Message<BulletintGetBulletinOk, Family::Bulletin, 2> {
    std::string text;
    void fields(auto& io) { io(text); }
};

/// BulletintGetAbout 11/3, sent by client.
struct BulletintGetAbout : Message<BulletintGetAbout, Family::Bulletin, 3> {};

/// BulletintGetAboutOk 11/4, sent by server.
struct BulletintGetAboutOk : Message<BulletintGetAboutOk, Family::Bulletin, 4> {
    std::string text;
    void fields(auto& io) { io(text); }
};

/// BulletintGetHelp 11/5, sent by client.
struct BulletintGetHelp : Message<BulletintGetHelp, Family::Bulletin, 5> {};

/// BulletintGetHelpOk 11/6, sent by server.
struct BulletintGetHelpOk : Message<BulletintGetHelpOk, Family::Bulletin, 6> {
    std::string text;
    void fields(auto& io) { io(text); }
};

/// BulletintGetWeiboInfo 11/7, sent by client.
struct BulletintGetWeiboInfo : Message<BulletintGetWeiboInfo, Family::Bulletin, 7> {};

/// BulletintGetWeiboInfoOk 11/8, sent by server.
struct BulletintGetWeiboInfoOk : Message<BulletintGetWeiboInfoOk, Family::Bulletin, 8> {
    std::string value1;
    std::string value2;
    std::string appKey;
    std::string appSecret;
    std::string appRedirectURI;
    std::string appAccount;
    void fields(auto& io) { io(value1, value2, appKey, appSecret, appRedirectURI, appAccount); }
};
