#pragma once
/// A second, map-like way into boss maps: an island with ten boss-map spots, each locked, open,
/// or cleared with its stars and cooling countdown; a spot opens the difficulty popup for its
/// map, and a button opens the boss-map hall. The card row of the boss-map selection is the way
/// in that the island uses.
#include "engine/Label.h"
#include "rooms/BossmapRules.h"
#include "ui/Layer_Frame.h"

#include <array>

namespace eng {
class MenuItemSprite;
class Scene;
} // namespace eng

class Scene_BossmapIsland : public Layer_Frame {
public:
    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_BossmapIsland> node();

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onBossmapClick(eng::MenuItem* item);
    void onHallClick();
    /// One second of every spot's countdown.
    void tickSpots(float dt);
    int remaining(int spot) const { return spots_[static_cast<size_t>(spot)].seconds; }
    eng::MenuItemSprite* spot(int spot) const {
        return spots_[static_cast<size_t>(spot)].item.get();
    }
    std::string describe() const override { return "Scene_BossmapIsland"; }

private:
    Scene_BossmapIsland() = default;
    struct Spot {
        eng::Ptr<eng::MenuItemSprite> item;
        eng::Ptr<eng::Label> countdown, countdownShadow, name, nameShadow;
        eng::Ptr<eng::Node> animation;
        int seconds = 0;
    };
    void build();
    void showSpots(const BossmapRoomSendBossList& list);

    std::array<Spot, pq::rooms::kIslandSpots> spots_;
    bool built_ = false;
    bool ticking_ = false;
};
