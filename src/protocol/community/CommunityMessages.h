#pragma once
/// Messages of communities.
#include "protocol/Message.h"
#include "protocol/player/PlayerMessages.h"

/// CommunitySendCommunityList 32/2, sent by server.
struct CommunitySendCommunityList : Message<CommunitySendCommunityList, Family::Community, 2> {
    std::vector<int32_t> communityIds;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    std::vector<int32_t> column4;
    std::vector<int32_t> column5;
    bool hasCommunity = false;
    int32_t page = 0;
    int32_t pageCount = 0;
    void fields(auto& io) {
        io(communityIds, names, levels, column4, column5, hasCommunity, page, pageCount);
    }
};

/// CommunityCreateCommunity 32/3, sent by client.
struct CommunityCreateCommunity : Message<CommunityCreateCommunity, Family::Community, 3> {
    std::string name;
    void fields(auto& io) { io(name); }
};

/// CommunitySearchNotFind 32/4, sent by server.
struct CommunitySearchNotFind : Message<CommunitySearchNotFind, Family::Community, 4> {};

/// CommunitySeachCommunity 32/5, sent by client.
struct CommunitySeachCommunity : Message<CommunitySeachCommunity, Family::Community, 5> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// CommunityGetCommunityInfo 32/6, sent by client.
struct CommunityGetCommunityInfo : Message<CommunityGetCommunityInfo, Family::Community, 6> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// CommunityGetCommunityInfoOk 32/7, sent by server.
struct CommunityGetCommunityInfoOk : Message<CommunityGetCommunityInfoOk, Family::Community, 7> {
    int32_t communityId = 0;
    std::string name;
    int32_t value3 = 0;
    std::string presidentName;
    int32_t memberCount = 0;
    int32_t value6 = 0;
    int32_t level = 0;
    int32_t prestige = 0;
    int32_t money = 0;
    std::string declaration;
    bool canApply = false;
    std::vector<std::string> warNames;
    std::vector<std::string> warTexts;
    void fields(auto& io) {
        io(communityId, name, value3, presidentName, memberCount, value6, level, prestige, money,
           declaration, canApply, warNames, warTexts);
    }
};

/// CommunityEnterCommunity 32/8, sent by client.
struct CommunityEnterCommunity : Message<CommunityEnterCommunity, Family::Community, 8> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// CommunityEnterCommunityOk 32/9, sent by server.
struct CommunityEnterCommunityOk : Message<CommunityEnterCommunityOk, Family::Community, 9> {
    int32_t communityId = 0;
    std::string name;
    int32_t memberCount = 0;
    int32_t memberCapacity = 0;
    int32_t level = 0;
    int32_t prestige = 0;
    int32_t money = 0;
    int32_t position = 0;
    std::string notice;
    std::string declaration;
    void fields(auto& io) {
        io(communityId, name, memberCount, memberCapacity, level, prestige, money, position, notice,
           declaration);
    }
};

/// CommunitySendCommunityMemberList 32/11, sent by server.
struct CommunitySendCommunityMemberList
    : Message<CommunitySendCommunityMemberList, Family::Community, 11> {
    std::vector<std::string> names;
    std::vector<int32_t> positions;
    std::vector<int32_t> column3;
    std::vector<bool> flags4;
    std::vector<int32_t> column5;
    std::vector<int32_t> memberIds;
    std::vector<int32_t> levels;
    std::vector<std::string> column8;
    int32_t page = 0;
    int32_t pageCount = 0;
    std::vector<int32_t> column11;
    std::vector<int32_t> rebirthRanks;
    void fields(auto& io) {
        io(names, positions, column3, flags4, column5, memberIds, levels, column8, page, pageCount,
           column11, rebirthRanks);
    }
};

/// CommunityGetApprovingMemberList 32/12, sent by client.
struct CommunityGetApprovingMemberList
    : Message<CommunityGetApprovingMemberList, Family::Community, 12> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// CommunitySendApprovingMemberList 32/13, sent by server.
struct CommunitySendApprovingMemberList
    : Message<CommunitySendApprovingMemberList, Family::Community, 13> {
    std::vector<int32_t> roleIds;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    bool flag4 = false;
    std::vector<int32_t> sexes;
    std::vector<int32_t> rebirthRanks;
    void fields(auto& io) { io(roleIds, names, levels, flag4, sexes, rebirthRanks); }
};

/// CommunityApproveMember 32/14, sent by client.
struct CommunityApproveMember : Message<CommunityApproveMember, Family::Community, 14> {
    int32_t communityId = 0;
    std::vector<int32_t> roleIds;
    bool approve = false;
    void fields(auto& io) { io(communityId, roleIds, approve); }
};

/// CommunityApproveMemberOk 32/15, sent by server.
struct CommunityApproveMemberOk : Message<CommunityApproveMemberOk, Family::Community, 15> {};

/// CommunityAcceptMemberOr 32/16, sent by client.
struct CommunityAcceptMemberOr : Message<CommunityAcceptMemberOr, Family::Community, 16> {
    int32_t communityId = 0;
    bool accept = false;
    void fields(auto& io) { io(communityId, accept); }
};

/// CommunityAcceptMemberOrOk 32/17, sent by server.
struct CommunityAcceptMemberOrOk : Message<CommunityAcceptMemberOrOk, Family::Community, 17> {};

/// CommunityInviteMember 32/18, sent by client.
struct CommunityInviteMember : Message<CommunityInviteMember, Family::Community, 18> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    void fields(auto& io) { io(value1, value2); }
};

/// CommunityInviteMemberOk 32/19, sent by server.
struct CommunityInviteMemberOk : Message<CommunityInviteMemberOk, Family::Community, 19> {};

/// CommunityModifyDeclaration 32/20, sent by client.
struct CommunityModifyDeclaration : Message<CommunityModifyDeclaration, Family::Community, 20> {
    int32_t communityId = 0;
    std::string declaration;
    void fields(auto& io) { io(communityId, declaration); }
};

/// CommunityModifyDeclarationOk 32/21, sent by server.
struct CommunityModifyDeclarationOk : Message<CommunityModifyDeclarationOk, Family::Community, 21> {
    std::string declaration;
    void fields(auto& io) { io(declaration); }
};

/// CommunityModifyNotice 32/22, sent by client.
struct CommunityModifyNotice : Message<CommunityModifyNotice, Family::Community, 22> {
    int32_t communityId = 0;
    std::string notice;
    void fields(auto& io) { io(communityId, notice); }
};

/// CommunityModifyNoticeOk 32/23, sent by server.
struct CommunityModifyNoticeOk : Message<CommunityModifyNoticeOk, Family::Community, 23> {
    std::string notice;
    void fields(auto& io) { io(notice); }
};

/// CommunityChangePresident 32/24, sent by client.
struct CommunityChangePresident : Message<CommunityChangePresident, Family::Community, 24> {
    int32_t roleId = 0;
    int32_t newPresidentId = 0;
    void fields(auto& io) { io(roleId, newPresidentId); }
};

/// CommunityChangePresidentOk 32/25, sent by server.
struct CommunityChangePresidentOk : Message<CommunityChangePresidentOk, Family::Community, 25> {};

/// CommunityExitCommunity 32/26, sent by client.
struct CommunityExitCommunity : Message<CommunityExitCommunity, Family::Community, 26> {};

/// CommunityExitCommunityOk 32/27, sent by server.
struct CommunityExitCommunityOk : Message<CommunityExitCommunityOk, Family::Community, 27> {};

/// CommunityDismissCommunity 32/28, sent by client.
struct CommunityDismissCommunity : Message<CommunityDismissCommunity, Family::Community, 28> {};

/// CommunityDismissCommunityOk 32/29, sent by server.
struct CommunityDismissCommunityOk : Message<CommunityDismissCommunityOk, Family::Community, 29> {};

/// CommunityApplyJoinCommunity 32/30, sent by client.
struct CommunityApplyJoinCommunity : Message<CommunityApplyJoinCommunity, Family::Community, 30> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// CommunityApplyJoinCommunityOk 32/31, sent by server.
struct CommunityApplyJoinCommunityOk
    : Message<CommunityApplyJoinCommunityOk, Family::Community, 31> {};

/// CommunityCreateCommunityOk 32/32, sent by server.
struct CommunityCreateCommunityOk : Message<CommunityCreateCommunityOk, Family::Community, 32> {
    int32_t communityId = 0;
    std::string name;
    void fields(auto& io) { io(communityId, name); }
};

/// CommunityChangePosition 32/33, sent by client.
struct CommunityChangePosition : Message<CommunityChangePosition, Family::Community, 33> {
    int32_t roleId = 0;
    bool promote = false;
    void fields(auto& io) { io(roleId, promote); }
};

/// CommunityChangePositionOk 32/34, sent by server.
struct CommunityChangePositionOk : Message<CommunityChangePositionOk, Family::Community, 34> {
    bool promoted = false;
    void fields(auto& io) { io(promoted); }
};

/// CommunitySendGroupMail 32/37, sent by client.
struct CommunitySendGroupMail : Message<CommunitySendGroupMail, Family::Community, 37> {
    std::string content;
    void fields(auto& io) { io(content); }
};

/// CommunitySendGroupMailOk 32/38, sent by server.
struct CommunitySendGroupMailOk : Message<CommunitySendGroupMailOk, Family::Community, 38> {};

/// CommunityCheckRight 32/39, sent by client.
struct CommunityCheckRight : Message<CommunityCheckRight, Family::Community, 39> {};

/// CommunityCheckRightFailed 32/40, sent by server.
struct CommunityCheckRightFailed : Message<CommunityCheckRightFailed, Family::Community, 40> {
    std::string reason;
    void fields(auto& io) { io(reason); }
};

/// CommunityCheckRightOk 32/41, sent by server.
struct CommunityCheckRightOk : Message<CommunityCheckRightOk, Family::Community, 41> {};

/// CommunityRename 32/43, sent by client.
// CHECK: derived with changes: as `PlayerRename` (family 21): `name` string
struct CommunityRename : Message<CommunityRename, Family::Community, 43, PlayerRename> {};

/// CommunityRenameOk 32/44, sent by server.
// CHECK: derived with changes: as `PlayerRenameOk` (family 21): `name` string
struct CommunityRenameOk : Message<CommunityRenameOk, Family::Community, 44, PlayerRenameOk> {};

/// CommunityUpgrade 32/45, sent by client.
struct CommunityUpgrade : Message<CommunityUpgrade, Family::Community, 45> {};

/// CommunityUpgradeOk 32/46, sent by server.
struct CommunityUpgradeOk : Message<CommunityUpgradeOk, Family::Community, 46> {};

/// CommunityGetSkill 32/47, sent by client.
struct CommunityGetSkill : Message<CommunityGetSkill, Family::Community, 47> {};

/// CommunityGetSkillOk 32/48, sent by server.
struct CommunityGetSkillOk : Message<CommunityGetSkillOk, Family::Community, 48> {
    std::vector<int32_t> skillIds;
    std::vector<std::string> icons;
    std::vector<std::string> texts;
    std::vector<int32_t> secondsLeft;
    std::vector<int32_t> requiredLevels;
    int32_t contribution = 0;
    int32_t totalContribution = 0;
    void fields(auto& io) {
        io(skillIds, icons, texts, secondsLeft, requiredLevels, contribution, totalContribution);
    }
};

/// CommunityGetSkillInfo 32/49, sent by client.
struct CommunityGetSkillInfo : Message<CommunityGetSkillInfo, Family::Community, 49> {
    int32_t skillId = 0;
    void fields(auto& io) { io(skillId); }
};

/// CommunityGetSkillInfoOk 32/50, sent by server.
struct CommunityGetSkillInfoOk : Message<CommunityGetSkillInfoOk, Family::Community, 50> {
    std::string description;
    std::string goldPrice;
    std::string diamondPrice;
    std::string contributionPrice;
    std::string icon;
    void fields(auto& io) { io(description, goldPrice, diamondPrice, contributionPrice, icon); }
};

/// CommunityUseSkill 32/51, sent by client.
struct CommunityUseSkill : Message<CommunityUseSkill, Family::Community, 51> {
    int32_t skillId = 0;
    void fields(auto& io) { io(skillId); }
};

/// CommunityUseSkillOk 32/52, sent by server.
struct CommunityUseSkillOk : Message<CommunityUseSkillOk, Family::Community, 52> {};

/// CommunityGetUsedSkill 32/53, sent by client.
struct CommunityGetUsedSkill : Message<CommunityGetUsedSkill, Family::Community, 53> {};

/// CommunityGetUsedSkillOk 32/54, sent by server.
struct CommunityGetUsedSkillOk : Message<CommunityGetUsedSkillOk, Family::Community, 54> {
    std::vector<int32_t> skillIds;
    std::vector<std::string> icons;
    std::vector<std::string> texts;
    std::vector<int32_t> secondsLeft;
    std::vector<std::string> descriptions;
    void fields(auto& io) { io(skillIds, icons, texts, secondsLeft, descriptions); }
};

/// CommunityGetCommunityList 32/55, sent by client.
struct CommunityGetCommunityList : Message<CommunityGetCommunityList, Family::Community, 55> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// CommunityGetCommunityMemberList 32/56, sent by client.
struct CommunityGetCommunityMemberList
    : Message<CommunityGetCommunityMemberList, Family::Community, 56> {
    int32_t communityId = 0;
    int32_t page = 1;
    void fields(auto& io) { io(communityId, page); }
};

/// CommunityFiredMember 32/57, sent by client.
struct CommunityFiredMember : Message<CommunityFiredMember, Family::Community, 57> {
    int32_t roleId = 0;
    int32_t page = 1;
    void fields(auto& io) { io(roleId, page); }
};

/// CommunityGetSituationList 32/59, sent by client.
struct CommunityGetSituationList : Message<CommunityGetSituationList, Family::Community, 59> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// CommunitySendSituationList 32/60, sent by server.
struct CommunitySendSituationList : Message<CommunitySendSituationList, Family::Community, 60> {
    std::vector<int32_t> communityIds;
    std::vector<std::string> names;
    std::vector<int32_t> column3;
    std::vector<int32_t> column4;
    std::vector<int32_t> winRates;
    int32_t page = 0;
    int32_t pageCount = 0;
    void fields(auto& io) { io(communityIds, names, column3, column4, winRates, page, pageCount); }
};

/// CommunityGetSituation 32/61, sent by client.
struct CommunityGetSituation : Message<CommunityGetSituation, Family::Community, 61> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// CommunitySendSituation 32/62, sent by server.
struct CommunitySendSituation : Message<CommunitySendSituation, Family::Community, 62> {
    int32_t enemyCommunityId = 0;
    std::string totalSituation;
    std::string daySituation;
    std::vector<std::string> enemyNames;
    std::vector<std::string> enemyTexts;
    void fields(auto& io) {
        io(enemyCommunityId, totalSituation, daySituation, enemyNames, enemyTexts);
    }
};

/// CommunitySetEnemyCommunity 32/63, sent by client.
struct CommunitySetEnemyCommunity : Message<CommunitySetEnemyCommunity, Family::Community, 63> {
    int32_t communityId = 0;
    int32_t enemyCommunityId = 0;
    void fields(auto& io) { io(communityId, enemyCommunityId); }
};

/// CommunitySetEnemyCommunityOk 32/64, sent by server.
struct CommunitySetEnemyCommunityOk : Message<CommunitySetEnemyCommunityOk, Family::Community, 64> {
    bool isEnemy = false;
    void fields(auto& io) { io(isEnemy); }
};

/// CommunityBuySkill 32/65, sent by client.
struct CommunityBuySkill : Message<CommunityBuySkill, Family::Community, 65> {
    int32_t skillId = 0;
    int32_t payType = 0;
    void fields(auto& io) { io(skillId, payType); }
};

/// CommunityBuySkillOk 32/66, sent by server.
struct CommunityBuySkillOk : Message<CommunityBuySkillOk, Family::Community, 66> {};
