#pragma once
/// The boss-map selection: the player's boss maps as a row of cards, with challenge (the
/// difficulty popup, which creates a room), accelerate (diamonds end a map's cooling) and the
/// boss-map hall below the centre card. The server's boss-map room reply takes the player into
/// the room, and the card row remembers where it was.
#include "ui/CardCarousel.h"
#include "ui/Layer_Frame.h"
#include "widgets/TeachStepNodes.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Label;
class MenuItemSprite;
class Scene;
} // namespace eng
struct BossmapRoomSendBossmapItems;

/// One boss map's card: its picture, mode badge, cooling countdown, stars, rewards and lock.
class BossmapItem : public eng::Layer {
public:
    static constexpr float kHeight = 406;

    static eng::Ptr<BossmapItem> BossmapItemWithFile(const std::string& picture, int coolSeconds,
                                                     bool singleMode,
                                                     const std::vector<std::string>& rewardIcons,
                                                     int stars, bool open);
    void initBossmapItemWithFile(const std::string& picture, int coolSeconds, bool singleMode,
                                 const std::vector<std::string>& rewardIcons, int stars, bool open);
    /// One second of the countdown; at 0 the countdown goes.
    void refreshTime(float dt);
    void onExit() override;
    int remainingSeconds() const { return seconds_; }
    eng::Label* countdown() const { return countdown_.get(); }
    std::string describe() const override { return "BossmapItem"; }

private:
    BossmapItem() = default;

    int seconds_ = 0;
    eng::Ptr<eng::Label> countdown_;
    eng::Ptr<eng::Node> coolingSign_;
};

class Scene_SelectBossmap : public Layer_Frame {
public:
    static constexpr int kInfoTag = 147;
    static constexpr int kHallTag = 148;
    static constexpr int kRechargeZ = 100;
    static constexpr int kPage = 23;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_SelectBossmap> node();
    ~Scene_SelectBossmap() override;

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    /// The button pair follows the list's cooling time of the centre map.
    void setButtonVisible();
    void onChallengeClick(int index);
    void onAccelerateClick();
    /// The accelerate box's answer (2 is OK).
    void AccelerateConfirmCallback(int code);
    void onBossmapHallClick();
    void onCloseClick();
    /// The boss maps' feature hint over the challenge button, shown or hidden.
    void showHint(bool shown);

    const BossmapRoomSendBossmapItems* list() const { return list_.get(); }
    CardCarousel* carousel() const { return carousel_.get(); }
    eng::MenuItemSprite* accelerateButton() const { return accelerate_.get(); }
    eng::MenuItemSprite* challengeButton() const { return challenge_.get(); }
    std::string describe() const override { return "Scene_SelectBossmap"; }

private:
    Scene_SelectBossmap() = default;
    void buildStatic();
    void buildButtons();
    void showList();
    void enterRoom(AbstractData* reply);
    void levelUpCheck(float dt);
    eng::Ptr<eng::Node> makeCard(int index);

    std::unique_ptr<BossmapRoomSendBossmapItems> list_;
    eng::Ptr<CardCarousel> carousel_;
    eng::Ptr<eng::MenuItemSprite> accelerate_, challenge_, hallButton_;
    TeachStepNodes guide_;
    bool built_ = false;
};
