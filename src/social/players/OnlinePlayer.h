#pragma once
/// The players online, shown by the room hall's second tab in place of its room list: pages
/// of player rows, a card of the own player with the own weapon's name, and the view-player
/// screen (or the own panel) for a pressed row.
#include "ui/Layer_Frame.h"

#include <memory>
#include <string>

struct PlayerGetOnlinePlayerOk;
class WuiScrollMenu;

class OnlinePlayer : public Layer_Frame {
public:
    static constexpr float kBackgroundX = 35, kBackgroundY = 95;
    static constexpr float kCardX = 660, kCardY = 100;
    static constexpr int kCardTag = 301;
    static constexpr int kPreviousTag = -1, kNextTag = -2;

    static eng::Ptr<OnlinePlayer> node();

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    /// Adds the own-player card with the weapon's name.
    void InitPlayerInfo(const std::string& weaponName);
    void onItemClick(int row);
    void showPage(int32_t page);

    const PlayerGetOnlinePlayerOk* players() const { return players_.get(); }
    eng::Node* card() const;
    WuiScrollMenu* list() const { return list_.get(); }
    std::string describe() const override { return "OnlinePlayer"; }

protected:
    OnlinePlayer() = default;

private:
    void rebuild();

    eng::Ptr<WuiScrollMenu> list_;
    std::unique_ptr<PlayerGetOnlinePlayerOk> players_;
    int32_t page_ = 1;
};
