#pragma once
/// The two popups that lead to a boss-map room. The difficulty popup shows one boss map's name,
/// its rewards and the three difficulties; its OK creates a room on that map or, opened by the
/// owner in a room, changes the room's difficulty. Harder difficulties wait until the player, or
/// every player of the room, has cleared the easier ones. The map-choice popup of the boss-map
/// hall lists every boss map with its cooling and lock, and opens the difficulty popup for the
/// one chosen.
#include "engine/MenuItem.h"
#include "rooms/BossmapRules.h"
#include "rooms/Room_Map.h"
#include "ui/Layer_Frame.h"
#include "widgets/TeachStepNodes.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Menu;
} // namespace eng
class WuiScrollMenu;
struct BossmapRoomSendBossMapList;
struct BossmapRoomSendBossmapItems;

namespace pq::rooms {
/// The frame of the boss-map popups: the map panel's picture (its size is the popup's), centred
/// on the screen, with the close button in its top right corner.
void buildMapPanel(Layer_Frame* popup, eng::MenuItem::Callback onClose);
/// Dims the screen under a popup of that size (its own space starting at its lower left
/// corner): the buttons below, its close button beside the popup's, read as out of reach.
void shadeBelow(eng::Node* popup, eng::Size size);
/// A guided step of the boss-map screens: a touch open at `open`, a glow of `flash` over the
/// control, and the bubble of a text.
TeachStepLook guideLook(eng::Rect open, eng::Rect flash, const char* text, eng::Vec2 bubbleAt);
/// The common close button in a menu of its own at a place of the parent (enlarged in Japanese),
/// the point `at` being the button's `anchor` (its centre unless told otherwise).
void addCloseButton(eng::Node* parent, eng::Vec2 at, eng::MenuItem::Callback onClose,
                    eng::Vec2 anchor = eng::Vec2(0.5f, 0.5f));
} // namespace pq::rooms

class BossmapInfo : public Layer_Frame {
public:
    enum Context : int { CreateRoom = 0, ChangeDifficulty = 1 };
    static constexpr int kTag = 147;

    static eng::Ptr<BossmapInfo> node();
    void setMapId(int32_t id) { mapId_ = id; }
    void setStars(int stars) { stars_ = stars; }
    void setContext(Context context) { context_ = context; }
    void setDifficulty(int difficulty) { difficulty_ = difficulty; }
    int32_t mapId() const { return mapId_; }
    int difficulty() const { return difficulty_; }
    Context context() const { return context_; }

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onSelectBattleMode(eng::MenuItem* item);
    void onConfirmClick();
    void displayTreasure();
    void InitBattleMode();
    eng::Label* description() const { return description_.get(); }
    std::string describe() const override { return "BossmapInfo"; }

private:
    BossmapInfo() = default;
    void fill(const std::string& title, std::vector<std::string> rewards);
    void close();

    int32_t mapId_ = 0;
    int stars_ = 1;
    Context context_ = CreateRoom;
    int difficulty_ = pq::rooms::Normal;
    std::vector<std::string> rewards_;
    eng::Ptr<eng::Menu> rewardMenu_, modeMenu_;
    eng::Ptr<eng::Label> description_;
    eng::Ptr<eng::MenuItem> ok_;
    TeachStepNodes guide_;
    bool built_ = false;
};

/// One map of the map choice: the map entry with its cooling countdown.
class BossMap_MapItem : public MapItem {
public:
    static eng::Ptr<BossMap_MapItem> itemWithTarget(Callback callback);
    void InitData() override;
    void setColdTime(int seconds);
    void onTimer(float dt);
    void onEnter() override;
    void onExit() override;
    int remaining() const { return remaining_; }
    eng::Label* label() const { return label_.get(); }
    std::string describe() const override { return "BossMap_MapItem"; }

private:
    BossMap_MapItem() = default;
    int remaining_ = 0;
    eng::Ptr<eng::Label> label_;
};

class BassMap_SelectMap : public Room_Map {
public:
    static eng::Ptr<BassMap_SelectMap> node();
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    using Room_Map::buildList;
    virtual void buildList(const BossmapRoomSendBossMapList& list);
    /// The chosen entry: the gate of the selection screen that holds the popup, with that
    /// screen's row of the map, then the difficulty popup over it. A map missing from that list,
    /// or a popup not held by that screen, is refused as closed.
    void onOk(eng::MenuItem* item) override;
    std::string describe() const override { return "BassMap_SelectMap"; }

private:
    BassMap_SelectMap() = default;
};
