#pragma once
/// Messages of the account and its actors: registration, log-in with the scrambled account and
/// password, the actor list, actor creation and log-in, passwords, the push token and the
/// background notices. The actor log-in reply becomes the record of the logged-in player.
#include "protocol/Message.h"

/// Asks to register an account; account, password, e-mail and the optional fourth input travel
/// scrambled.
struct AccountRegister : Message<AccountRegister, Family::Account, 1> {
    std::vector<uint8_t> account;
    std::vector<uint8_t> password;
    std::string appVersion;
    std::string platform;
    int32_t channelId = 0;
    std::vector<uint8_t> email;
    std::vector<uint8_t> extraInput;
    void sendFields(auto& io) {
        io(account, password, appVersion, platform, channelId, email, extraInput);
    }
    void receiveFields(auto&) {}
};

/// The account was registered.
struct AccountRegisterOk : Message<AccountRegisterOk, Family::Account, 2> {};

/// Registration failed, with a text for the player.
struct AccountRegisterFail : Message<AccountRegisterFail, Family::Account, 3> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// Asks to create an actor with a name, a sex (0 or 1) and the device model.
struct AccountCreateRoleActor : Message<AccountCreateRoleActor, Family::Account, 10> {
    std::string actorName;
    uint8_t sex = 0;
    std::string device;
    void sendFields(auto& io) { io(actorName, sex, device); }
    void receiveFields(auto&) {}
};

/// Asks for the actors of the account.
struct AccountGetRoleActorList : Message<AccountGetRoleActorList, Family::Account, 12> {};

/// The actors of the account, one column element per actor.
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

/// The passport log-in: the channel id and the texts that the passport library returned.
struct AccountChannelLogin : Message<AccountChannelLogin, Family::Account, 15> {
    int32_t channelId = 0;
    std::vector<std::string> loginData;
    void sendFields(auto& io) { io(channelId, loginData); }
    void receiveFields(auto&) {}
};

/// The passport log-in's result: `code` "0" is success, any other hands `message` on.
struct AccountChannelLoginResult : Message<AccountChannelLoginResult, Family::Account, 16> {
    std::string code;
    std::string message;
    void fields(auto& io) { io(code, message); }
};

/// Logs the account in; the device ids, account and password travel scrambled. The channel id
/// starts as the client's own.
struct AccountLogin : Message<AccountLogin, Family::Account, 20> {
    AccountLogin();
    std::vector<uint8_t> deviceId;
    std::vector<uint8_t> account;
    std::vector<uint8_t> password;
    std::string appVersion;
    int32_t channelId;
    int32_t value6 = 0;
    std::vector<uint8_t> oldDeviceId;
    void sendFields(auto& io) {
        io(deviceId, account, password, appVersion, channelId, value6, oldDeviceId);
    }
    void receiveFields(auto&) {}
};

/// The account is logged in.
struct AccountLoginOk : Message<AccountLoginOk, Family::Account, 21> {};

/// Logs the chosen actor in, with the device's network address.
struct AccountRoleActorLogin : Message<AccountRoleActorLogin, Family::Account, 22> {
    std::string actorName;
    std::string macAddress;
    void fields(auto& io) { io(actorName, macAddress); }
};

namespace pq {

/// The first forty fields of the player record, in wire order. The actor log-in reply carries
/// them and so does the player-information reply, which refreshes the record with them.
struct PlayerRecordFields {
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
    int32_t rebirthRank = 0;
    int32_t value32 = 0;
    int32_t value33 = 0;
    int32_t value34 = 0;
    int32_t value35 = 0;
    int32_t value36 = 0;
    int32_t value37 = 0;
    int32_t value38 = 0;
    int32_t value39 = 0;
    int32_t value40 = 0;
    void recordFields(auto& io) {
        io(playerId, playerName, ticket, value4, hp, value6, physical, value8, gold, honor, sex,
           level, attack, exp, communityName, badge, critRate, attackArea, weaponProficiency,
           headResource, faceResource, bodyResource, weaponResource, value24, nextLevelExp,
           vipLevel, wingResource, value28, weaponStrengthenLevel, value30, rebirthRank, value32,
           value33, value34, value35, value36, value37, value38, value39, value40);
    }
};

} // namespace pq

/// The logged-in actor's record (52 fields), kept by the account and updated in place by later
/// replies. Decoding it also names the actor to the analytics service.
struct AccountRoleActorLoginOk : Message<AccountRoleActorLoginOk, Family::Account, 23>,
                                 pq::PlayerRecordFields {
    /// The rebirth rank of a record that has not been decoded yet.
    static constexpr int32_t kUndecodedRebirthRank = 99;

    AccountRoleActorLoginOk() { rebirthRank = kUndecodedRebirthRank; }

    int32_t qualifyingTier = 0;
    bool doubleExpCard = false;
    int32_t value43 = 0;
    int32_t communityId = 0;
    int32_t guideStage = 0;
    int32_t vipMark = 0;
    int32_t vipDaysLeft = 0;
    int32_t heart = 0;
    int32_t bulletGuideNumber = 0;
    int32_t tipsLevel = 0;
    int32_t petnum = 0;
    int32_t barLevel = 0;
    /// Plain and coloured speaker items; set by the attribute push and the speaker-count reply,
    /// never by this message.
    int32_t suona = 0;
    int32_t colorsuona = 0;

    void receiveFields(auto& io) {
        recordFields(io);
        io(qualifyingTier, doubleExpCard, value43, communityId, guideStage, vipMark, vipDaysLeft,
           heart, bulletGuideNumber, tipsLevel, petnum, barLevel);
    }
    void sendFields(auto&) {}
    void readProtocolData(ProtocolReader* reader) override;
};

/// Asks for a random actor name for a sex.
struct AccountGetRandomName : Message<AccountGetRandomName, Family::Account, 24> {
    int32_t sex = 0;
    void sendFields(auto& io) { io(sex); }
    void receiveFields(auto&) {}
};

/// A random actor name for the name input.
struct AccountGetRandomNameOk : Message<AccountGetRandomNameOk, Family::Account, 25> {
    std::string name;
    void receiveFields(auto& io) { io(name); }
    void sendFields(auto&) {}
};

/// The device id and the push-notice token.
struct AccountSetToken : Message<AccountSetToken, Family::Account, 26> {
    std::string deviceId;
    std::string pushToken;
    void sendFields(auto& io) { io(deviceId, pushToken); }
    void receiveFields(auto&) {}
};

/// The application went to the background, with the current date.
struct AccountToBackGround : Message<AccountToBackGround, Family::Account, 28> {
    std::string date;
    void fields(auto& io) { io(date); }
};

/// The application came back from the background, with the current date.
struct AccountFromBackGround : Message<AccountFromBackGround, Family::Account, 29> {
    std::string date;
    void fields(auto& io) { io(date); }
};

/// Log-in failed, with a text for the player. Its constructor stores the registration-failure
/// pair 10/3; a received head gives it 10/32.
struct AccountLoginFail : Message<AccountLoginFail, Family::Account, 3> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// The account was logged in elsewhere, with a text for the player.
struct AccountRepeatLogin : Message<AccountRepeatLogin, Family::Account, 33> {
    std::string message;
    void receiveFields(auto& io) { io(message); }
    void sendFields(auto&) {}
};

/// Changes the password; both texts travel plain.
struct AccountModifyPassword : Message<AccountModifyPassword, Family::Account, 50> {
    std::string oldPassword;
    std::string newPassword;
    void sendFields(auto& io) { io(oldPassword, newPassword); }
    void receiveFields(auto&) {}
};

/// The password was changed.
struct AccountModifyPasswordOk : Message<AccountModifyPasswordOk, Family::Account, 51> {};

/// Asks to recover the password by e-mail.
struct AccountFindPassword : Message<AccountFindPassword, Family::Account, 52> {
    std::string email;
    void sendFields(auto& io) { io(email); }
    void receiveFields(auto&) {}
};

/// The recovery was started, with a text for the player.
struct AccountFindPasswordOk : Message<AccountFindPasswordOk, Family::Account, 53> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// Changing the password failed, with a text for the player.
struct AccountModifyPasswordFail : Message<AccountModifyPasswordFail, Family::Account, 56> {
    std::string message;
    void fields(auto& io) { io(message); }
};

/// Checks an account and password, both scrambled.
struct AccountVerification : Message<AccountVerification, Family::Account, 57> {
    std::vector<uint8_t> account;
    std::vector<uint8_t> password;
    void sendFields(auto& io) { io(account, password); }
    void receiveFields(auto&) {}
};

/// The result of the check.
struct AccountVerificationOk : Message<AccountVerificationOk, Family::Account, 58> {
    int32_t result = 0;
    void receiveFields(auto& io) { io(result); }
    void sendFields(auto&) {}
};

/// Announces a resource download (sent by no screen).
struct AccountDownloadResources : Message<AccountDownloadResources, Family::Account, 59> {
    int32_t value1 = 0;
    void sendFields(auto& io) { io(value1); }
    void receiveFields(auto&) {}
};

/// A second class for the pair 10/15 with one text; no factory builds it and nothing sends it.
struct SDKLoginData : Message<SDKLoginData, Family::Account, 15> {
    std::string loginData;
    void fields(auto& io) { io(loginData); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Account> {
    using type =
        pq::MessageList<AccountRegister, AccountRegisterOk, AccountRegisterFail,
                        AccountCreateRoleActor, AccountGetRoleActorList, AccountSendRoleActorList,
                        AccountChannelLogin, AccountChannelLoginResult, AccountLogin,
                        AccountLoginOk, AccountRoleActorLogin, AccountRoleActorLoginOk,
                        AccountGetRandomName, AccountGetRandomNameOk, pq::At<AccountLoginFail, 32>,
                        AccountRepeatLogin, AccountModifyPassword, AccountModifyPasswordOk,
                        AccountFindPassword, AccountFindPasswordOk, AccountModifyPasswordFail,
                        AccountVerification, AccountVerificationOk, AccountDownloadResources>;
};
