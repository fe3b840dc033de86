/*
 * Holds the message factory to a written list of pairs, from both sides. The first test walks the
 * list and asks the factory for each pair, checking the class, the starting state and the ids of
 * the object it gets. The second walks all possible pairs and expects null wherever the list has
 * no row. Together they make the list and the factory equal, so a message added to one and not the
 * other fails. The last test checks that the separate entry point for family 89 agrees with the
 * general one.
 */
#include "protocol/AllMessages.h"
#include "protocol/MessageFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

// The factory against its table, written out pair by pair: each pair builds a new object of its
// class, the marked pairs give the object their own sub, every other pair leaves the object the
// pair its constructor stores, and no pair outside the table builds anything.

namespace {

// One row of the expected table: the pair to ask for, the class that must come back, and how its
// ids are to be judged. Rows are copied into the vector from an initializer list, so each member
// has to be copyable. That is why the row keeps a pointer to a function that builds a comparison
// object; a unique_ptr to a finished object would make the row impossible to copy.
struct Entry {
    // Has to lie between 0 and 255, because the tests narrow it to uint8_t: 256 would become 0 and
    // ask for a different pair. The class name is no guide to it. PurchaseGetSmsCodeList stands
    // under 73 while PurchaseBuySuccess stands under 74, and PARTNER_GetURL shares 91 with
    // SquareGetInfo.
    int main;
    // The sub the factory is asked for, which need not be the sub the object then reports. One
    // class can stand under several subs: CommunityExitCommunityOk is listed for 32/27 and 32/36,
    // StrengthenPurify for 81/7 and 81/23. What the object must report is decided by setsSub.
    int sub;
    // A type_info can't be copied, so the row stores a type_index, which wraps a reference to it
    // and can be copied and compared.
    std::type_index type;
    // Only used to label failures. The text is whatever the compiler supplies, often a mangled
    // name, so no check may depend on it. The pointer needs no owner, as the string belongs to the
    // type information.
    const char* name;
    /// The marked entries: the new object takes the entry's sub.
    bool setsSub;
    /// The same class built by its own constructor, for the pair it stores.
    std::unique_ptr<AbstractData> (*own)();
};

// Gives each class a plain function of one common signature, so that rows for unrelated classes
// can hold the same kind of pointer. T has to derive from AbstractData and be constructible
// without arguments; a row naming a class that is not will not compile. The factory is not
// involved here, which makes the result an independent measure of what the constructor stores.
template <typename T>
std::unique_ptr<AbstractData> own() {
    return std::make_unique<T>();
}

// Makes an ordinary row, for a pair whose object keeps the ids its constructor gave it. The class
// is written once, as the template argument, and the type, the name and the builder are all taken
// from it, so the three can't disagree within a row.
template <typename T>
Entry E(int main, int sub) {
    // The values fill Entry by position, so a member added or moved there has to be added or moved
    // here and in S as well. The false selects the comparison with a separately constructed
    // object.
    return {main, sub, typeid(T), typeid(T).name(), false, &own<T>};
}
/// A marked entry, or one whose class the factory builds with the entry's pair (the growth
/// fund's two replies).
template <typename T>
Entry S(int main, int sub) {
    // Differs from E only in the true, which makes the first test compare the object's ids with
    // the row itself. With E, the row for 27/14 would be checked against the sub that the
    // FriendSendFriendList constructor stores, and that same value would also have to serve for
    // 27/2 and 27/16.
    return {main, sub, typeid(T), typeid(T).name(), true, &own<T>};
}

// One row a main id, as the table reads.
// clang-format off
const std::vector<Entry> kTable = {
    E<AccountRegister>(10, 1), E<AccountRegisterOk>(10, 2), E<AccountRegisterFail>(10, 3),
    E<AccountCreateRoleActor>(10, 10), E<AccountGetRoleActorList>(10, 12),
    E<AccountSendRoleActorList>(10, 13), E<AccountChannelLogin>(10, 15),
    E<AccountChannelLoginResult>(10, 16), E<AccountLogin>(10, 20), E<AccountLoginOk>(10, 21),
    E<AccountRoleActorLogin>(10, 22), E<AccountRoleActorLoginOk>(10, 23),
    E<AccountGetRandomName>(10, 24), E<AccountGetRandomNameOk>(10, 25), E<AccountLoginFail>(10, 32),
    E<AccountRepeatLogin>(10, 33), E<AccountModifyPassword>(10, 50),
    E<AccountModifyPasswordOk>(10, 51), E<AccountFindPassword>(10, 52),
    E<AccountFindPasswordOk>(10, 53), E<AccountModifyPasswordFail>(10, 56),
    E<AccountVerification>(10, 57), E<AccountVerificationOk>(10, 58),
    E<AccountDownloadResources>(10, 59),
    E<BulletintGetBulletin>(11, 1), E<BulletintGetBulletinOk>(11, 2), E<BulletintGetAbout>(11, 3),
    E<BulletintGetAboutOk>(11, 4), E<BulletintGetHelp>(11, 5), E<BulletintGetHelpOk>(11, 6),
    E<BulletintGetWeiboInfo>(11, 7), E<BulletintGetWeiboInfoOk>(11, 8),
    E<MapGetMapList>(15, 1), E<MapGetMapListOk>(15, 2),
    E<ChatSendMessage>(16, 1), E<ChatReceiveMessage>(16, 2), E<ChatChangeChannel>(16, 3),
    E<ChatGetSpeakerNum>(16, 5), E<ChatGetSpeakerNumOk>(16, 6), E<ChatGetSpeakerExpOk>(16, 7),
    E<BossmapRoomCreateRoom>(18, 1), E<BossmapRoomGetRoomList>(18, 3),
    E<BossmapRoomGetRoomListOk>(18, 4), E<BossmapRoomEnterRoom>(18, 5),
    E<BossmapRoomEnterRoomOk>(18, 6), E<BossmapRoomQuitRoom>(18, 7),
    E<BossmapRoomQuitRoomOk>(18, 8), E<BossmapRoomPlayerEnter>(18, 9),
    E<BossmapRoomPlayerQuit>(18, 10), E<BossmapRoomUpdateSeat>(18, 11),
    E<BossmapRoomUpdateRoom>(18, 12), E<BossmapRoomQuickGame>(18, 13),
    E<BossmapRoomSelectRoom>(18, 14), E<BossmapRoomSelectRoomOk>(18, 15),
    E<BossmapRoomGameReady>(18, 16), E<BossmapRoomGameReadyOk>(18, 17),
    E<BossmapRoomGetBossMapList>(18, 18), E<BossmapRoomSendBossMapList>(18, 19),
    E<BossmapRoomGetRoomInfo>(18, 20), E<BossmapRoomSendRoomInfo>(18, 21),
    E<BossmapRoomInvite>(18, 22), E<BossmapRoomBeInvite>(18, 23), E<BossmapRoomMakePair>(18, 24),
    E<BossmapRoomMakePairOk>(18, 25), E<BossmapRoomMakePairFail>(18, 26),
    E<BossmapRoomGetBossList>(18, 27), E<BossmapRoomSendBossList>(18, 28),
    E<BossmapRoomDoFast>(18, 29), E<BossmapRoomDoFastOk>(18, 30),
    E<BossmapRoomGetBossmapItems>(18, 31), E<BossmapRoomSendBossmapItems>(18, 32),
    E<TaskGetTaskList>(20, 1), E<TaskGetTaskListOk>(20, 2), E<TaskStatusChanged>(20, 3),
    E<TaskGetReward>(20, 4), E<TaskGetRewardOk>(20, 5), E<TaskGetTaskStatus>(20, 7),
    E<TaskGetTaskStatusOk>(20, 8), E<TaskTiroTask>(20, 9), E<TaskTiroTaskOk>(20, 10),
    E<TaskTiroFinish>(20, 11), E<TaskExamineTask>(20, 13), E<TaskGetEverydayRewardList>(20, 14),
    E<TaskSendEverydayRewardList>(20, 15), E<TaskReceivedReward>(20, 16),
    E<TaskReceivedRewardOk>(20, 17), E<TaskGetSignInList>(20, 18), E<TaskSendSignInList>(20, 19),
    E<TaskSendWeibo>(20, 20), E<TaskAttendanceGetReward>(20, 21),
    E<TaskAttendanceGetRewardOk>(20, 22), E<TaskSign>(20, 23), E<TaskSendTask>(20, 25),
    E<TaskTiroStep>(20, 26), E<TaskGetSignIfo>(20, 27), E<TaskSendSignifo>(20, 28),
    E<TaskDiamondCompletion>(20, 29),
    E<PlayerGetStoreEquipmentOk>(21, 2), E<PlayerTakeOnEquipment>(21, 3),
    E<PlayerTakeOnEquipmentOk>(21, 4), E<PlayerGetBodyEquipment>(21, 5),
    E<PlayerGetBodyEquipmentOk>(21, 6), E<PlayerGetSkillList>(21, 7),
    E<PlayerGetSkillListOk>(21, 8), E<PlayerGetPropList>(21, 9), E<PlayerGetPropListOk>(21, 10),
    E<PlayerGetPlayerSkill>(21, 11), E<PlayerGetPlayerSkillOk>(21, 12),
    E<PlayerGetPlayerProp>(21, 13), E<PlayerGetPlayerPropOk>(21, 14), E<PlayerChangeSkill>(21, 15),
    E<PlayerChangeSkillOk>(21, 16), E<PlayerChangeProp>(21, 17), E<PlayerChangePropOk>(21, 18),
    E<PlayerGetOnlinePlayerOk>(21, 21), E<PlayerGetTopRecord>(21, 30),
    E<PlayerGetTopRecordOk>(21, 31), E<PlayerGetPlayerInfo>(21, 32),
    E<PlayerGetPlayerInfoOk>(21, 33), E<PlayerRename>(21, 35), E<PlayerRenameOk>(21, 36),
    E<PlayerGetStrengthenInfo>(21, 39), E<PlayerGetStrengthenInfoOk>(21, 40),
    E<PlayerGetStoreEquipment>(21, 41), E<PlayerGetOnlinePlayer>(21, 42),
    E<PlayerGetAttribute>(21, 43), E<PlayerGetAttributeOk>(21, 44), E<PlayerSetWeiboId>(21, 45),
    E<PlayerSendTeachStep>(21, 46), E<PlayerLevelUp>(21, 48), E<PlayerLookPlayerInfo>(21, 49),
    E<PlayerLookPlayerInfoOk>(21, 50), E<PlayerChangeEquipment>(21, 51),
    E<PlayerRewardPlayer>(21, 56),
    E<TitleGetTitleList>(22, 1), E<TitleGetTitleListOk>(22, 2), E<TitlePlayerGetTitle>(22, 3),
    E<TitleSetTitle>(22, 4), E<TitleSetTitleOk>(22, 5),
    E<FriendSendFriendList>(27, 2), E<FriendAddFriendOk>(27, 4), E<FriendSetBlackListOk>(27, 8),
    E<FriendDeleteFriendOk>(27, 10), E<FriendCheckFriendInfo>(27, 11),
    E<FriendCheckFriendInfoOk>(27, 12), S<FriendSendFriendList>(27, 14),
    S<FriendSendFriendList>(27, 16), E<FriendSearchFriend>(27, 17), E<FriendSearchFriendOk>(27, 18),
    E<FriendGetFriendList>(27, 19), E<FriendAddFriend>(27, 20), E<FriendSetBlackList>(27, 21),
    E<FriendDeleteFriend>(27, 22), E<FriendGetCommunityFriendList>(27, 23),
    E<FriendGetBlackList>(27, 24), E<FriendLookEquipmentOk>(27, 26),
    E<CommunitySendCommunityList>(32, 2), E<CommunityCreateCommunity>(32, 3),
    E<CommunitySearchNotFind>(32, 4), E<CommunitySeachCommunity>(32, 5),
    E<CommunityGetCommunityInfo>(32, 6), E<CommunityGetCommunityInfoOk>(32, 7),
    E<CommunityEnterCommunity>(32, 8), E<CommunityEnterCommunityOk>(32, 9),
    E<CommunitySendCommunityMemberList>(32, 11), E<CommunityGetApprovingMemberList>(32, 12),
    E<CommunitySendApprovingMemberList>(32, 13), E<CommunityApproveMember>(32, 14),
    E<CommunityApproveMemberOk>(32, 15), E<CommunityAcceptMemberOr>(32, 16),
    E<CommunityAcceptMemberOrOk>(32, 17), E<CommunityModifyDeclaration>(32, 20),
    E<CommunityModifyDeclarationOk>(32, 21), E<CommunityModifyNotice>(32, 22),
    E<CommunityModifyNoticeOk>(32, 23), E<CommunityChangePresident>(32, 24),
    E<CommunityChangePresidentOk>(32, 25), E<CommunityExitCommunity>(32, 26),
    E<CommunityExitCommunityOk>(32, 27), E<CommunityDismissCommunity>(32, 28),
    E<CommunityDismissCommunityOk>(32, 29), E<CommunityCreateCommunityOk>(32, 32),
    E<CommunityChangePosition>(32, 33), E<CommunityChangePositionOk>(32, 34),
    E<CommunityExitCommunityOk>(32, 36), E<CommunitySendGroupMail>(32, 37),
    E<CommunitySendGroupMailOk>(32, 38), E<CommunityCheckRight>(32, 39),
    E<CommunityCheckRightFailed>(32, 40), E<CommunityCheckRightOk>(32, 41),
    E<CommunityRename>(32, 43), E<CommunityRenameOk>(32, 44), E<CommunityUpgrade>(32, 45),
    E<CommunityUpgradeOk>(32, 46), E<CommunityGetSkill>(32, 47), E<CommunityGetSkillOk>(32, 48),
    E<CommunityGetSkillInfo>(32, 49), E<CommunityGetSkillInfoOk>(32, 50),
    E<CommunityUseSkill>(32, 51), E<CommunityUseSkillOk>(32, 52), E<CommunityGetUsedSkill>(32, 53),
    E<CommunityGetUsedSkillOk>(32, 54), E<CommunityGetCommunityList>(32, 55),
    E<CommunityGetCommunityMemberList>(32, 56), E<CommunityFiredMember>(32, 57),
    E<CommunityGetSituationList>(32, 59), E<CommunitySendSituationList>(32, 60),
    E<CommunityGetSituation>(32, 61), E<CommunitySendSituation>(32, 62),
    E<CommunitySetEnemyCommunity>(32, 63), E<CommunitySetEnemyCommunityOk>(32, 64),
    E<CommunityBuySkill>(32, 65), E<CommunityBuySkillOk>(32, 66),
    E<MailSendInboxMail>(38, 2), E<MailGetMailContent>(38, 3), E<MailSendMailContent>(38, 4),
    E<MailSendMail>(38, 5), E<MailSendMailOk>(38, 6), E<MailDeleteMail>(38, 7),
    E<MailDeleteMailOk>(38, 8), E<MailSendOutboxMail>(38, 10), E<MailHasNewMail>(38, 11),
    E<MailLoginCheckMail>(38, 12), E<MailLoginCheckMailOk>(38, 13), E<MailGetInboxMail>(38, 14),
    E<MailGetOutboxMail>(38, 15),
    E<VipReceiveGiftBag>(52, 1), E<VipReceiveGiftBagOk>(52, 2), E<VipGetVipInfo>(52, 3),
    E<VipGetVipInfoOk>(52, 4), E<VipGetVipRewardsInfo>(52, 5), E<VipGetVipRewardsInfoOk>(52, 6),
    E<VipPrivilegeInfo>(52, 7), E<VipPrivilegeInfoOk>(52, 8),
    E<RoomCreateRoom>(60, 1), E<RoomCreateRoomOk>(60, 2), E<RoomGetRoomList>(60, 3),
    E<RoomGetRoomListOk>(60, 4), E<RoomEnterRoom>(60, 5), E<RoomEnterRoomOk>(60, 6),
    E<RoomQuitRoom>(60, 7), E<RoomQuitRoomOk>(60, 8), E<RoomPlayerEnter>(60, 9),
    E<RoomPlayerQuit>(60, 10), E<RoomUpdateSeat>(60, 11), E<RoomUpdateRoom>(60, 12),
    E<RoomQuickGame>(60, 13), E<RoomSelectRoom>(60, 14), E<RoomSelectRoomOk>(60, 15),
    E<RoomGameReady>(60, 16), E<RoomGameReadyOk>(60, 17), E<RoomMakePair>(60, 18),
    E<RoomMakePairOk>(60, 19), E<RoomMakePairFail>(60, 20), E<RoomInvite>(60, 21),
    E<RoomBeInvite>(60, 22),
    E<TrateGetShopListOk>(61, 2), E<TrateBuyItems>(61, 3), E<TrateBuyItemsOk>(61, 4),
    E<TrateBuyExchange>(61, 5), E<TrateBuyExchangeOk>(61, 6), E<TrateGetPromotShopListOK>(61, 8),
    S<TrateBuyItems>(61, 9), E<TrateBuyItemsOk>(61, 10), E<TrateGetItemPrice>(61, 11),
    E<TrateGetItemPriceOk>(61, 12), E<TrateGetShopList>(61, 13), E<TrateGetShopList>(61, 14),
    E<ExchangeRequestItemList>(62, 1), E<ExchangeResponseItemList>(62, 2),
    E<ExchangeRequestExchange>(62, 3), E<ExchangeResponseExchange>(62, 4),
    E<ExchangeRequestRefresh>(62, 5), E<ExchangeResponseRefresh>(62, 6),
    E<BATTLE_AIControlCommon>(70, 1), E<BATTLE_StartLoading>(70, 3),
    E<BATTLE_PositionsInMap>(70, 4), E<BATTLE_PostionsForPlayers>(70, 5),
    E<BATTLE_FinishLoading>(70, 8), E<BATTLE_GotoBattle>(70, 9), E<BATTLE_StartNewTimer>(70, 10),
    E<BATTLE_EndCurRound>(70, 11), E<BATTLE_CanStartCurRound>(70, 12), E<BATTLE_PlayerMove>(70, 13),
    E<BATTLE_OtherPlayerMove>(70, 14), E<BATTLE_SkillEquip>(70, 15),
    E<BATTLE_OtherSkillEquip>(70, 16), E<BATTLE_ChangeAngryValue>(70, 17),
    E<BATTLE_BigSkill>(70, 18), E<BATTLE_OtherBigSkill>(70, 19), E<BATTLE_Shoot>(70, 20),
    E<BATTLE_OtherShoot>(70, 21), E<BATTLE_Hurt>(70, 22), E<BATTLE_Fly>(70, 23),
    E<BATTLE_OtherFly>(70, 24), E<BATTLE_Pass>(70, 26), E<BATTLE_GameOver>(70, 27),
    E<BATTLE_OtherPass>(70, 28), E<BATTLE_UpdateHP>(70, 29), E<BATTLE_SomeOneDead>(70, 30),
    E<BATTLE_BackToRoom>(70, 31), E<BATTLE_PlayerLose>(70, 32), E<BATTLE_PlayerReborn>(70, 33),
    E<BATTLE_OutOfScene>(70, 36), E<BATTLE_RebornPosition>(70, 37), E<BATTLE_UpdateMedal>(70, 38),
    E<BATTLE_QuitBattle>(70, 39), E<BATTLE_QuitBattleOk>(70, 40), E<BATTLE_LoadingPercent>(70, 41),
    E<BATTLE_OtherLoadingPercent>(70, 42), E<BATTLE_UsingFace>(70, 43),
    E<BATTLE_OtherUsingFace>(70, 44), E<BATTLE_UseFly>(70, 45), E<BATTLE_OtherUseFly>(70, 46),
    E<BATTLE_GetTips>(70, 47), E<BATTLE_GetTipsOk>(70, 48), E<BATTLE_GetTipsVersion>(70, 49),
    E<BATTLE_GetTipsVersionOk>(70, 50), E<BATTLE_ResetFailNum>(70, 51),
    E<BATTLE_ResetFailNumOk>(70, 52), E<BATTLE_BeFrozen>(70, 53), E<BATTLE_FrozenOver>(70, 54),
    E<BATTLE_SendPlayerBattleAttribute>(70, 55),
    E<BOSSMAPBATTLE_AIControlCommon>(71, 1), E<BOSSMAPBATTLE_StartLoading>(71, 3),
    E<BOSSMAPBATTLE_PostionsForPlayers>(71, 5), E<BOSSMAPBATTLE_FinishLoading>(71, 8),
    E<BOSSMAPBATTLE_GotoBattle>(71, 9), E<BOSSMAPBATTLE_StartNewTimer>(71, 10),
    E<BOSSMAPBATTLE_EndCurRound>(71, 11), E<BOSSMAPBATTLE_CanStartCurRound>(71, 12),
    E<BOSSMAPBATTLE_PlayerMove>(71, 13), E<BOSSMAPBATTLE_OtherPlayerMove>(71, 14),
    E<BOSSMAPBATTLE_SkillEquip>(71, 15), E<BOSSMAPBATTLE_OtherSkillEquip>(71, 16),
    E<BOSSMAPBATTLE_ChangeAngryValue>(71, 17), E<BOSSMAPBATTLE_BigSkill>(71, 18),
    E<BOSSMAPBATTLE_OtherBigSkill>(71, 19), E<BOSSMAPBATTLE_Shoot>(71, 20),
    E<BOSSMAPBATTLE_OtherShoot>(71, 21), E<BOSSMAPBATTLE_Hurt>(71, 22),
    E<BOSSMAPBATTLE_Fly>(71, 23), E<BOSSMAPBATTLE_OtherFly>(71, 24), E<BOSSMAPBATTLE_Pass>(71, 26),
    E<BOSSMAPBATTLE_GameOver>(71, 27), E<BOSSMAPBATTLE_OtherPass>(71, 28),
    E<BOSSMAPBATTLE_UpdateHP>(71, 29), E<BOSSMAPBATTLE_SomeOneDead>(71, 30),
    E<BOSSMAPBATTLE_BackToRoom>(71, 31), E<BOSSMAPBATTLE_PlayerLose>(71, 32),
    E<BOSSMAPBATTLE_PlayerReborn>(71, 33), E<BOSSMAPBATTLE_OutOfScene>(71, 36),
    E<BOSSMAPBATTLE_RebornPosition>(71, 37), E<BOSSMAPBATTLE_UpdateMedal>(71, 38),
    E<BOSSMAPBATTLE_QuitBattle>(71, 39), E<BOSSMAPBATTLE_QuitBattleOk>(71, 40),
    E<BOSSMAPBATTLE_LoadingPercent>(71, 41), E<BOSSMAPBATTLE_OtherLoadingPercent>(71, 42),
    E<BOSSMAPBATTLE_UsingFace>(71, 43), E<BOSSMAPBATTLE_OtherUsingFace>(71, 44),
    E<BOSSMAPBATTLE_UseFly>(71, 45), E<BOSSMAPBATTLE_OtherUseFly>(71, 46),
    E<BOSSMAPBATTLE_NearAttack>(71, 47), E<BOSSMAPBATTLE_OtherNearAttack>(71, 48),
    E<BOSSMAPBATTLE_BuildGuai>(71, 49), E<BOSSMAPBATTLE_OtherBuildGuai>(71, 50),
    E<BOSSMAPBATTLE_RequestGuaiBattleId>(71, 51), E<BOSSMAPBATTLE_RequestGuaiBattleIdOk>(71, 52),
    E<BOSSMAPBATTLE_BossChange>(71, 53), E<BOSSMAPBATTLE_OtherChange>(71, 54),
    E<BOSSMAPBATTLE_Reward>(71, 55), E<BOSSMAPBATTLE_RewardOk>(71, 56),
    E<BOSSMAPBATTLE_OtherRewardOk>(71, 57), E<BOSSMAPBATTLE_ChangePosition>(71, 59),
    E<BOSSMAPBATTLE_OtherChangePosition>(71, 60), E<BOSSMAPBATTLE_KillGuai>(71, 61),
    E<BOSSMAPBATTLE_SendPlayerBattleAttribute>(71, 62), E<BOSSMAPBATTLE_GetTreasureInfoOk>(71, 64),
    E<BOSSMAPBATTLE_OtherTreasureContact>(71, 66), E<BOSSMAPBATTLE_SenSynchroClients>(71, 68),
    E<ErrorGetErrorList>(73, 1), E<ErrorGetErrorListOk>(73, 2), E<ErrorChekckVersion>(73, 3),
    E<ErrorChekckVersionOk>(73, 4), E<PurchaseGetSmsCodeList>(73, 12),
    E<PurchaseGetSmsCodeListOk>(73, 13),
    E<PurchaseGetProductIdList>(74, 1), E<PurchaseSendProductIdList>(74, 2),
    E<PurchaseSendProductIdList>(74, 3), E<PurchaseBuySuccess>(74, 4), E<PurchaseBuyFailed>(74, 5),
    E<PurchaseGetCallBackUri>(74, 10), E<PurchaseGetCallBackUriOk>(74, 11),
    E<PurchaseRequestSmsCodeSerialid>(74, 14), E<PurchaseRequestSmsCodeSerialidOk>(74, 15),
    E<QualifyingEnterRoom>(77, 1), E<QualifyingEnterRoomOk>(77, 2), E<QualifingRules>(77, 6),
    E<QualifingRulesOk>(77, 7),
    E<SystemGetIslandState>(80, 7), E<SystemGetIslandStateOk>(80, 8),
    E<SystemGetIslandState>(80, 11), E<SystemGetNoviceRemarkOk>(80, 12),
    E<SystemGetItemPriceAndVipOk>(80, 14), E<SystemEarthPush>(80, 15),
    E<SystemGetPayAppRewardList>(80, 17), E<SystemGetPayAppRewardListOk>(80, 18),
    E<SystemGetPayAppReward>(80, 19), E<SystemGetPayAppRewardOk>(80, 20),
    E<StrengthenGetItemList>(81, 1), E<StrengthenGetItemListOk>(81, 2), E<StrengthenMerge>(81, 3),
    E<StrengthenMergeOk>(81, 4), E<StrengthenGetRateList>(81, 5), E<StrengthenGetRateListOk>(81, 6),
    E<StrengthenPurify>(81, 7), E<StrengthenPurifyOk>(81, 8), E<StrengthenChangeProperty>(81, 9),
    E<StrengthenChangePropertyOk>(81, 10), E<StrengthenSendSkillList>(81, 12),
    E<StrengthenLockSkillOk>(81, 14), E<StrengthenPunch>(81, 15), E<StrengthenPunchOk>(81, 16),
    E<StrengthenMosaic>(81, 17), E<StrengthenMosaicOk>(81, 18), E<StrengthenGetConsumeInfo>(81, 19),
    E<StrengthenGetConsumeInfoOk>(81, 20), E<StrengthenPurify>(81, 23),
    E<StrengthenUnlockSkill>(81, 24), E<StrengthenUnlockSkillOk>(81, 25),
    E<StrengthenGuideMerge>(81, 26),
    E<ExchangecodeSendExchangeCode>(82, 1), E<ExchangecodeSendExchangeCodeOk>(82, 2),
    E<LotteryGetRewardList>(83, 1), E<LotterySendRewardList>(83, 2), E<LotteryReceiveReward>(83, 3),
    E<LotteryReceiveRewardOk>(83, 4), E<LotterySendNotice>(83, 5),
    E<WeddingGetMaritalStatus>(84, 1), E<WeddingGetMaritalStatusOK>(84, 2),
    E<WeddingGetMarryMailList>(84, 3), E<WeddingSendLoveLetter>(84, 4),
    E<WeddingSendLoveLetterOK>(84, 5), E<WeddingSendLoveLetterToCouple>(84, 6),
    E<WeddingGetLoveLetterInfo>(84, 7), E<WeddingChangeMarryStatus>(84, 8),
    E<WeddingChangeMarryStatusToCouple>(84, 9), E<WeddingRemoveEngagement>(84, 10),
    E<WeddingRemoveEngagementToCouple>(84, 11), E<WeddingGiveDiamond>(84, 12),
    E<WeddingGiveDiamondOK>(84, 13), E<WeddingChangeMarryStatusOK>(84, 14),
    E<WeddingRemoveEngagementOK>(84, 15),
    E<RewardGetRewardList>(87, 1), E<RewardGetRewardListOk>(87, 2), E<RewardGetReward>(87, 3),
    E<RewardGetRewardOk>(87, 4),
    S<GrowUpInfoData>(88, 2), S<GrowUpBuyData>(88, 4), E<GrowUpGetFund>(88, 6),
    E<GrowupGetExplainDataOk>(88, 10),
    E<InviteGetInviteInfo>(89, 1), E<InviteGetInviteInfoOk>(89, 2), E<InviteGetInviteList>(89, 3),
    E<InviteGetInviteListOk>(89, 4), E<InviteGetInviteReward>(89, 5),
    E<InviteGetInviteRewardOk>(89, 6), E<InviteBindInvite>(89, 7), E<InviteBindInviteResult>(89, 8),
    E<SpreeGetGift>(90, 1), E<SpreeGetGiftOk>(90, 2),
    E<SquareGetInfo>(91, 1), E<SquareSendInfo>(91, 2), E<PARTNER_GetURL>(91, 3),
    E<PARTNER_GetURLOk>(91, 4),
    E<RebirthDescRequest>(92, 1), E<RebirthDescResponse>(92, 2), E<RebirthRequest>(92, 3),
    E<RebirthResponse>(92, 4),
    E<StarGetStarsInfo>(93, 1), E<StarGetStarsInfoOk>(93, 2), E<StarGetStarsRemark>(93, 3),
    E<StarGetStarsRemarkOk>(93, 4), E<StarUpgrade>(93, 5), E<StarUpgradeResult>(93, 6),
    E<RecycleGetRecycleItemList>(94, 1), E<RecycleSendRecycleItemList>(94, 2),
    E<RecycleItem>(94, 3),
    E<DrawGetDrawTypeList>(95, 1), E<DrawGetDrawTypeListOk>(95, 2), E<DrawGetItemList>(95, 3),
    E<DrawGetItemListOk>(95, 4), E<DrawRefresh>(95, 5), E<DrawGetReward>(95, 6), E<Draw>(95, 7),
    E<DrawOk>(95, 8),
    E<PetGetPetList>(96, 1), E<PetGetPetListOk>(96, 2), E<PetGetTrainTimeLeft>(96, 3),
    E<PetGetTrainTimeLeftOk>(96, 4), E<SendTrainPetId>(96, 5), E<PetCompletionTraining>(96, 6),
    E<PetGetAllPetList>(96, 7), E<PetGetAllPetListOk>(96, 8), E<PetSummon>(96, 9),
    E<PetSummonOk>(96, 10), E<PetRequestCulture>(96, 11), E<PetReceiveCultureValue>(96, 12),
    E<PetDetermineCulture>(96, 13), E<PetGetInteritanceList>(96, 14),
    E<PetGetInteritanceListOk>(96, 15), E<PetPetInheritance>(96, 16), E<PetPlayed>(96, 17),
    E<PetPlayedOk>(96, 18), E<PetInheritageOk>(96, 19), E<PetRequestOpenBar>(96, 21),
    E<PetReceiveOpenBarInfo>(96, 22), E<PetBarOpen>(96, 23), E<PetBarOpenOk>(96, 24),
    E<PetGetIntroduce>(96, 25), E<PetGetIntroduceOk>(96, 26), E<PetRequestGuideCulture>(96, 27),
    E<WorldBossHallSendOpenState>(97, 2), E<WorldBossHallGetRoomStateOk>(97, 4),
    E<WorldBossHallStartOk>(97, 6), E<WorldBossHallStartFail>(97, 7),
    E<WorldBossHallGetHallStateOk>(97, 9), E<WorldBossHallSendSettlementInfo>(97, 11),
    E<GetInfoChallenge>(98, 1), E<GetInfoChallengeOk>(98, 2), E<ChallengeJoinBattle>(98, 3),
    E<GetBattleTeamList>(98, 4), E<GetBattleTeamInfo>(98, 5), E<ChallengePlayerEnter>(98, 6),
    E<CreateBattleTeam>(98, 7), E<ChallengeInvite>(98, 8), E<ChallengeBeInvite>(98, 9),
    E<ChallengeGameReady>(98, 10), E<ChallengeGameReadyOk>(98, 11), E<ChallengeQuitRoom>(98, 12),
    E<ChallengeQuitRoomOk>(98, 13), E<ChallengePlayerQuit>(98, 14), E<ChallengeUpdateSeate>(98, 15),
    E<ChallengeGetApplyList>(98, 17), E<ChallengeGetApplyListOk>(98, 18),
    E<ChallengeAuditPlayer>(98, 19), E<ChallengeAuditPlayerOk>(98, 20),
    E<ChallengeApplyJoinTeam>(98, 21), E<ChallengeApplyJoinTeamOk>(98, 22),
    E<ChallengeGetRankList>(98, 23), E<ChallengeSendRankList>(98, 24), E<ReceiveApplyNums>(98, 25),
    E<ChallengeMakePair>(98, 26), E<ChallengeBackToRoom>(98, 27), E<ChallengeQuitInterface>(98, 28),
};
// clang-format on
// clang-format on

TEST(FactoryTable, EveryPairOfTheTableBuildsItsClass) {
    // Collects the different main ids met on the way. Repeats collapse in the set, so its size at
    // the end is the number of families, however many rows each one has.
    std::set<int> mains;
    for (const Entry& e : kTable) {
        // Adds the pair and the class name to any failure in this round of the loop. Without it a
        // failed check would not tell which of the several hundred rows it belongs to.
        SCOPED_TRACE(testing::Message() << e.main << "/" << e.sub << " " << e.name);
        mains.insert(e.main);
        // The factory hands over ownership, so each object lives for one round only and no state
        // passes from one row to the next.
        auto made = MessageFactory::CreateProtocol(uint8_t(e.main), uint8_t(e.sub));
        // Ends the whole test at the first pair that builds nothing, since the lines below
        // dereference the object. The later checks use EXPECT and let the loop go on, so several
        // wrong rows can show up in a single run.
        ASSERT_NE(made, nullptr);
        const AbstractData& object = *made;
        // Applied to a reference to the base class, typeid gives the class of the object actually
        // built. The match is exact: a class derived from the expected one would fail too. This
        // matters for families such as 70 and 71, whose BATTLE_ and BOSSMAPBATTLE_ classes run in
        // parallel and would be easy to exchange.
        EXPECT_EQ(std::type_index(typeid(object)), e.type);
        // A newly built message has to start with status 0, whatever its pair. A status other than
        // that marks an error reply, as ErrorProtocol does with kErrorStatus.
        EXPECT_EQ(made->status, 0);
        EXPECT_TRUE(made->autoDelete);
        // Builds the same class without the factory. Its main and sub are the constructor's own
        // values, the only measure for rows made with E, because such a row may be listed under a
        // pair that differs from the one its class stores.
        auto constructed = e.own();
        if (e.setsSub) {
            // For a marked row both ids must match the request. For instance 61/9 builds a
            // TrateBuyItems, the class also listed for 61/3, and the object has to report 9. If
            // the factory forgot to set it, the class check above would still pass and only the
            // sub would give it away.
            EXPECT_EQ(made->main, e.main);
            EXPECT_EQ(made->sub, e.sub);
        } else {
            // Compares with the constructor and not with the row on purpose. SystemGetIslandState
            // is listed for 80/7 and 80/11, yet neither row is marked, so both objects carry the
            // one sub the constructor stores, and at least one of them differs from the sub asked
            // for. Checking against e.sub would fail there. Changing such a row from E to S states
            // that the factory now sets the sub, so table and factory must change together.
            EXPECT_EQ(made->main, constructed->main);
            EXPECT_EQ(made->sub, constructed->sub);
        }
    }
    // Counts rows, not different pairs, so a row entered twice raises the number. A new message
    // needs its row in the table and a higher figure here, and also in the round trip test, which
    // arrives at the same 555 by asking the factory for each possible pair.
    EXPECT_EQ(kTable.size(), 555u);
    // Changes only when a main id gets its first row or loses its last one.
    EXPECT_EQ(mains.size(), 37u);
}

// The counterpart to the test above, which can't notice a pair the factory knows and the table
// lacks. Here such a pair is found because it builds an object while no row lists it. This also
// covers a row entered twice in place of another: the total of 555 would still be right, but the
// pair that was pushed out would be reported.
TEST(FactoryTable, NoPairOutsideTheTableBuildsAnything) {
    // Both ids form the key, since a sub means nothing without its main: 1 appears under most of
    // the families. A set keeps the lookup cheap when it is repeated for each possible pair.
    std::set<std::pair<int, int>> listed;
    for (const Entry& e : kTable)
        listed.insert({e.main, e.sub});
    // Runs through 256 * 256 = 65,536 pairs. With the 555 listed ones left out, 64,981 calls
    // remain that must each return null. The counters are int because a uint8_t could never reach
    // 256 and the loop would not end; the ids are narrowed only at the call.
    for (int main = 0; main < 256; ++main)
        for (int sub = 0; sub < 256; ++sub)
            if (!listed.count({main, sub}))
                EXPECT_EQ(MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub)), nullptr)
                    << main << "/" << sub << " is not in the table";
}

// Family 89 can be reached in two ways, through CreateProtocol and through MessageFactory::invite,
// which takes only the sub. This test ties them together, so an entry changed for one way and not
// for the other is found. The table above lists subs 1 to 8, and the loop also covers the rest,
// where both ways have to give null.
TEST(FactoryTable, TheInviteTableIsTheFactorysFamily89) {
    // Goes through the full range of a sub and not just the listed eight, so an extra entry known
    // to only one of the two ways is found as well.
    for (int sub = 0; sub < 256; ++sub) {
        auto direct = MessageFactory::CreateProtocol(89, uint8_t(sub));
        auto viaInvite = MessageFactory::invite(uint8_t(sub));
        // Compares only whether each call built something. It has to be an ASSERT: once it passes,
        // testing direct for null is enough to know that viaInvite can be dereferenced too.
        ASSERT_EQ(direct == nullptr, viaInvite == nullptr) << sub;
        if (direct) {
            const AbstractData& a = *direct;
            const AbstractData& b = *viaInvite;
            // The two calls give separate objects, so it is their classes that are compared, not
            // their addresses. The ids are not checked here; for the objects from CreateProtocol
            // the first test has done that.
            EXPECT_EQ(std::type_index(typeid(a)), std::type_index(typeid(b))) << sub;
        }
    }
}

} // namespace
