#pragma once
/// Family 32: communities (guilds). The paged community list and search, information, creating,
/// entering, leaving and dismissing, the paged member list with positions and applications, the
/// notice, the declaration, a mail to all members, community skills, upgrades, enemy communities
/// and the paged war situation. Positions: 0 president, 1 vice-president, 2 elder, 3 elite,
/// 4 member.
#include "protocol/Message.h"
#include "protocol/player/PlayerMessages.h"

#include <string_view>

/// A page of the community list; with `hasCommunity` the first row is the player's own community.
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

/// Creates a community.
struct CommunityCreateCommunity : Message<CommunityCreateCommunity, Family::Community, 3> {
    std::string name;
    void fields(auto& io) { io(name); }
};

/// The searched community does not exist.
struct CommunitySearchNotFind : Message<CommunitySearchNotFind, Family::Community, 4> {};

/// Searches a community by the id the player typed.
struct CommunitySeachCommunity : Message<CommunitySeachCommunity, Family::Community, 5> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// Asks for the information of a community.
struct CommunityGetCommunityInfo : Message<CommunityGetCommunityInfo, Family::Community, 6> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// The information of a community; `canApply` enables the apply button.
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

/// Enters the player's own community.
struct CommunityEnterCommunity : Message<CommunityEnterCommunity, Family::Community, 8> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// The player's own community with the player's position in it.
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

/// A page of the member list; `memberIds` are the role ids that position changes send.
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

/// Asks for the players waiting for approval.
struct CommunityGetApprovingMemberList
    : Message<CommunityGetApprovingMemberList, Family::Community, 12> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// The players waiting for approval (sex 0 a boy, otherwise a girl).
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

/// Approves or refuses the checked applicants.
struct CommunityApproveMember : Message<CommunityApproveMember, Family::Community, 14> {
    int32_t communityId = 0;
    std::vector<int32_t> roleIds;
    bool approve = false;
    void fields(auto& io) { io(communityId, roleIds, approve); }
};

/// The applicants are approved or refused.
struct CommunityApproveMemberOk : Message<CommunityApproveMemberOk, Family::Community, 15> {};

/// Accepts or refuses an invitation; no screen sends it.
struct CommunityAcceptMemberOr : Message<CommunityAcceptMemberOr, Family::Community, 16> {
    int32_t communityId = 0;
    bool accept = false;
    void fields(auto& io) { io(communityId, accept); }
};

/// The invitation is answered.
struct CommunityAcceptMemberOrOk : Message<CommunityAcceptMemberOrOk, Family::Community, 17> {};

/// Invites a player; not in the factory and sent by no screen.
struct CommunityInviteMember : Message<CommunityInviteMember, Family::Community, 18> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    void fields(auto& io) { io(value1, value2); }
};

/// The invitation is sent; not in the factory.
struct CommunityInviteMemberOk : Message<CommunityInviteMemberOk, Family::Community, 19> {};

/// Changes the declaration.
struct CommunityModifyDeclaration : Message<CommunityModifyDeclaration, Family::Community, 20> {
    int32_t communityId = 0;
    std::string declaration;
    void fields(auto& io) { io(communityId, declaration); }
};

/// The new declaration.
struct CommunityModifyDeclarationOk : Message<CommunityModifyDeclarationOk, Family::Community, 21> {
    std::string declaration;
    void fields(auto& io) { io(declaration); }
};

/// Changes the notice.
struct CommunityModifyNotice : Message<CommunityModifyNotice, Family::Community, 22> {
    int32_t communityId = 0;
    std::string notice;
    void fields(auto& io) { io(communityId, notice); }
};

/// The new notice.
struct CommunityModifyNoticeOk : Message<CommunityModifyNoticeOk, Family::Community, 23> {
    std::string notice;
    void fields(auto& io) { io(notice); }
};

/// Hands the presidency from the player's own role to another member.
struct CommunityChangePresident : Message<CommunityChangePresident, Family::Community, 24> {
    int32_t roleId = 0;
    int32_t newPresidentId = 0;
    void fields(auto& io) { io(roleId, newPresidentId); }
};

/// The presidency is handed over.
struct CommunityChangePresidentOk : Message<CommunityChangePresidentOk, Family::Community, 25> {};

/// Leaves the community.
struct CommunityExitCommunity : Message<CommunityExitCommunity, Family::Community, 26> {};

/// The player has left; the factory serves 32/36 with this class as well.
struct CommunityExitCommunityOk : Message<CommunityExitCommunityOk, Family::Community, 27> {};

/// Dismisses the community (president only).
struct CommunityDismissCommunity : Message<CommunityDismissCommunity, Family::Community, 28> {};

/// The community is dismissed.
struct CommunityDismissCommunityOk : Message<CommunityDismissCommunityOk, Family::Community, 29> {};

/// Applies to join a community; built by its constructor, not by the factory.
struct CommunityApplyJoinCommunity : Message<CommunityApplyJoinCommunity, Family::Community, 30> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// The application is taken. The factory leaves this pair out, as it does the application itself;
/// the community hall, which closes its information popup on it, decodes it itself.
struct CommunityApplyJoinCommunityOk
    : Message<CommunityApplyJoinCommunityOk, Family::Community, 31> {};

/// The new community.
struct CommunityCreateCommunityOk : Message<CommunityCreateCommunityOk, Family::Community, 32> {
    int32_t communityId = 0;
    std::string name;
    void fields(auto& io) { io(communityId, name); }
};

/// Promotes (true) or demotes (false) a member.
struct CommunityChangePosition : Message<CommunityChangePosition, Family::Community, 33> {
    int32_t roleId = 0;
    bool promote = false;
    void fields(auto& io) { io(roleId, promote); }
};

/// True after a promotion, false after a demotion.
struct CommunityChangePositionOk : Message<CommunityChangePositionOk, Family::Community, 34> {
    bool promoted = false;
    void fields(auto& io) { io(promoted); }
};

/// Sends a mail to all members.
struct CommunitySendGroupMail : Message<CommunitySendGroupMail, Family::Community, 37> {
    std::string content;
    void fields(auto& io) { io(content); }
};

/// The mail is sent.
struct CommunitySendGroupMailOk : Message<CommunitySendGroupMailOk, Family::Community, 38> {};

/// Asks whether the player may act on the community.
struct CommunityCheckRight : Message<CommunityCheckRight, Family::Community, 39> {};

/// The player may not; the reason.
struct CommunityCheckRightFailed : Message<CommunityCheckRightFailed, Family::Community, 40> {
    std::string reason;
    void fields(auto& io) { io(reason); }
};

/// The player may.
struct CommunityCheckRightOk : Message<CommunityCheckRightOk, Family::Community, 41> {};

/// Renames the community with a rename card: the fields of the player rename.
struct CommunityRename : Message<CommunityRename, Family::Community, 43, PlayerRename> {};

/// The community's new name: the fields of the player rename reply. Its constructor keeps the
/// player rename reply's pair; a received head replaces it with 32/44.
struct CommunityRenameOk : MessageCodec<CommunityRenameOk, PlayerRenameOk> {
    static constexpr Family kFamily = Family::Community;
};

/// Raises the community level.
struct CommunityUpgrade : Message<CommunityUpgrade, Family::Community, 45> {};

/// The community level is one higher.
struct CommunityUpgradeOk : Message<CommunityUpgradeOk, Family::Community, 46> {};

/// Asks for the community skills.
struct CommunityGetSkill : Message<CommunityGetSkill, Family::Community, 47> {};

namespace pq {

/// The skill picture shown while the community level is below the skill's required level: the
/// picture's last five characters ("x.png") become "2.png". A name of fewer than five
/// characters has no such ending and stays as it is.
std::string greyCommunitySkillIcon(std::string_view icon);

} // namespace pq

/// The community skills (laid out in 5 rows of 6), with the player's contribution and the
/// community's total. Icons are paths below "gameResources/ui/"; the last character of a text is
/// the skill's rating; a skill whose `secondsLeft` is above 0 cannot be bought meanwhile.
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

    /// The icon of that row as the skill screen shows it: grey while `communityLevel` is below
    /// the row's required level. Empty for a row the list does not have.
    std::string skillIcon(size_t row, int32_t communityLevel) const;
};

/// Asks for the prices and description of one skill.
struct CommunityGetSkillInfo : Message<CommunityGetSkillInfo, Family::Community, 49> {
    int32_t skillId = 0;
    void fields(auto& io) { io(skillId); }
};

/// One skill: description, the three prices as decimal texts, and its icon below
/// "gameResources/ui/".
struct CommunityGetSkillInfoOk : Message<CommunityGetSkillInfoOk, Family::Community, 50> {
    std::string description;
    std::string goldPrice;
    std::string diamondPrice;
    std::string contributionPrice;
    std::string icon;
    void fields(auto& io) { io(description, goldPrice, diamondPrice, contributionPrice, icon); }
};

/// Uses a community skill.
struct CommunityUseSkill : Message<CommunityUseSkill, Family::Community, 51> {
    int32_t skillId = 0;
    void fields(auto& io) { io(skillId); }
};

/// The skill is in use. Only received; its constructor stores no pair.
struct CommunityUseSkillOk : UnpairedMessage<CommunityUseSkillOk> {
    static constexpr Family kFamily = Family::Community;
};

/// Asks for the skills in use.
struct CommunityGetUsedSkill : Message<CommunityGetUsedSkill, Family::Community, 53> {};

/// The skills in use, shown in the battle's skill bar; a touched skill shows its description.
struct CommunityGetUsedSkillOk : Message<CommunityGetUsedSkillOk, Family::Community, 54> {
    std::vector<int32_t> skillIds;
    std::vector<std::string> icons;
    std::vector<std::string> texts;
    std::vector<int32_t> secondsLeft;
    std::vector<std::string> descriptions;
    void fields(auto& io) { io(skillIds, icons, texts, secondsLeft, descriptions); }
};

/// Asks for a page of the community list.
struct CommunityGetCommunityList : Message<CommunityGetCommunityList, Family::Community, 55> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// Asks for a page of the member list.
struct CommunityGetCommunityMemberList
    : Message<CommunityGetCommunityMemberList, Family::Community, 56> {
    int32_t communityId = 0;
    int32_t page = 1;
    void fields(auto& io) { io(communityId, page); }
};

/// Fires a member; `page` is the member-list page on show.
struct CommunityFiredMember : Message<CommunityFiredMember, Family::Community, 57> {
    int32_t roleId = 0;
    int32_t page = 1;
    void fields(auto& io) { io(roleId, page); }
};

/// Asks for a page of the war situation list.
struct CommunityGetSituationList : Message<CommunityGetSituationList, Family::Community, 59> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// A page of the war situation list; `winRates` in hundredths of a percent.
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

/// Asks for the war situation of a community.
struct CommunityGetSituation : Message<CommunityGetSituation, Family::Community, 61> {
    int32_t communityId = 0;
    void fields(auto& io) { io(communityId); }
};

/// The war situation; an `enemyCommunityId` of 0 or less means no enemy is set.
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

/// Sets an enemy community by the id the player typed; -1 cancels the current enemy.
struct CommunitySetEnemyCommunity : Message<CommunitySetEnemyCommunity, Family::Community, 63> {
    int32_t communityId = 0;
    int32_t enemyCommunityId = 0;
    void fields(auto& io) { io(communityId, enemyCommunityId); }
};

/// True when the enemy is set, false when it is cancelled.
struct CommunitySetEnemyCommunityOk : Message<CommunitySetEnemyCommunityOk, Family::Community, 64> {
    bool isEnemy = false;
    void fields(auto& io) { io(isEnemy); }
};

/// Buys a skill with the chosen price (gold, diamonds or contribution).
struct CommunityBuySkill : Message<CommunityBuySkill, Family::Community, 65> {
    int32_t skillId = 0;
    int32_t payType = 0;
    void fields(auto& io) { io(skillId, payType); }
};

/// The skill is bought. Only received; its constructor stores no pair.
struct CommunityBuySkillOk : UnpairedMessage<CommunityBuySkillOk> {
    static constexpr Family kFamily = Family::Community;
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Community> {
    using type = pq::MessageList<
        CommunitySendCommunityList, CommunityCreateCommunity, CommunitySearchNotFind,
        CommunitySeachCommunity, CommunityGetCommunityInfo, CommunityGetCommunityInfoOk,
        CommunityEnterCommunity, CommunityEnterCommunityOk, CommunitySendCommunityMemberList,
        CommunityGetApprovingMemberList, CommunitySendApprovingMemberList, CommunityApproveMember,
        CommunityApproveMemberOk, CommunityAcceptMemberOr, CommunityAcceptMemberOrOk,
        CommunityModifyDeclaration, CommunityModifyDeclarationOk, CommunityModifyNotice,
        CommunityModifyNoticeOk, CommunityChangePresident, CommunityChangePresidentOk,
        CommunityExitCommunity, CommunityExitCommunityOk, CommunityDismissCommunity,
        CommunityDismissCommunityOk, CommunityCreateCommunityOk, CommunityChangePosition,
        CommunityChangePositionOk, pq::At<CommunityExitCommunityOk, 36>, CommunitySendGroupMail,
        CommunitySendGroupMailOk, CommunityCheckRight, CommunityCheckRightFailed,
        CommunityCheckRightOk, CommunityRename, pq::At<CommunityRenameOk, 44>, CommunityUpgrade,
        CommunityUpgradeOk, CommunityGetSkill, CommunityGetSkillOk, CommunityGetSkillInfo,
        CommunityGetSkillInfoOk, CommunityUseSkill, pq::At<CommunityUseSkillOk, 52>,
        CommunityGetUsedSkill, CommunityGetUsedSkillOk, CommunityGetCommunityList,
        CommunityGetCommunityMemberList, CommunityFiredMember, CommunityGetSituationList,
        CommunitySendSituationList, CommunityGetSituation, CommunitySendSituation,
        CommunitySetEnemyCommunity, CommunitySetEnemyCommunityOk, CommunityBuySkill,
        pq::At<CommunityBuySkillOk, 66>>;
};
