#pragma once
/// Messages of account and actor log-in.
#include "protocol/Message.h"

/// AccountRegister 10/1, sent by client.
struct AccountRegister : Message<AccountRegister, Family::Account, 1> {
    std::vector<uint8_t> account;
    std::vector<uint8_t> password;
    std::string appVersion;
    std::string platform;
    int32_t channelId = 0;
    std::vector<uint8_t> email;
    std::vector<uint8_t> extraInput;
    void fields(auto& io) {
        io(account, password, appVersion, platform, channelId, email, extraInput);
    }
};

/// AccountRegisterOk 10/2, sent by server.
struct AccountRegisterOk : Message<AccountRegisterOk, Family::Account, 2> {};

/// AccountRegisterFail 10/3, sent by server.
struct AccountRegisterFail : Message<AccountRegisterFail, Family::Account, 3> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// AccountCreateRoleActor 10/10, sent by client.
struct AccountCreateRoleActor : Message<AccountCreateRoleActor, Family::Account, 10> {
    std::string actorName;
    uint8_t sex = 0;
    std::string device;
    void fields(auto& io) { io(actorName, sex, device); }
};

/// AccountGetRoleActorList 10/12, sent by client.
struct AccountGetRoleActorList : Message<AccountGetRoleActorList, Family::Account, 12> {};

/// AccountSendRoleActorList 10/13, sent by server.
struct AccountSendRoleActorList : Message<AccountSendRoleActorList, Family::Account, 13> {
    int32_t actorCount = 0;
    std::vector<std::string> actorNames;
    std::vector<int32_t> levels;
    std::vector<int32_t> sexes;
    std::vector<int32_t> tickets;
    std::vector<int32_t> golds;
    std::vector<int32_t> rebirthRanks;
    void fields(auto& io) {
        io(actorCount, actorNames, levels, sexes, tickets, golds, rebirthRanks);
    }
};

/// AccountChannelLogin 10/15, sent by client.
struct AccountChannelLogin : Message<AccountChannelLogin, Family::Account, 15> {
    int32_t channelId = 0;
    std::vector<std::string> loginData;
    void fields(auto& io) { io(channelId, loginData); }
};

/// AccountChannelLoginResult 10/16, sent by server.
struct AccountChannelLoginResult : Message<AccountChannelLoginResult, Family::Account, 16> {
    std::string code;
    std::string message;
    void fields(auto& io) { io(code, message); }
};

/// AccountLogin 10/20, sent by client.
struct AccountLogin : Message<AccountLogin, Family::Account, 20> {
    std::vector<uint8_t> deviceId;
    std::vector<uint8_t> account;
    std::vector<uint8_t> password;
    std::string appVersion;
    int32_t channelId = 0 /* CHECK default: the channel id */;
    int32_t value6 = 0;
    std::vector<uint8_t> oldDeviceId;
    void fields(auto& io) {
        io(deviceId, account, password, appVersion, channelId, value6, oldDeviceId);
    }
};

/// AccountLoginOk 10/21, sent by server.
struct AccountLoginOk : Message<AccountLoginOk, Family::Account, 21> {};

/// AccountRoleActorLogin 10/22, sent by client.
struct AccountRoleActorLogin : Message<AccountRoleActorLogin, Family::Account, 22> {
    std::string actorName;
    std::string macAddress;
    void fields(auto& io) { io(actorName, macAddress); }
};

/// AccountRoleActorLoginOk 10/23, sent by server.
// CHECK: 32 to 40 | `value32` to `value40` | int | 0 |
struct AccountRoleActorLoginOk : Message<AccountRoleActorLoginOk, Family::Account, 23> {
    int32_t playerId = 0;
    std::string playerName;
    int32_t ticket = 0;
    int32_t value4 = 0;
    int32_t hp = 0;
    int32_t value6 = 0;
    int32_t physical = 0;
    int32_t value8 = 0;
    int32_t gold = 0;
    int32_t honor = 0;
    int32_t sex = 0;
    int32_t level = 0;
    int32_t attack = 0;
    int32_t exp = 0;
    std::string communityName;
    int32_t badge = 0;
    int32_t critRate = 0;
    int32_t attackArea = 0;
    int32_t weaponProficiency = 0;
    std::string headResource;
    std::string faceResource;
    std::string bodyResource;
    std::string weaponResource;
    int32_t value24 = 0;
    int32_t nextLevelExp = 0;
    int32_t vipLevel = 0;
    std::string wingResource;
    std::string value28;
    int32_t weaponStrengthenLevel = 0;
    std::vector<std::string> value30;
    int32_t rebirthRank = 99;
    int32_t qualifyingTier = 0;
    bool doubleExpCard = false;
    int32_t value43 = 0;
    int32_t communityId = 0;
    int32_t guideStage = 0;
    int32_t vipMark = 0;
    int32_t vipDaysLeft = 0;
    int32_t heart = 0 /* CHECK default: not set */;
    int32_t bulletGuideNumber = 0 /* CHECK default: not set */;
    int32_t tipsLevel = 0 /* CHECK default: not set */;
    int32_t petnum = 0;
    int32_t barLevel = 0;
    void fields(auto& io) {
        io(playerId, playerName, ticket, value4, hp, value6, physical, value8, gold, honor, sex,
           level, attack, exp, communityName, badge, critRate, attackArea, weaponProficiency,
           headResource, faceResource, bodyResource, weaponResource, value24, nextLevelExp,
           vipLevel, wingResource, value28, weaponStrengthenLevel, value30, rebirthRank,
           qualifyingTier, doubleExpCard, value43, communityId, guideStage, vipMark, vipDaysLeft,
           heart, bulletGuideNumber, tipsLevel, petnum, barLevel);
    }
};

/// AccountGetRandomName 10/24, sent by client.
struct AccountGetRandomName : Message<AccountGetRandomName, Family::Account, 24> {
    int32_t sex = 0;
    void fields(auto& io) { io(sex); }
};

/// AccountGetRandomNameOk 10/25, sent by server.
struct AccountGetRandomNameOk : Message<AccountGetRandomNameOk, Family::Account, 25> {
    std::string name;
    void fields(auto& io) { io(name); }
};

/// AccountSetToken 10/26, sent by client.
struct AccountSetToken : Message<AccountSetToken, Family::Account, 26> {
    std::string deviceId;
    std::string pushToken;
    void fields(auto& io) { io(deviceId, pushToken); }
};

/// AccountToBackGround 10/28, sent by client.
struct AccountToBackGround : Message<AccountToBackGround, Family::Account, 28> {
    std::string date;
    void fields(auto& io) { io(date); }
};

/// AccountFromBackGround 10/29, sent by client.
struct AccountFromBackGround : Message<AccountFromBackGround, Family::Account, 29> {
    std::string date;
    void fields(auto& io) { io(date); }
};

/// AccountLoginFail 10/32, sent by server.
struct AccountLoginFail : Message<AccountLoginFail, Family::Account, 32> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// AccountRepeatLogin 10/33, sent by server.
struct AccountRepeatLogin : Message<AccountRepeatLogin, Family::Account, 33> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// AccountModifyPassword 10/50, sent by client.
struct AccountModifyPassword : Message<AccountModifyPassword, Family::Account, 50> {
    std::string oldPassword;
    std::string newPassword;
    void fields(auto& io) { io(oldPassword, newPassword); }
};

/// AccountModifyPasswordOk 10/51, sent by server.
struct AccountModifyPasswordOk : Message<AccountModifyPasswordOk, Family::Account, 51> {};

/// AccountFindPassword 10/52, sent by client.
struct AccountFindPassword : Message<AccountFindPassword, Family::Account, 52> {
    std::string email;
    void fields(auto& io) { io(email); }
};

/// AccountFindPasswordOk 10/53, sent by server.
struct AccountFindPasswordOk : Message<AccountFindPasswordOk, Family::Account, 53> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// AccountModifyPasswordFail 10/56, sent by server.
struct AccountModifyPasswordFail : Message<AccountModifyPasswordFail, Family::Account, 56> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// AccountVerification 10/57, sent by client.
struct AccountVerification : Message<AccountVerification, Family::Account, 57> {
    std::vector<uint8_t> account;
    std::vector<uint8_t> password;
    void fields(auto& io) { io(account, password); }
};

/// AccountVerificationOk 10/58, sent by server.
struct AccountVerificationOk : Message<AccountVerificationOk, Family::Account, 58> {
    int32_t result = 0;
    void fields(auto& io) { io(result); }
};

/// AccountDownloadResources 10/59, sent by client.
struct AccountDownloadResources : Message<AccountDownloadResources, Family::Account, 59> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// SDKLoginData 10/15, sent by client.
struct SDKLoginData : Message<SDKLoginData, Family::Account, 15> {
    std::string loginData;
    void fields(auto& io) { io(loginData); }
};
