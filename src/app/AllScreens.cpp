/*
 * Runs the fill function of each screen group in turn, so that their hooks and navigation entries
 * are set before the application is handed to the host. createApplication calls it only after the
 * package check has passed. A new group needs its own call here, or its entries stay unfilled in
 * the game.
 */
#include "app/AllScreens.h"

#include "app/AccountScreens.h"
#include "app/BarScreens.h"
#include "app/BattleScreens.h"
#include "app/ChatScreens.h"
#include "app/CommunityScreens.h"
#include "app/EconomyWidgets.h"
#include "app/EquipmentScreens.h"
#include "app/FriendScreens.h"
#include "app/GuideServices.h"
#include "app/IslandScreens.h"
#include "app/MailScreens.h"
#include "app/MarriageScreens.h"
#include "app/PetScreens.h"
#include "app/PlayerScreens.h"
#include "app/RechargeScreens.h"
#include "app/RewardScreens.h"
#include "app/RoomScreens.h"
#include "app/StartFlowScreens.h"
#include "app/TutorialScreens.h"

namespace pq {

void fillAllScreens() {
    fillStartFlowScreens();
    fillIslandScreens();
    fillEconomyWidgets();
    fillGuideServices();
    fillAccountScreens();
    fillChatScreens();
    fillFriendScreens();
    fillMailScreens();
    fillCommunityScreens();
    fillMarriageScreens();
    fillBarScreens();
    fillRoomScreens();
    fillPlayerScreens();
    fillBattleScreens();
    fillEquipmentScreens();
    fillPetScreens();
    fillRechargeScreens();
    fillRewardScreens();
    fillTutorialScreens();
}

} // namespace pq
