#pragma once
/// The client's copy of a community's main data as the community screens hold it: filled from
/// the reply to entering a community, copied into the leader's functions and read by the
/// member approval. A plain value: copies are independent, so a screen copies it again when it
/// passes on a change (a new notice or declaration, an upgrade).
#include <cstdint>
#include <string>

struct CommunityEnterCommunityOk;

struct _CommunityRoomInfo {
    /// The president; the only duty that may dismiss the community and resign.
    static constexpr int32_t kPresident = 0;
    /// Duties up to this one open the president's functions.
    static constexpr int32_t kVicePresident = 1;
    /// This duty may not recruit.
    static constexpr int32_t kNoRecruitDuty = 4;
    /// Levels up to this one may still be upgraded.
    static constexpr int32_t kLastUpgradableLevel = 4;

    int32_t communityId = 0;
    std::string name;
    int32_t level = 0;
    int32_t memberCount = 0;
    int32_t memberCapacity = 0;
    int32_t prestige = 0;
    int32_t funds = 0;
    int32_t duty = 0;
    std::string notice;
    std::string declaration;

    /// The record of an enter reply (whose integers come in another order).
    static _CommunityRoomInfo fromEnterReply(const CommunityEnterCommunityOk& reply);

    bool upgradable() const { return level <= kLastUpgradableLevel; }
    bool mayGroupMail() const { return memberCount > 1; }
    bool isPresident() const { return duty == kPresident; }
    bool mayOpenPresidentFunctions() const { return duty == kPresident || duty == kVicePresident; }
    bool mayRecruit() const { return duty != kNoRecruitDuty; }
};
