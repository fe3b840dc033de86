#pragma once
/// The boss-map hall: a popup over the boss-map selection that lists the open boss-map rooms
/// and lets the player join one (by tapping it, by searching its number, by a quick join) or
/// start a room through the map choice. A room with a password asks for it first. The list
/// refreshes itself every 15 seconds; the server's boss-map room reply takes the player in.
///
/// Room passwords travel in the room list to every client and are compared here: they are no
/// protection, and the client never logs, stores or shows them.
#include "ui/Layer_Frame.h"
#include "widgets/SearchRoom.h"

#include <memory>
#include <string>
#include <vector>

class WuiScrollMenu;
struct BossmapRoomGetRoomListOk;

/// One listed room as its entry shows it: "players/capacity", its state picture, its lock.
struct _BossmapHallInfo {
    int32_t roomId = 0;
    std::string name;
    /// The second number of the entry's "%d/%d".
    int32_t capacity = 0;
    /// 0 waiting, 1 in battle.
    int32_t state = 0;
    /// "-1" for a room without password.
    std::string password;
    /// The first number of the entry's "%d/%d".
    int32_t players = 0;
    bool full = false;
    int32_t difficulty = 0;
};

/// Searches a boss-map room by number.
class SearchBossmapRoomId : public SearchDelegate {
public:
    explicit SearchBossmapRoomId(eng::Node* sender) : sender_(sender) {}
    void onConfirmClick(int32_t roomId) override;

private:
    eng::Node* sender_;
};

/// Enters the boss-map room whose password was typed right.
class BossmapRoomPassword : public PasswordDelegate {
public:
    void onConfirmClick(int32_t roomId) override;
};

/// The room-number popup of the boss-map hall: it hands the typed number to its action.
class SearchRoomLayer : public SearchRoom {
public:
    static constexpr int kTag = 144;
    static eng::Ptr<SearchRoomLayer> node();
    void setDelegate(std::unique_ptr<SearchDelegate> action) { action_ = std::move(action); }
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override { return !message->isError(); }
    void onClickGlobalMenu(eng::MenuItem* item) override;
    std::string describe() const override { return "SearchRoomLayer"; }

private:
    SearchRoomLayer() = default;
    std::unique_ptr<SearchDelegate> action_;
};

/// The password popup of the boss-map hall: a right password goes to its action.
class InputPasswordLayer : public SearchRoom {
public:
    static constexpr int kTag = 145;
    static eng::Ptr<InputPasswordLayer> node();
    void setRoom(int32_t roomId, std::string password) {
        roomId_ = roomId;
        password_ = std::move(password);
    }
    void setDelegate(std::unique_ptr<PasswordDelegate> action) { action_ = std::move(action); }
    int32_t roomId() const { return roomId_; }
    void InitData() override;
    void InitProtocol() override {}
    bool OnReceiveCallback(AbstractData* message) override { return !message->isError(); }
    void onClickGlobalMenu(eng::MenuItem* item) override;
    std::string describe() const override { return "InputPasswordLayer"; }

private:
    InputPasswordLayer() = default;
    int32_t roomId_ = 0;
    std::string password_ = "-1";
    std::unique_ptr<PasswordDelegate> action_;
};

class BossmapHall : public Layer_Frame {
public:
    static constexpr int kTag = 148;
    static constexpr int kPage = 76;
    static constexpr float kRefreshSeconds = 15;
    /// The map choice and the search popup on the hall's parent: at the hall's own z-order,
    /// so each comes above the hall it was opened from, and the difficulty popup that the map
    /// choice opens (also at 10) above that.
    static constexpr int kPopupZ = 10;
    /// The password popup: above the hall (z 10) on the same parent.
    static constexpr int kPasswordZ = 11;

    static eng::Ptr<BossmapHall> node();
    ~BossmapHall() override;
    /// The stars and map ids of the selection screen's boss-map list (parallel).
    void setLists(std::vector<int32_t> stars, std::vector<int32_t> mapIds) {
        stars_ = std::move(stars);
        mapIds_ = std::move(mapIds);
    }

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    void onItemClick(eng::MenuItem* item);
    void onStartClick();
    void onSearchRoomClick();
    void onFastEnterClick();
    void onCloseClick();
    bool busy() const { return busy_; }
    WuiScrollMenu* listMenu() const { return list_.get(); }
    std::string describe() const override { return "BossmapHall"; }

private:
    BossmapHall() = default;
    void build();
    void refresh(float dt);
    void showRooms();
    /// The room's values in row `row` of the kept list.
    _BossmapHallInfo roomAt(int row) const;
    void initMenuItem(const _BossmapHallInfo& room, int tag);
    void openPassword(int32_t roomId, const std::string& password);

    std::vector<int32_t> stars_, mapIds_;
    std::unique_ptr<BossmapRoomGetRoomListOk> rooms_;
    eng::Ptr<WuiScrollMenu> list_;
    bool busy_ = false;
    bool built_ = false;
};
