#pragma once
/// The three-player team challenge: one screen with three tabs. The first shows the event (the
/// player's points, the rewards, the top three and the rules); the second the open teams to
/// create or join, or, once the player has a team, the team room (three seats, invite,
/// applicants, loadout, ready or start, leave); the third the points ranking. The team room is
/// the room's little sibling: it draws its seats and buttons and runs its countdown as the room
/// does, from the team's record read as a room. The server pairs the team with the room
/// family's pairing messages and the battle comes back here when it ends.
#include "rooms/ChallengeRules.h"
#include "rooms/Scene_Room.h"

#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/room/RoomMessages.h"

#include <memory>
#include <string>
#include <vector>

class CropsItem;
class RadioGroupMenu;
class WuiScrollMenu;

class Vizarar_Scene : public Scene_Room {
public:
    /// The tabs, left to right.
    enum Tab : int { InformationTab = 100, MyTeamTab = 101, RankingTab = 102 };
    /// The pages' bottom buttons.
    enum BottomButton : int {
        JoinBattlefieldButton = 10,
        CreateTeamButton = 11,
        JoinTeamButton = 12
    };
    /// The team room's buttons besides the room's invite, loadout, start, ready and cancel.
    enum TeamButton : int { ApplicantsButton = 5, ExitTeamButton = 6 };
    static constexpr int kCloseButton = 19;
    /// Seconds between two asks for the team list while it shows, and between two redraws of
    /// the applicants badge.
    static constexpr float kRefreshSeconds = 5, kBadgeSeconds = 2;
    static constexpr int kBadgeTag = 7;
    static constexpr int kOwnerMenuTag = 8;
    static constexpr int kHintTag = 999;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Vizarar_Scene> node();

    // What the openers set before the screen shows.
    void setInitialTab(int index) { initialTab_ = index; }
    void setBackFromBattle(bool back) { backFromBattle_ = back; }
    void setTeamAlive(bool alive) { teamAlive_ = alive; }
    void setLevelUpCheck(bool check) { levelUpCheck_ = check; }

    void onEnter() override;
    void onExit() override;
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;

    // The team room (the room's operations, on the team's record).
    void reBuildRoom() override;
    void EnableAllButton(bool enabled) override;
    bool checkIsCanStart() override;
    void onClickButton(eng::MenuItem* item) override;
    void setInivteButton() override;
    void init_Seat(int count) override;
    void setSeatData() override;
    void init_RoomButton(bool ready) override;
    void setRoomButtonData() override;
    void init_TeamName(const std::string& name);
    /// Asks for the player's skills (not used by this screen itself).
    void updateSkillButton();
    const RoomEnterRoomOk* room() const override;

    // The pages.
    void showInformation(const GetInfoChallengeOk& info);
    void showTeamList(const GetBattleTeamList& list);
    void showRanking(const ChallengeSendRankList& ranking);
    /// Clears the page to the advertisement the team room stands on.
    void showAdvertisement();

    /// The invite-by-id popup's invitation into the own team.
    void inviteById(int32_t playerId);

    // What tests and the driver read.
    pq::challenge::Page page() const { return page_; }
    const GetBattleTeamInfo* team() const { return team_.get(); }
    const GetBattleTeamList* teamList() const { return teamList_.get(); }
    const ChallengeSendRankList* ranking() const { return ranking_.get(); }
    int applicantCount() const { return applicants_; }
    int32_t selectedTeam() const { return selectedTeam_; }
    int selectedRow() const { return selectedRow_; }
    bool refreshArmed() const { return refreshArmed_; }
    bool refreshScheduled() const;
    bool quitConfirmShowing() const { return quitConfirm_; }
    bool teamLeftWhileAsking() const { return leftWhileAsking_; }
    bool teamAlive() const { return teamAlive_; }
    bool anotherPageShowing() const { return otherPage_; }
    const std::vector<eng::Ptr<CropsItem>>& rows() const { return rows_; }
    RadioGroupMenu* tabs() const { return tabs_.get(); }
    eng::MenuItem* bottomButton(int tag) const;
    eng::Node* content() const { return content_.get(); }
    eng::Label* totalPointsLabel() const { return totalPoints_.get(); }
    eng::Label* todayPointsLabel() const { return todayPoints_.get(); }
    /// The top-three labels the information page drew, row by row (rank, name, power).
    const std::vector<eng::Ptr<eng::Label>>& topLabels() const { return topLabels_; }
    std::string describe() const override { return "Vizarar_Scene"; }

private:
    Vizarar_Scene() = default;

    // Tabs, the refresh and the ways out.
    void buildTabs();
    void onTab(eng::MenuItem* item);
    void selectTab(int index);
    void requestTeamList(bool showLoading);
    void onRefreshTimer(float dt);
    void cancelRefresh();
    void enableTabs(bool enabled);
    void enableClose(bool enabled);
    void askToQuit();
    void onQuitAnswer(int code);
    /// The team went (left, removed or dissolved): the notice when it was alive, the team list.
    void teamGone();
    void dropTeam();
    void onLevelUpCheck(float dt);
    void onError(AbstractData* message);
    void intoBattle(const RoomMakePairOk& paired);
    void pairingFailed();

    // Pages.
    void buildPointsLabels();
    void buildBottomButtons();
    void showBottomButtons(bool joinBattlefield, bool createAndJoin);
    void clearContent();
    /// The advertisement picture at a place of the page, no wider than `maxWidth` (0: as it is).
    void addAdvertisement(eng::Vec2 at, eng::Vec2 anchor, float maxWidth);
    eng::Ptr<WuiScrollMenu> listFrame(const char* panel, float panelBottom);
    void onTeamRow(eng::MenuItem* item);
    void onRowSelected(int tag);
    void onCreateTeam();
    void onJoinTeam();
    void onCreateTeamAnswer(int result, int second);

    // The team room.
    void drawTeamRoom();
    void drawBadge();
    void onBadgeTimer(float dt);
    void openApplicants();
    void onApplicantsClosed();
    void openFriendPicker();
    void openLoadout();
    void startPairing();
    void toggleReady();
    void moveToSeat(int own, int target) override;
    void openOwnerMenu(eng::MenuItem* seat, int index, int32_t playerId) override;
    /// The friend picker and the loadout tell nobody when they close: the screen looks whether
    /// they are still on stage, and redraws the team room once they are gone.
    void onCoverCheck(float dt);

    pq::challenge::Page page_ = pq::challenge::Page::Information;
    std::unique_ptr<GetBattleTeamList> teamList_;
    std::unique_ptr<GetBattleTeamInfo> team_;
    std::unique_ptr<ChallengeSendRankList> ranking_;
    /// The team read as a room, for the room's seat drawing; rebuilt with each team record.
    RoomEnterRoomOk view_;
    int32_t selectedTeam_ = 0;
    int selectedRow_ = 0;
    int applicants_ = 0;
    int initialTab_ = 0;
    bool refreshArmed_ = false;
    bool refreshTimer_ = false;
    bool backFromBattle_ = false;
    bool friendPickerOpen_ = false;
    bool loadoutOpen_ = false;
    bool otherPage_ = false;
    bool quitConfirm_ = false;
    bool leftWhileAsking_ = false;
    bool teamAlive_ = true;
    bool levelUpCheck_ = false;
    bool levelUpWatch_ = false;

    eng::Ptr<eng::Node> content_;
    eng::Ptr<RadioGroupMenu> tabs_;
    eng::Ptr<eng::Label> totalPoints_, todayPoints_;
    std::vector<eng::Ptr<eng::Label>> topLabels_;
    eng::Ptr<eng::MenuItemSprite> joinBattlefield_, createTeam_, joinTeam_;
    eng::Ptr<WuiScrollMenu> list_;
    std::vector<eng::Ptr<CropsItem>> rows_;
    eng::Ptr<eng::Node> createPopup_, applicantsList_, picker_, loadout_;
    eng::Ptr<eng::Label> teamName_;
    eng::Ptr<eng::Node> teamNameSign_;
};
