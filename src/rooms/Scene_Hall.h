#pragma once
/// The room hall: the list of open rooms (refreshed every 5 s), and the ways into a room:
/// create one, search one by number, quick game. Every enter-room reply takes the player into
/// the room.
#include "engine/MenuItem.h"
#include "engine/WeakPtr.h"
#include "rooms/RoomRules.h"
#include "ui/Layer_Frame.h"
#include "widgets/TeachStepNodes.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Menu;
class MenuItem;
class Scene;
class Sprite;
} // namespace eng
class UI_PushSceneFrame;
class WuiScrollMenu;
struct RoomGetRoomListOk;

/// The channel band sign of the hall: which band the player's level falls in.
class UI_Level_Menu : public Layer_Frame {
public:
    static constexpr int kLowBandTag = 0;
    static constexpr int kHighBandTag = 2;
    static constexpr int kLowBandTop = 15;

    static eng::Ptr<UI_Level_Menu> node();
    void InitData() override;
    /// Highlights the item of the level's band.
    void setLevel(int level);
    int highlightedTag() const { return highlighted_; }
    std::string describe() const override { return "UI_Level_Menu"; }

private:
    UI_Level_Menu() = default;
    void onItem(eng::MenuItem* item);

    int level_ = 0;
    int highlighted_ = -1;
    std::vector<eng::Ptr<eng::MenuItem>> items_;
};

/// One row of the room list.
class UI_RoomListItem : public eng::MenuItem {
public:
    static eng::Ptr<UI_RoomListItem> itemWithTarget(Callback callback);
    void SetRoomID(int id);
    void SetRoomName(const std::string& name);
    void SetBattleMode(int mode);
    void SetBattleStatus(int status);
    void SetPlayerNum(int current, int capacity);
    void SetPassWord(const std::string& password);
    void selected() override;
    void unselected() override;
    std::string describe() const override { return "UI_RoomListItem"; }

private:
    UI_RoomListItem() = default;
    void build();

    eng::Ptr<eng::Node> normal_, chosen_, lock_, mode_, status_;
    eng::Ptr<eng::Label> id_, name_, count_, countShadow_;
};

/// The room list: asks for the rooms, shows one row a room, and joins the tapped one (after
/// its password, when it has one).
class UI_RoomListMenu : public Layer_Frame {
public:
    static constexpr float kRefreshSeconds = 5;
    static constexpr float kAutoQuickGameSeconds = 2;

    static eng::Ptr<UI_RoomListMenu> node();
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onEnter() override;
    void onExit() override;

    void RefreshRoomList(float dt);
    /// Rebuilds the rows so that there is one for each room of the list.
    void UpdateRoomList(const RoomGetRoomListOk& list);
    /// The clipped scroll menu that holds the rows.
    void InitRoomList();
    int rowCount() const { return static_cast<int>(rows_.size()); }
    /// Joins the room of the chosen row (its password confirmed).
    void onPasswordOk();
    std::string describe() const override { return "UI_RoomListMenu"; }

private:
    UI_RoomListMenu() = default;
    void _OnSelectItem(eng::MenuItem* item);
    void switchToQuiteStart(float dt);
    void watchLevelUp(float dt);

    eng::Ptr<WuiScrollMenu> menu_;
    std::vector<eng::Ptr<UI_RoomListItem>> rows_;
    /// The room chosen, by id: a list that arrives meanwhile may move its row.
    int32_t chosenRoom_ = 0;
    bool joining_ = false;
};

class Scene_Hall : public Layer_Frame {
public:
    enum HallButton : int { CreateButton = 100, SearchButton = 101, QuickGameButton = 102 };
    static constexpr int kHallMenuTag = 103;
    static constexpr int kReturnButton = 1;
    static constexpr int kModePopupTag = 1000;
    static constexpr int kNamePopupTag = 1001;
    static constexpr int kSearchPopupTag = 1002;
    static constexpr int kInviteZOrder = 100;
    enum TopTab : int { RoomsTab = 10, PlayersTab = 11 };
    static constexpr int kGuideDialogTag = 300;
    /// The guided step that points at the create button.
    static constexpr int kCreateStep = 4;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Hall> node();

    void onEnter() override;
    void onExit() override;
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;

    /// Whether the island state lets this player pair across servers.
    static bool isInitInnerMode();
    /// The chain of the creation and search popups: called by a popup's OK.
    void onPopWinFinish(UI_PushSceneFrame* popup);
    /// The simulated invitation's step; nothing schedules it, so the hall never shows one alone.
    void updateIsShowInviteDialog(float dt);
    std::string describe() const override { return "Scene_Hall"; }

private:
    Scene_Hall() = default;
    void OnClickHallButton(eng::MenuItem* item);
    /// The create, search and quick-game buttons, with the quick-game hint for beginners.
    void Init_HallButtonList();
    void Init_RoomList();
    void openPopup(eng::Ptr<UI_PushSceneFrame> popup, int tag);
    void Init_TopMenu();
    void onSelectTop(eng::MenuItem* item);
    /// The hint that points low-level players at quick game, after a while without touches.
    void openTouchDialog();

    eng::Ptr<eng::Menu> hallMenu_;
    eng::Ptr<UI_RoomListMenu> list_;
    eng::WeakPtr<eng::Node> onlinePlayers_;
    TeachStepNodes teach_;
    pq::rooms::HallInviteTrigger robotInvite_;
};
