#pragma once
/// The room: six seats in two teams, the invite, loadout and ready buttons (for the owner the
/// start button), the map button, and the pairing countdown. Every room update from the server
/// (the whole room) rebuilds the seats and the buttons' look; when the server pairs the room,
/// every member leaves for the battle.
#include "engine/MenuItem.h"
#include "ui/Layer_Frame.h"
#include "ui/WuiLayer.h"
#include "widgets/PlayerAnime.h"
#include "widgets/TeachStepNodes.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Label;
class LabelAtlas;
class Menu;
class MenuItem;
class MenuItemSprite;
class Scene;
} // namespace eng
class PlayerLevel;
struct MapGetMapListOk;
struct PlayerGetPlayerInfoOk;
struct PlayerGetPlayerPropOk;
struct RoomEnterRoomOk;

/// One seat: its picture, status mark, name, title and level.
class UI_RoomSeat : public eng::MenuItem {
public:
    static eng::Ptr<UI_RoomSeat> itemWithTarget(Callback callback);
    void SetBackGround(const std::string& path);
    void setSeatStatus(int status);
    int seatStatus() const { return status_; }
    bool readyFlag() const { return ready_; }
    void setPlayerName(const std::string& name);
    void setPlayerLevel(int level, int rank);
    void setPlayerTitle(const std::string& title);
    /// The avatar's sex, used by the next `setAnime`.
    void setAnimeSex(int sex);
    /// Shows the avatar in these equipment parts with its extras, and the weapon skill's effect
    /// of that type.
    void setAnime(const std::vector<std::string>& parts, const PlayerAnimeProperty& property,
                  int skillType);
    void disableAnime();
    bool animeShown() const;
    void clean();
    std::string describe() const override { return "UI_RoomSeat"; }

private:
    UI_RoomSeat() = default;
    void build();

    eng::Ptr<PlayerAnime> anime_;
    eng::Ptr<eng::Node> picture_, mark_, element_;
    eng::Ptr<eng::Label> name_, title_;
    eng::Ptr<PlayerLevel> level_;
    int status_ = 1;
    bool ready_ = false;
};

/// The pairing countdown: big digits over the room that take every touch; when they run out
/// the room is told.
class RoomCountDown : public WuiLayer {
public:
    static constexpr int kSeconds = 10;
    static constexpr int kGuildSeconds = 20;

    static eng::Ptr<RoomCountDown> node();
    void onEnter() override;
    void onExit() override;
    void registryCallback(std::function<void(RoomCountDown*)> finished) {
        finished_ = std::move(finished);
    }
    void setSeconds(int seconds) { seconds_ = seconds; }
    int seconds() const { return seconds_; }
    void RefreshTime(float dt);
    std::string describe() const override { return "RoomCountDown"; }

private:
    RoomCountDown() = default;
    void show();

    int seconds_ = kSeconds;
    eng::Ptr<eng::LabelAtlas> digits_;
    std::function<void(RoomCountDown*)> finished_;
};

/// The owner's menu on another player's seat: kick or view. A touch outside closes it.
class RoomOwnerFunc : public Layer_Frame {
public:
    enum Button : int { KickButton = 0, ViewButton = 1 };
    static eng::Ptr<RoomOwnerFunc> node();
    void InitData() override;
    void onEnter() override;
    bool touchBegan(eng::Touch* touch) override;
    virtual void ClickButton(eng::MenuItem* item);
    void setSeat(int seat, int32_t playerId, bool kickRefused) {
        seat_ = seat;
        playerId_ = playerId;
        kickRefused_ = kickRefused;
    }
    /// The team challenge's screen: a kick leaves that team instead of the room.
    void setChallenge(int32_t teamId) {
        challenge_ = true;
        challengeTeam_ = teamId;
    }
    /// The menu's selector: it reaches a derived menu's `ClickButton`.
    void onClickButton(eng::MenuItem* item) { ClickButton(item); }
    std::string describe() const override { return "RoomOwnerFunc"; }

protected:
    RoomOwnerFunc() = default;
    /// The kick's request (the kick is not refused): the room's, or the team's with a team id;
    /// a derived room's menu kicks with its own message.
    virtual void sendKick();
    void close();
    int seat() const { return seat_; }
    int32_t playerId() const { return playerId_; }
    bool kickRefused() const { return kickRefused_; }

private:
    int seat_ = -1;
    int32_t playerId_ = -1;
    bool kickRefused_ = false;
    bool challenge_ = false;
    int32_t challengeTeam_ = 0;
    eng::Ptr<eng::Menu> menu_;
};

class Scene_Room : public Layer_Frame {
public:
    enum RoomButton : int {
        InviteButton = 0,
        LoadoutButton = 1,
        StartButton = 2,
        ReadyButton = 3,
        CancelButton = 4,
        ThisServerButton = 7,
        CrossServerButton = 6
    };
    static constexpr int kReturnButton = 1;
    static constexpr int kMapButton = 2;
    static constexpr int kCountDownTag = 100;
    static constexpr int kSeats = 6;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Room> node();

    void onEnter() override;
    void onExit() override;
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;

    // What a room does; a derived room changes a part of it.
    virtual void reBuildRoom();
    virtual void EnableAllButton(bool enabled);
    virtual bool checkIsCanStart();
    virtual void onClickButton(eng::MenuItem* item);
    virtual void setInivteButton();
    virtual void gameStart();
    virtual void init_Seat(int count);
    virtual void setSeatData();
    /// The picture where the absent second team of a random-start room would sit.
    virtual void init_Advertisement(bool show);
    virtual void init_RoomButton(bool ready);
    virtual void setRoomButtonData();
    virtual void InitSysButton();
    virtual void setSysButtonData(bool enabled);
    virtual void InitCloseButton();
    /// The system bar and the return button.
    virtual void setCloseButtonData(bool enabled);
    virtual void init_Channel();
    virtual void setChannelData();
    virtual void init_MapButton(const MapGetMapListOk& maps);
    virtual void setMapButtonData(const MapGetMapListOk& maps);
    virtual void EnableButton(int tag, bool enabled);
    virtual void onClickSeat(eng::MenuItem* item);
    virtual void init_RoomID(int roomId);
    virtual void init_BattleMode();
    virtual bool isOwner() const;
    virtual void setReadyButton(bool ready);
    /// Nothing in this room; a derived room's confirm button.
    virtual void setOkButton(int flag);
    /// Nothing in this room; a derived room shows the map of a room update.
    virtual void upDateMap(int mapId);
    virtual void AddCountDown();
    virtual void RemoveCountDown();
    void onPopWinFinish(RoomCountDown* sender);
    /// The selectors of the buttons and seats: they reach a derived room's operations.
    void _onClickButton(eng::MenuItem* item) { onClickButton(item); }
    void _onClickSeat(eng::MenuItem* item) { onClickSeat(item); }

    /// The room record the room's parts read; a derived room gives its own.
    virtual const RoomEnterRoomOk* room() const;
    /// The room record's id, 0 without a record.
    int32_t roomId() const;
    UI_RoomSeat* seat(int index) const;
    eng::MenuItem* button(int tag) const;
    RoomCountDown* countDown() const { return countDown_.get(); }
    bool mapChangeAllowed() const { return mapChange_; }
    std::string describe() const override { return "Scene_Room"; }

protected:
    Scene_Room() = default;
    /// Gives a button of the row another tag and look; `animated` puts the row's button
    /// animation under a caption picture instead of a still normal picture.
    void retag(eng::MenuItem* item, int tag, const char* normal, const char* selected,
               const char* disabled, bool animated = false);
    /// Puts a button with the glowing face under the row's other buttons, and one without it
    /// back among them; the row keeps its places, so it is laid out before.
    void glowUnderNeighbours(eng::MenuItem* item, bool animated);
    bool serverModeShown() const;
    void showServerMode(int mode);
    /// The level-up popup, once the player has levelled up (back from a battle).
    void watchLevelUp(float dt);
    /// The guided tutorial's start prompt, once its step comes.
    void updateToShowBeginGame(float dt);
    /// The loadout button flashes (and, outside the tutorial, a bubble explains it) while the
    /// player's skill or prop slots are not all filled.
    void addSkillButtonEffect();
    void RemoveSkillButtonEffect();
    /// The loadout hint's bubble goes once the player acts.
    void hideSkillHint();
    /// A seat tap's requests of the room: moving from the own seat to an empty one, the owner's
    /// menu on another player's seat, and the view of another player for everyone else. A
    /// derived room asks with its own messages.
    virtual void moveToSeat(int own, int target);
    virtual void openOwnerMenu(eng::MenuItem* seat, int index, int32_t playerId);
    virtual void viewSeatPlayer(int32_t playerId);
    /// The owner's menu a seat tap opens; a derived room kicks with its own message.
    virtual eng::Ptr<RoomOwnerFunc> newOwnerMenu();
    /// The button row's and the return button's requests, with the room's own messages in a
    /// derived room: invite a friend, start pairing, change the own ready flag, leave.
    virtual void sendInvite(int32_t playerId);
    virtual void sendMakePair();
    virtual void sendReady(int seat, bool ready);
    virtual void sendQuit(int seat);
    /// Entering a room: the chat service learns the player is in one.
    void enterRoomChannel();
    /// The room's own record, sent again on every change once the map list is known.
    void subscribeRoomUpdates();
    void onPlayerInfo(PlayerGetPlayerInfoOk& info);
    void onProps(const PlayerGetPlayerPropOk& props);
    /// Sends a request about this room: its id from the room record, the rest filled by `fill`;
    /// nothing without a record.
    template <class Request, class Fill>
    void sendForRoom(Fill fill, bool showLoading = false) {
        if (!room()) return;
        auto request = std::make_unique<Request>();
        request->roomId = roomId();
        fill(*request);
        Send(std::move(request), true, showLoading);
    }
    /// The friend picker of the invite button; a picked friend is invited.
    void inviteFriend();
    /// The pairing's three turns, whichever room family's message brought them: it began (the
    /// buttons wait under the countdown), the server paired the room (the loading scene takes
    /// the copy of its reply), or it could not.
    void pairingBegun();
    void pairingDone(std::unique_ptr<AbstractData> pairing);
    void pairingRefused();
    /// The server let the player out of the room (kicked, when the flag says so); the room's
    /// way out leads to where it was entered from.
    void roomLeft(bool kicked);
    virtual void leaveRoom();

    std::vector<eng::Ptr<UI_RoomSeat>> seats_;
    eng::Ptr<eng::Menu> seatMenu_, buttonMenu_, serverMenu_;
    eng::Ptr<RoomCountDown> countDown_;
    eng::Ptr<eng::Node> modeSign_, channelSign_, systemBar_;
    /// The room's number in the top band; what stands beside it keeps clear of it.
    eng::Ptr<eng::Node> roomNumber_;
    /// The pairing reply until the loading scene takes it.
    std::unique_ptr<AbstractData> pairing_;
    bool mapChange_ = false;
    /// Where the friend picker and the owner's menu stand over the room.
    int pickerZ_ = 2, ownerMenuZ_ = 5;
    int loadoutFlags_ = 3;
    bool skillHintShown_ = false;
    bool startPromptShown_ = false;
    TeachStepNodes loadoutStep_, startPrompt_;
};
