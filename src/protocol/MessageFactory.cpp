#include "protocol/MessageFactory.h"

#include "protocol/account/AccountMessages.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/draw/DrawMessages.h"
#include "protocol/error/ErrorMessages.h"
#include "protocol/exchange/ExchangeMessages.h"
#include "protocol/exchangecode/ExchangecodeMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/growup/GrowUpMessages.h"
#include "protocol/invite/InviteMessages.h"
#include "protocol/lottery/LotteryMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/map/MapMessages.h"
#include "protocol/pet/PetMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/qualifying/QualifyingMessages.h"
#include "protocol/rebirth/RebirthMessages.h"
#include "protocol/recycle/RecycleMessages.h"
#include "protocol/reward/RewardMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/spree/SpreeMessages.h"
#include "protocol/square/SquareMessages.h"
#include "protocol/star/StarMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/title/TitleMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "protocol/vip/VipMessages.h"
#include "protocol/wedding/WeddingMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"

namespace {
/// The entries that serve a class under a sub of their own.
std::unique_ptr<AbstractData> withSub(std::unique_ptr<AbstractData> message, uint8_t sub) {
    message->sub = sub;
    return message;
}
} // namespace

std::unique_ptr<AbstractData> MessageFactory::CreateProtocol(uint8_t main, uint8_t sub) {
    switch (main) {
    case 10:
        switch (sub) {
        case 1: return std::make_unique<AccountRegister>();
        case 2: return std::make_unique<AccountRegisterOk>();
        case 3: return std::make_unique<AccountRegisterFail>();
        case 10: return std::make_unique<AccountCreateRoleActor>();
        case 12: return std::make_unique<AccountGetRoleActorList>();
        case 13: return std::make_unique<AccountSendRoleActorList>();
        case 15: return std::make_unique<AccountChannelLogin>();
        case 16: return std::make_unique<AccountChannelLoginResult>();
        case 20: return std::make_unique<AccountLogin>();
        case 21: return std::make_unique<AccountLoginOk>();
        case 22: return std::make_unique<AccountRoleActorLogin>();
        case 23: return std::make_unique<AccountRoleActorLoginOk>();
        case 24: return std::make_unique<AccountGetRandomName>();
        case 25: return std::make_unique<AccountGetRandomNameOk>();
        case 32: return std::make_unique<AccountLoginFail>();
        case 33: return std::make_unique<AccountRepeatLogin>();
        case 50: return std::make_unique<AccountModifyPassword>();
        case 51: return std::make_unique<AccountModifyPasswordOk>();
        case 52: return std::make_unique<AccountFindPassword>();
        case 53: return std::make_unique<AccountFindPasswordOk>();
        case 56: return std::make_unique<AccountModifyPasswordFail>();
        case 57: return std::make_unique<AccountVerification>();
        case 58: return std::make_unique<AccountVerificationOk>();
        case 59: return std::make_unique<AccountDownloadResources>();
        }
        return nullptr;
    case 11:
        switch (sub) {
        case 1: return std::make_unique<BulletintGetBulletin>();
        case 2: return std::make_unique<BulletintGetBulletinOk>();
        case 3: return std::make_unique<BulletintGetAbout>();
        case 4: return std::make_unique<BulletintGetAboutOk>();
        case 5: return std::make_unique<BulletintGetHelp>();
        case 6: return std::make_unique<BulletintGetHelpOk>();
        case 7: return std::make_unique<BulletintGetWeiboInfo>();
        case 8: return std::make_unique<BulletintGetWeiboInfoOk>();
        }
        return nullptr;
    case 15:
        switch (sub) {
        case 1: return std::make_unique<MapGetMapList>();
        case 2: return std::make_unique<MapGetMapListOk>();
        }
        return nullptr;
    case 16:
        switch (sub) {
        case 1: return std::make_unique<ChatSendMessage>();
        case 2: return std::make_unique<ChatReceiveMessage>();
        case 3: return std::make_unique<ChatChangeChannel>();
        case 5: return std::make_unique<ChatGetSpeakerNum>();
        case 6: return std::make_unique<ChatGetSpeakerNumOk>();
        case 7: return std::make_unique<ChatGetSpeakerExpOk>();
        }
        return nullptr;
    case 18:
        switch (sub) {
        case 1: return std::make_unique<BossmapRoomCreateRoom>();
        case 3: return std::make_unique<BossmapRoomGetRoomList>();
        case 4: return std::make_unique<BossmapRoomGetRoomListOk>();
        case 5: return std::make_unique<BossmapRoomEnterRoom>();
        case 6: return std::make_unique<BossmapRoomEnterRoomOk>();
        case 7: return std::make_unique<BossmapRoomQuitRoom>();
        case 8: return std::make_unique<BossmapRoomQuitRoomOk>();
        case 9: return std::make_unique<BossmapRoomPlayerEnter>();
        case 10: return std::make_unique<BossmapRoomPlayerQuit>();
        case 11: return std::make_unique<BossmapRoomUpdateSeat>();
        case 12: return std::make_unique<BossmapRoomUpdateRoom>();
        case 13: return std::make_unique<BossmapRoomQuickGame>();
        case 14: return std::make_unique<BossmapRoomSelectRoom>();
        case 15: return std::make_unique<BossmapRoomSelectRoomOk>();
        case 16: return std::make_unique<BossmapRoomGameReady>();
        case 17: return std::make_unique<BossmapRoomGameReadyOk>();
        case 18: return std::make_unique<BossmapRoomGetBossMapList>();
        case 19: return std::make_unique<BossmapRoomSendBossMapList>();
        case 20: return std::make_unique<BossmapRoomGetRoomInfo>();
        case 21: return std::make_unique<BossmapRoomSendRoomInfo>();
        case 22: return std::make_unique<BossmapRoomInvite>();
        case 23: return std::make_unique<BossmapRoomBeInvite>();
        case 24: return std::make_unique<BossmapRoomMakePair>();
        case 25: return std::make_unique<BossmapRoomMakePairOk>();
        case 26: return std::make_unique<BossmapRoomMakePairFail>();
        case 27: return std::make_unique<BossmapRoomGetBossList>();
        case 28: return std::make_unique<BossmapRoomSendBossList>();
        case 29: return std::make_unique<BossmapRoomDoFast>();
        case 30: return std::make_unique<BossmapRoomDoFastOk>();
        case 31: return std::make_unique<BossmapRoomGetBossmapItems>();
        case 32: return std::make_unique<BossmapRoomSendBossmapItems>();
        }
        return nullptr;
    case 20:
        switch (sub) {
        case 1: return std::make_unique<TaskGetTaskList>();
        case 2: return std::make_unique<TaskGetTaskListOk>();
        case 3: return std::make_unique<TaskStatusChanged>();
        case 4: return std::make_unique<TaskGetReward>();
        case 5: return std::make_unique<TaskGetRewardOk>();
        case 7: return std::make_unique<TaskGetTaskStatus>();
        case 8: return std::make_unique<TaskGetTaskStatusOk>();
        case 9: return std::make_unique<TaskTiroTask>();
        case 10: return std::make_unique<TaskTiroTaskOk>();
        case 11: return std::make_unique<TaskTiroFinish>();
        case 13: return std::make_unique<TaskExamineTask>();
        case 14: return std::make_unique<TaskGetEverydayRewardList>();
        case 15: return std::make_unique<TaskSendEverydayRewardList>();
        case 16: return std::make_unique<TaskReceivedReward>();
        case 17: return std::make_unique<TaskReceivedRewardOk>();
        case 18: return std::make_unique<TaskGetSignInList>();
        case 19: return std::make_unique<TaskSendSignInList>();
        case 20: return std::make_unique<TaskSendWeibo>();
        case 21: return std::make_unique<TaskAttendanceGetReward>();
        case 22: return std::make_unique<TaskAttendanceGetRewardOk>();
        case 23: return std::make_unique<TaskSign>();
        case 25: return std::make_unique<TaskSendTask>();
        case 26: return std::make_unique<TaskTiroStep>();
        case 27: return std::make_unique<TaskGetSignIfo>();
        case 28: return std::make_unique<TaskSendSignifo>();
        case 29: return std::make_unique<TaskDiamondCompletion>();
        }
        return nullptr;
    case 21:
        switch (sub) {
        case 2: return std::make_unique<PlayerGetStoreEquipmentOk>();
        case 3: return std::make_unique<PlayerTakeOnEquipment>();
        case 4: return std::make_unique<PlayerTakeOnEquipmentOk>();
        case 5: return std::make_unique<PlayerGetBodyEquipment>();
        case 6: return std::make_unique<PlayerGetBodyEquipmentOk>();
        case 7: return std::make_unique<PlayerGetSkillList>();
        case 8: return std::make_unique<PlayerGetSkillListOk>();
        case 9: return std::make_unique<PlayerGetPropList>();
        case 10: return std::make_unique<PlayerGetPropListOk>();
        case 11: return std::make_unique<PlayerGetPlayerSkill>();
        case 12: return std::make_unique<PlayerGetPlayerSkillOk>();
        case 13: return std::make_unique<PlayerGetPlayerProp>();
        case 14: return std::make_unique<PlayerGetPlayerPropOk>();
        case 15: return std::make_unique<PlayerChangeSkill>();
        case 16: return std::make_unique<PlayerChangeSkillOk>();
        case 17: return std::make_unique<PlayerChangeProp>();
        case 18: return std::make_unique<PlayerChangePropOk>();
        case 21: return std::make_unique<PlayerGetOnlinePlayerOk>();
        case 30: return std::make_unique<PlayerGetTopRecord>();
        case 31: return std::make_unique<PlayerGetTopRecordOk>();
        case 32: return std::make_unique<PlayerGetPlayerInfo>();
        case 33: return std::make_unique<PlayerGetPlayerInfoOk>();
        case 35: return std::make_unique<PlayerRename>();
        case 36: return std::make_unique<PlayerRenameOk>();
        case 39: return std::make_unique<PlayerGetStrengthenInfo>();
        case 40: return std::make_unique<PlayerGetStrengthenInfoOk>();
        case 41: return std::make_unique<PlayerGetStoreEquipment>();
        case 42: return std::make_unique<PlayerGetOnlinePlayer>();
        case 43: return std::make_unique<PlayerGetAttribute>();
        case 44: return std::make_unique<PlayerGetAttributeOk>();
        case 45: return std::make_unique<PlayerSetWeiboId>();
        case 46: return std::make_unique<PlayerSendTeachStep>();
        case 48: return std::make_unique<PlayerLevelUp>();
        case 49: return std::make_unique<PlayerLookPlayerInfo>();
        case 50: return std::make_unique<PlayerLookPlayerInfoOk>();
        case 51: return std::make_unique<PlayerChangeEquipment>();
        case 56: return std::make_unique<PlayerRewardPlayer>();
        }
        return nullptr;
    case 22:
        switch (sub) {
        case 1: return std::make_unique<TitleGetTitleList>();
        case 2: return std::make_unique<TitleGetTitleListOk>();
        case 3: return std::make_unique<TitlePlayerGetTitle>();
        case 4: return std::make_unique<TitleSetTitle>();
        case 5: return std::make_unique<TitleSetTitleOk>();
        }
        return nullptr;
    case 27:
        switch (sub) {
        case 2: return std::make_unique<FriendSendFriendList>();
        case 4: return std::make_unique<FriendAddFriendOk>();
        case 8: return std::make_unique<FriendSetBlackListOk>();
        case 10: return std::make_unique<FriendDeleteFriendOk>();
        case 11: return std::make_unique<FriendCheckFriendInfo>();
        case 12: return std::make_unique<FriendCheckFriendInfoOk>();
        case 14: return withSub(std::make_unique<FriendSendFriendList>(), 14);
        case 16: return withSub(std::make_unique<FriendSendFriendList>(), 16);
        case 17: return std::make_unique<FriendSearchFriend>();
        case 18: return std::make_unique<FriendSearchFriendOk>();
        case 19: return std::make_unique<FriendGetFriendList>();
        case 20: return std::make_unique<FriendAddFriend>();
        case 21: return std::make_unique<FriendSetBlackList>();
        case 22: return std::make_unique<FriendDeleteFriend>();
        case 23: return std::make_unique<FriendGetCommunityFriendList>();
        case 24: return std::make_unique<FriendGetBlackList>();
        case 26: return std::make_unique<FriendLookEquipmentOk>();
        }
        return nullptr;
    case 32:
        switch (sub) {
        case 2: return std::make_unique<CommunitySendCommunityList>();
        case 3: return std::make_unique<CommunityCreateCommunity>();
        case 4: return std::make_unique<CommunitySearchNotFind>();
        case 5: return std::make_unique<CommunitySeachCommunity>();
        case 6: return std::make_unique<CommunityGetCommunityInfo>();
        case 7: return std::make_unique<CommunityGetCommunityInfoOk>();
        case 8: return std::make_unique<CommunityEnterCommunity>();
        case 9: return std::make_unique<CommunityEnterCommunityOk>();
        case 11: return std::make_unique<CommunitySendCommunityMemberList>();
        case 12: return std::make_unique<CommunityGetApprovingMemberList>();
        case 13: return std::make_unique<CommunitySendApprovingMemberList>();
        case 14: return std::make_unique<CommunityApproveMember>();
        case 15: return std::make_unique<CommunityApproveMemberOk>();
        case 16: return std::make_unique<CommunityAcceptMemberOr>();
        case 17: return std::make_unique<CommunityAcceptMemberOrOk>();
        case 20: return std::make_unique<CommunityModifyDeclaration>();
        case 21: return std::make_unique<CommunityModifyDeclarationOk>();
        case 22: return std::make_unique<CommunityModifyNotice>();
        case 23: return std::make_unique<CommunityModifyNoticeOk>();
        case 24: return std::make_unique<CommunityChangePresident>();
        case 25: return std::make_unique<CommunityChangePresidentOk>();
        case 26: return std::make_unique<CommunityExitCommunity>();
        case 27: return std::make_unique<CommunityExitCommunityOk>();
        case 28: return std::make_unique<CommunityDismissCommunity>();
        case 29: return std::make_unique<CommunityDismissCommunityOk>();
        case 32: return std::make_unique<CommunityCreateCommunityOk>();
        case 33: return std::make_unique<CommunityChangePosition>();
        case 34: return std::make_unique<CommunityChangePositionOk>();
        case 36: return std::make_unique<CommunityExitCommunityOk>();
        case 37: return std::make_unique<CommunitySendGroupMail>();
        case 38: return std::make_unique<CommunitySendGroupMailOk>();
        case 39: return std::make_unique<CommunityCheckRight>();
        case 40: return std::make_unique<CommunityCheckRightFailed>();
        case 41: return std::make_unique<CommunityCheckRightOk>();
        case 43: return std::make_unique<CommunityRename>();
        case 44: return std::make_unique<CommunityRenameOk>();
        case 45: return std::make_unique<CommunityUpgrade>();
        case 46: return std::make_unique<CommunityUpgradeOk>();
        case 47: return std::make_unique<CommunityGetSkill>();
        case 48: return std::make_unique<CommunityGetSkillOk>();
        case 49: return std::make_unique<CommunityGetSkillInfo>();
        case 50: return std::make_unique<CommunityGetSkillInfoOk>();
        case 51: return std::make_unique<CommunityUseSkill>();
        case 52: return std::make_unique<CommunityUseSkillOk>();
        case 53: return std::make_unique<CommunityGetUsedSkill>();
        case 54: return std::make_unique<CommunityGetUsedSkillOk>();
        case 55: return std::make_unique<CommunityGetCommunityList>();
        case 56: return std::make_unique<CommunityGetCommunityMemberList>();
        case 57: return std::make_unique<CommunityFiredMember>();
        case 59: return std::make_unique<CommunityGetSituationList>();
        case 60: return std::make_unique<CommunitySendSituationList>();
        case 61: return std::make_unique<CommunityGetSituation>();
        case 62: return std::make_unique<CommunitySendSituation>();
        case 63: return std::make_unique<CommunitySetEnemyCommunity>();
        case 64: return std::make_unique<CommunitySetEnemyCommunityOk>();
        case 65: return std::make_unique<CommunityBuySkill>();
        case 66: return std::make_unique<CommunityBuySkillOk>();
        }
        return nullptr;
    case 38:
        switch (sub) {
        case 2: return std::make_unique<MailSendInboxMail>();
        case 3: return std::make_unique<MailGetMailContent>();
        case 4: return std::make_unique<MailSendMailContent>();
        case 5: return std::make_unique<MailSendMail>();
        case 6: return std::make_unique<MailSendMailOk>();
        case 7: return std::make_unique<MailDeleteMail>();
        case 8: return std::make_unique<MailDeleteMailOk>();
        case 10: return std::make_unique<MailSendOutboxMail>();
        case 11: return std::make_unique<MailHasNewMail>();
        case 12: return std::make_unique<MailLoginCheckMail>();
        case 13: return std::make_unique<MailLoginCheckMailOk>();
        case 14: return std::make_unique<MailGetInboxMail>();
        case 15: return std::make_unique<MailGetOutboxMail>();
        }
        return nullptr;
    case 52:
        switch (sub) {
        case 1: return std::make_unique<VipReceiveGiftBag>();
        case 2: return std::make_unique<VipReceiveGiftBagOk>();
        case 3: return std::make_unique<VipGetVipInfo>();
        case 4: return std::make_unique<VipGetVipInfoOk>();
        case 5: return std::make_unique<VipGetVipRewardsInfo>();
        case 6: return std::make_unique<VipGetVipRewardsInfoOk>();
        case 7: return std::make_unique<VipPrivilegeInfo>();
        case 8: return std::make_unique<VipPrivilegeInfoOk>();
        }
        return nullptr;
    case 60:
        switch (sub) {
        case 1: return std::make_unique<RoomCreateRoom>();
        case 2: return std::make_unique<RoomCreateRoomOk>();
        case 3: return std::make_unique<RoomGetRoomList>();
        case 4: return std::make_unique<RoomGetRoomListOk>();
        case 5: return std::make_unique<RoomEnterRoom>();
        case 6: return std::make_unique<RoomEnterRoomOk>();
        case 7: return std::make_unique<RoomQuitRoom>();
        case 8: return std::make_unique<RoomQuitRoomOk>();
        case 9: return std::make_unique<RoomPlayerEnter>();
        case 10: return std::make_unique<RoomPlayerQuit>();
        case 11: return std::make_unique<RoomUpdateSeat>();
        case 12: return std::make_unique<RoomUpdateRoom>();
        case 13: return std::make_unique<RoomQuickGame>();
        case 14: return std::make_unique<RoomSelectRoom>();
        case 15: return std::make_unique<RoomSelectRoomOk>();
        case 16: return std::make_unique<RoomGameReady>();
        case 17: return std::make_unique<RoomGameReadyOk>();
        case 18: return std::make_unique<RoomMakePair>();
        case 19: return std::make_unique<RoomMakePairOk>();
        case 20: return std::make_unique<RoomMakePairFail>();
        case 21: return std::make_unique<RoomInvite>();
        case 22: return std::make_unique<RoomBeInvite>();
        }
        return nullptr;
    case 61:
        switch (sub) {
        case 2: return std::make_unique<TrateGetShopListOk>();
        case 3: return std::make_unique<TrateBuyItems>();
        case 4: return std::make_unique<TrateBuyItemsOk>();
        case 5: return std::make_unique<TrateBuyExchange>();
        case 6: return std::make_unique<TrateBuyExchangeOk>();
        case 8: return std::make_unique<TrateGetPromotShopListOK>();
        case 9: return withSub(std::make_unique<TrateBuyItems>(), 9);
        case 10: return std::make_unique<TrateBuyItemsOk>();
        case 11: return std::make_unique<TrateGetItemPrice>();
        case 12: return std::make_unique<TrateGetItemPriceOk>();
        case 13: return std::make_unique<TrateGetShopList>();
        case 14: return std::make_unique<TrateGetShopList>();
        }
        return nullptr;
    case 62:
        switch (sub) {
        case 1: return std::make_unique<ExchangeRequestItemList>();
        case 2: return std::make_unique<ExchangeResponseItemList>();
        case 3: return std::make_unique<ExchangeRequestExchange>();
        case 4: return std::make_unique<ExchangeResponseExchange>();
        case 5: return std::make_unique<ExchangeRequestRefresh>();
        case 6: return std::make_unique<ExchangeResponseRefresh>();
        }
        return nullptr;
    case 70:
        switch (sub) {
        case 1: return std::make_unique<BATTLE_AIControlCommon>();
        case 3: return std::make_unique<BATTLE_StartLoading>();
        case 4: return std::make_unique<BATTLE_PositionsInMap>();
        case 5: return std::make_unique<BATTLE_PostionsForPlayers>();
        case 8: return std::make_unique<BATTLE_FinishLoading>();
        case 9: return std::make_unique<BATTLE_GotoBattle>();
        case 10: return std::make_unique<BATTLE_StartNewTimer>();
        case 11: return std::make_unique<BATTLE_EndCurRound>();
        case 12: return std::make_unique<BATTLE_CanStartCurRound>();
        case 13: return std::make_unique<BATTLE_PlayerMove>();
        case 14: return std::make_unique<BATTLE_OtherPlayerMove>();
        case 15: return std::make_unique<BATTLE_SkillEquip>();
        case 16: return std::make_unique<BATTLE_OtherSkillEquip>();
        case 17: return std::make_unique<BATTLE_ChangeAngryValue>();
        case 18: return std::make_unique<BATTLE_BigSkill>();
        case 19: return std::make_unique<BATTLE_OtherBigSkill>();
        case 20: return std::make_unique<BATTLE_Shoot>();
        case 21: return std::make_unique<BATTLE_OtherShoot>();
        case 22: return std::make_unique<BATTLE_Hurt>();
        case 23: return std::make_unique<BATTLE_Fly>();
        case 24: return std::make_unique<BATTLE_OtherFly>();
        case 26: return std::make_unique<BATTLE_Pass>();
        case 27: return std::make_unique<BATTLE_GameOver>();
        case 28: return std::make_unique<BATTLE_OtherPass>();
        case 29: return std::make_unique<BATTLE_UpdateHP>();
        case 30: return std::make_unique<BATTLE_SomeOneDead>();
        case 31: return std::make_unique<BATTLE_BackToRoom>();
        case 32: return std::make_unique<BATTLE_PlayerLose>();
        case 33: return std::make_unique<BATTLE_PlayerReborn>();
        case 36: return std::make_unique<BATTLE_OutOfScene>();
        case 37: return std::make_unique<BATTLE_RebornPosition>();
        case 38: return std::make_unique<BATTLE_UpdateMedal>();
        case 39: return std::make_unique<BATTLE_QuitBattle>();
        case 40: return std::make_unique<BATTLE_QuitBattleOk>();
        case 41: return std::make_unique<BATTLE_LoadingPercent>();
        case 42: return std::make_unique<BATTLE_OtherLoadingPercent>();
        case 43: return std::make_unique<BATTLE_UsingFace>();
        case 44: return std::make_unique<BATTLE_OtherUsingFace>();
        case 45: return std::make_unique<BATTLE_UseFly>();
        case 46: return std::make_unique<BATTLE_OtherUseFly>();
        case 47: return std::make_unique<BATTLE_GetTips>();
        case 48: return std::make_unique<BATTLE_GetTipsOk>();
        case 49: return std::make_unique<BATTLE_GetTipsVersion>();
        case 50: return std::make_unique<BATTLE_GetTipsVersionOk>();
        case 51: return std::make_unique<BATTLE_ResetFailNum>();
        case 52: return std::make_unique<BATTLE_ResetFailNumOk>();
        case 53: return std::make_unique<BATTLE_BeFrozen>();
        case 54: return std::make_unique<BATTLE_FrozenOver>();
        case 55: return std::make_unique<BATTLE_SendPlayerBattleAttribute>();
        }
        return nullptr;
    case 71:
        switch (sub) {
        case 1: return std::make_unique<BOSSMAPBATTLE_AIControlCommon>();
        case 3: return std::make_unique<BOSSMAPBATTLE_StartLoading>();
        case 5: return std::make_unique<BOSSMAPBATTLE_PostionsForPlayers>();
        case 8: return std::make_unique<BOSSMAPBATTLE_FinishLoading>();
        case 9: return std::make_unique<BOSSMAPBATTLE_GotoBattle>();
        case 10: return std::make_unique<BOSSMAPBATTLE_StartNewTimer>();
        case 11: return std::make_unique<BOSSMAPBATTLE_EndCurRound>();
        case 12: return std::make_unique<BOSSMAPBATTLE_CanStartCurRound>();
        case 13: return std::make_unique<BOSSMAPBATTLE_PlayerMove>();
        case 14: return std::make_unique<BOSSMAPBATTLE_OtherPlayerMove>();
        case 15: return std::make_unique<BOSSMAPBATTLE_SkillEquip>();
        case 16: return std::make_unique<BOSSMAPBATTLE_OtherSkillEquip>();
        case 17: return std::make_unique<BOSSMAPBATTLE_ChangeAngryValue>();
        case 18: return std::make_unique<BOSSMAPBATTLE_BigSkill>();
        case 19: return std::make_unique<BOSSMAPBATTLE_OtherBigSkill>();
        case 20: return std::make_unique<BOSSMAPBATTLE_Shoot>();
        case 21: return std::make_unique<BOSSMAPBATTLE_OtherShoot>();
        case 22: return std::make_unique<BOSSMAPBATTLE_Hurt>();
        case 23: return std::make_unique<BOSSMAPBATTLE_Fly>();
        case 24: return std::make_unique<BOSSMAPBATTLE_OtherFly>();
        case 26: return std::make_unique<BOSSMAPBATTLE_Pass>();
        case 27: return std::make_unique<BOSSMAPBATTLE_GameOver>();
        case 28: return std::make_unique<BOSSMAPBATTLE_OtherPass>();
        case 29: return std::make_unique<BOSSMAPBATTLE_UpdateHP>();
        case 30: return std::make_unique<BOSSMAPBATTLE_SomeOneDead>();
        case 31: return std::make_unique<BOSSMAPBATTLE_BackToRoom>();
        case 32: return std::make_unique<BOSSMAPBATTLE_PlayerLose>();
        case 33: return std::make_unique<BOSSMAPBATTLE_PlayerReborn>();
        case 36: return std::make_unique<BOSSMAPBATTLE_OutOfScene>();
        case 37: return std::make_unique<BOSSMAPBATTLE_RebornPosition>();
        case 38: return std::make_unique<BOSSMAPBATTLE_UpdateMedal>();
        case 39: return std::make_unique<BOSSMAPBATTLE_QuitBattle>();
        case 40: return std::make_unique<BOSSMAPBATTLE_QuitBattleOk>();
        case 41: return std::make_unique<BOSSMAPBATTLE_LoadingPercent>();
        case 42: return std::make_unique<BOSSMAPBATTLE_OtherLoadingPercent>();
        case 43: return std::make_unique<BOSSMAPBATTLE_UsingFace>();
        case 44: return std::make_unique<BOSSMAPBATTLE_OtherUsingFace>();
        case 45: return std::make_unique<BOSSMAPBATTLE_UseFly>();
        case 46: return std::make_unique<BOSSMAPBATTLE_OtherUseFly>();
        case 47: return std::make_unique<BOSSMAPBATTLE_NearAttack>();
        case 48: return std::make_unique<BOSSMAPBATTLE_OtherNearAttack>();
        case 49: return std::make_unique<BOSSMAPBATTLE_BuildGuai>();
        case 50: return std::make_unique<BOSSMAPBATTLE_OtherBuildGuai>();
        case 51: return std::make_unique<BOSSMAPBATTLE_RequestGuaiBattleId>();
        case 52: return std::make_unique<BOSSMAPBATTLE_RequestGuaiBattleIdOk>();
        case 53: return std::make_unique<BOSSMAPBATTLE_BossChange>();
        case 54: return std::make_unique<BOSSMAPBATTLE_OtherChange>();
        case 55: return std::make_unique<BOSSMAPBATTLE_Reward>();
        case 56: return std::make_unique<BOSSMAPBATTLE_RewardOk>();
        case 57: return std::make_unique<BOSSMAPBATTLE_OtherRewardOk>();
        case 59: return std::make_unique<BOSSMAPBATTLE_ChangePosition>();
        case 60: return std::make_unique<BOSSMAPBATTLE_OtherChangePosition>();
        case 61: return std::make_unique<BOSSMAPBATTLE_KillGuai>();
        case 62: return std::make_unique<BOSSMAPBATTLE_SendPlayerBattleAttribute>();
        case 64: return std::make_unique<BOSSMAPBATTLE_GetTreasureInfoOk>();
        case 66: return std::make_unique<BOSSMAPBATTLE_OtherTreasureContact>();
        case 68: return std::make_unique<BOSSMAPBATTLE_SenSynchroClients>();
        }
        return nullptr;
    case 73:
        switch (sub) {
        case 1: return std::make_unique<ErrorGetErrorList>();
        case 2: return std::make_unique<ErrorGetErrorListOk>();
        case 3: return std::make_unique<ErrorChekckVersion>();
        case 4: return std::make_unique<ErrorChekckVersionOk>();
        case 12: return std::make_unique<PurchaseGetSmsCodeList>();
        case 13: return std::make_unique<PurchaseGetSmsCodeListOk>();
        }
        return nullptr;
    case 74:
        switch (sub) {
        case 1: return std::make_unique<PurchaseGetProductIdList>();
        case 2: return std::make_unique<PurchaseSendProductIdList>();
        case 3: return std::make_unique<PurchaseSendProductIdList>();
        case 4: return std::make_unique<PurchaseBuySuccess>();
        case 5: return std::make_unique<PurchaseBuyFailed>();
        case 10: return std::make_unique<PurchaseGetCallBackUri>();
        case 11: return std::make_unique<PurchaseGetCallBackUriOk>();
        case 14: return std::make_unique<PurchaseRequestSmsCodeSerialid>();
        case 15: return std::make_unique<PurchaseRequestSmsCodeSerialidOk>();
        }
        return nullptr;
    case 77:
        switch (sub) {
        case 1: return std::make_unique<QualifyingEnterRoom>();
        case 2: return std::make_unique<QualifyingEnterRoomOk>();
        case 6: return std::make_unique<QualifingRules>();
        case 7: return std::make_unique<QualifingRulesOk>();
        }
        return nullptr;
    case 80:
        switch (sub) {
        case 7: return std::make_unique<SystemGetIslandState>();
        case 8: return std::make_unique<SystemGetIslandStateOk>();
        case 11: return std::make_unique<SystemGetIslandState>();
        case 12: return std::make_unique<SystemGetNoviceRemarkOk>();
        case 14: return std::make_unique<SystemGetItemPriceAndVipOk>();
        case 15: return std::make_unique<SystemEarthPush>();
        case 17: return std::make_unique<SystemGetPayAppRewardList>();
        case 18: return std::make_unique<SystemGetPayAppRewardListOk>();
        case 19: return std::make_unique<SystemGetPayAppReward>();
        case 20: return std::make_unique<SystemGetPayAppRewardOk>();
        }
        return nullptr;
    case 81:
        switch (sub) {
        case 1: return std::make_unique<StrengthenGetItemList>();
        case 2: return std::make_unique<StrengthenGetItemListOk>();
        case 3: return std::make_unique<StrengthenMerge>();
        case 4: return std::make_unique<StrengthenMergeOk>();
        case 5: return std::make_unique<StrengthenGetRateList>();
        case 6: return std::make_unique<StrengthenGetRateListOk>();
        case 7: return std::make_unique<StrengthenPurify>();
        case 8: return std::make_unique<StrengthenPurifyOk>();
        case 9: return std::make_unique<StrengthenChangeProperty>();
        case 10: return std::make_unique<StrengthenChangePropertyOk>();
        case 12: return std::make_unique<StrengthenSendSkillList>();
        case 14: return std::make_unique<StrengthenLockSkillOk>();
        case 15: return std::make_unique<StrengthenPunch>();
        case 16: return std::make_unique<StrengthenPunchOk>();
        case 17: return std::make_unique<StrengthenMosaic>();
        case 18: return std::make_unique<StrengthenMosaicOk>();
        case 19: return std::make_unique<StrengthenGetConsumeInfo>();
        case 20: return std::make_unique<StrengthenGetConsumeInfoOk>();
        case 23: return std::make_unique<StrengthenPurify>();
        case 24: return std::make_unique<StrengthenUnlockSkill>();
        case 25: return std::make_unique<StrengthenUnlockSkillOk>();
        case 26: return std::make_unique<StrengthenGuideMerge>();
        }
        return nullptr;
    case 82:
        switch (sub) {
        case 1: return std::make_unique<ExchangecodeSendExchangeCode>();
        case 2: return std::make_unique<ExchangecodeSendExchangeCodeOk>();
        }
        return nullptr;
    case 83:
        switch (sub) {
        case 1: return std::make_unique<LotteryGetRewardList>();
        case 2: return std::make_unique<LotterySendRewardList>();
        case 3: return std::make_unique<LotteryReceiveReward>();
        case 4: return std::make_unique<LotteryReceiveRewardOk>();
        case 5: return std::make_unique<LotterySendNotice>();
        }
        return nullptr;
    case 84:
        switch (sub) {
        case 1: return std::make_unique<WeddingGetMaritalStatus>();
        case 2: return std::make_unique<WeddingGetMaritalStatusOK>();
        case 3: return std::make_unique<WeddingGetMarryMailList>();
        case 4: return std::make_unique<WeddingSendLoveLetter>();
        case 5: return std::make_unique<WeddingSendLoveLetterOK>();
        case 6: return std::make_unique<WeddingSendLoveLetterToCouple>();
        case 7: return std::make_unique<WeddingGetLoveLetterInfo>();
        case 8: return std::make_unique<WeddingChangeMarryStatus>();
        case 9: return std::make_unique<WeddingChangeMarryStatusToCouple>();
        case 10: return std::make_unique<WeddingRemoveEngagement>();
        case 11: return std::make_unique<WeddingRemoveEngagementToCouple>();
        case 12: return std::make_unique<WeddingGiveDiamond>();
        case 13: return std::make_unique<WeddingGiveDiamondOK>();
        case 14: return std::make_unique<WeddingChangeMarryStatusOK>();
        case 15: return std::make_unique<WeddingRemoveEngagementOK>();
        }
        return nullptr;
    case 87:
        switch (sub) {
        case 1: return std::make_unique<RewardGetRewardList>();
        case 2: return std::make_unique<RewardGetRewardListOk>();
        case 3: return std::make_unique<RewardGetReward>();
        case 4: return std::make_unique<RewardGetRewardOk>();
        }
        return nullptr;
    case 88:
        switch (sub) {
        case 2: return std::make_unique<GrowUpInfoData>(88, GrowUpInfoData::kReplySub);
        case 4: return std::make_unique<GrowUpBuyData>(88, GrowUpBuyData::kReplySub);
        case 6: return std::make_unique<GrowUpGetFund>();
        case 10: return std::make_unique<GrowupGetExplainDataOk>();
        }
        return nullptr;
    case 89: return invite(sub);
    case 90:
        switch (sub) {
        case 1: return std::make_unique<SpreeGetGift>();
        case 2: return std::make_unique<SpreeGetGiftOk>();
        }
        return nullptr;
    case 91:
        switch (sub) {
        case 1: return std::make_unique<SquareGetInfo>();
        case 2: return std::make_unique<SquareSendInfo>();
        case 3: return std::make_unique<PARTNER_GetURL>();
        case 4: return std::make_unique<PARTNER_GetURLOk>();
        }
        return nullptr;
    case 92:
        switch (sub) {
        case 1: return std::make_unique<RebirthDescRequest>();
        case 2: return std::make_unique<RebirthDescResponse>();
        case 3: return std::make_unique<RebirthRequest>();
        case 4: return std::make_unique<RebirthResponse>();
        }
        return nullptr;
    case 93:
        switch (sub) {
        case 1: return std::make_unique<StarGetStarsInfo>();
        case 2: return std::make_unique<StarGetStarsInfoOk>();
        case 3: return std::make_unique<StarGetStarsRemark>();
        case 4: return std::make_unique<StarGetStarsRemarkOk>();
        case 5: return std::make_unique<StarUpgrade>();
        case 6: return std::make_unique<StarUpgradeResult>();
        }
        return nullptr;
    case 94:
        switch (sub) {
        case 1: return std::make_unique<RecycleGetRecycleItemList>();
        case 2: return std::make_unique<RecycleSendRecycleItemList>();
        case 3: return std::make_unique<RecycleItem>();
        }
        return nullptr;
    case 95:
        switch (sub) {
        case 1: return std::make_unique<DrawGetDrawTypeList>();
        case 2: return std::make_unique<DrawGetDrawTypeListOk>();
        case 3: return std::make_unique<DrawGetItemList>();
        case 4: return std::make_unique<DrawGetItemListOk>();
        case 5: return std::make_unique<DrawRefresh>();
        case 6: return std::make_unique<DrawGetReward>();
        case 7: return std::make_unique<Draw>();
        case 8: return std::make_unique<DrawOk>();
        }
        return nullptr;
    case 96:
        switch (sub) {
        case 1: return std::make_unique<PetGetPetList>();
        case 2: return std::make_unique<PetGetPetListOk>();
        case 3: return std::make_unique<PetGetTrainTimeLeft>();
        case 4: return std::make_unique<PetGetTrainTimeLeftOk>();
        case 5: return std::make_unique<SendTrainPetId>();
        case 6: return std::make_unique<PetCompletionTraining>();
        case 7: return std::make_unique<PetGetAllPetList>();
        case 8: return std::make_unique<PetGetAllPetListOk>();
        case 9: return std::make_unique<PetSummon>();
        case 10: return std::make_unique<PetSummonOk>();
        case 11: return std::make_unique<PetRequestCulture>();
        case 12: return std::make_unique<PetReceiveCultureValue>();
        case 13: return std::make_unique<PetDetermineCulture>();
        case 14: return std::make_unique<PetGetInteritanceList>();
        case 15: return std::make_unique<PetGetInteritanceListOk>();
        case 16: return std::make_unique<PetPetInheritance>();
        case 17: return std::make_unique<PetPlayed>();
        case 18: return std::make_unique<PetPlayedOk>();
        case 19: return std::make_unique<PetInheritageOk>();
        case 21: return std::make_unique<PetRequestOpenBar>();
        case 22: return std::make_unique<PetReceiveOpenBarInfo>();
        case 23: return std::make_unique<PetBarOpen>();
        case 24: return std::make_unique<PetBarOpenOk>();
        case 25: return std::make_unique<PetGetIntroduce>();
        case 26: return std::make_unique<PetGetIntroduceOk>();
        case 27: return std::make_unique<PetRequestGuideCulture>();
        }
        return nullptr;
    case 97:
        switch (sub) {
        case 2: return std::make_unique<WorldBossHallSendOpenState>();
        case 4: return std::make_unique<WorldBossHallGetRoomStateOk>();
        case 6: return std::make_unique<WorldBossHallStartOk>();
        case 7: return std::make_unique<WorldBossHallStartFail>();
        case 9: return std::make_unique<WorldBossHallGetHallStateOk>();
        case 11: return std::make_unique<WorldBossHallSendSettlementInfo>();
        }
        return nullptr;
    case 98:
        switch (sub) {
        case 1: return std::make_unique<GetInfoChallenge>();
        case 2: return std::make_unique<GetInfoChallengeOk>();
        case 3: return std::make_unique<ChallengeJoinBattle>();
        case 4: return std::make_unique<GetBattleTeamList>();
        case 5: return std::make_unique<GetBattleTeamInfo>();
        case 6: return std::make_unique<ChallengePlayerEnter>();
        case 7: return std::make_unique<CreateBattleTeam>();
        case 8: return std::make_unique<ChallengeInvite>();
        case 9: return std::make_unique<ChallengeBeInvite>();
        case 10: return std::make_unique<ChallengeGameReady>();
        case 11: return std::make_unique<ChallengeGameReadyOk>();
        case 12: return std::make_unique<ChallengeQuitRoom>();
        case 13: return std::make_unique<ChallengeQuitRoomOk>();
        case 14: return std::make_unique<ChallengePlayerQuit>();
        case 15: return std::make_unique<ChallengeUpdateSeate>();
        case 17: return std::make_unique<ChallengeGetApplyList>();
        case 18: return std::make_unique<ChallengeGetApplyListOk>();
        case 19: return std::make_unique<ChallengeAuditPlayer>();
        case 20: return std::make_unique<ChallengeAuditPlayerOk>();
        case 21: return std::make_unique<ChallengeApplyJoinTeam>();
        case 22: return std::make_unique<ChallengeApplyJoinTeamOk>();
        case 23: return std::make_unique<ChallengeGetRankList>();
        case 24: return std::make_unique<ChallengeSendRankList>();
        case 25: return std::make_unique<ReceiveApplyNums>();
        case 26: return std::make_unique<ChallengeMakePair>();
        case 27: return std::make_unique<ChallengeBackToRoom>();
        case 28: return std::make_unique<ChallengeQuitInterface>();
        }
        return nullptr;
    }
    return nullptr;
}

std::unique_ptr<AbstractData> MessageFactory::invite(uint8_t sub) {
    switch (sub) {
    case 1: return std::make_unique<InviteGetInviteInfo>();
    case 2: return std::make_unique<InviteGetInviteInfoOk>();
    case 3: return std::make_unique<InviteGetInviteList>();
    case 4: return std::make_unique<InviteGetInviteListOk>();
    case 5: return std::make_unique<InviteGetInviteReward>();
    case 6: return std::make_unique<InviteGetInviteRewardOk>();
    case 7: return std::make_unique<InviteBindInvite>();
    case 8: return std::make_unique<InviteBindInviteResult>();
    }
    return nullptr;
}
