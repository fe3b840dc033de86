#pragma once
/// The world-boss hall: one world boss at a time on a map card with its shared hit points, the
/// player's own damage and the eight best damage dealers. After each fight a cool-down runs,
/// which diamonds can end; without one the challenge button starts the world-boss battle. The
/// hall also opens the full damage ranking, the loadout and an explanation, and takes the
/// player to the settlement when the battle's result arrives.
#include "ui/Layer_Frame.h"

#include <memory>
#include <vector>

namespace eng {
class Label;
class MenuItemSprite;
class Scene;
} // namespace eng
class PercentFrame;
struct WorldBossHallGetRoomStateOk;

/// The world boss's map card: its picture, name plate, mode badge, four reward icons and its
/// hit-point bar.
class WorldBossMapItem : public eng::Layer {
public:
    static eng::Ptr<WorldBossMapItem>
    WorldBossMapItemWithFile(const std::string& path, int coolSeconds, bool singleMode,
                             const std::vector<std::string>& itemIcons, int starCount,
                             bool unlocked);
    void setBlood(int32_t current, int32_t total);
    PercentFrame* bar() const { return bar_.get(); }
    std::string describe() const override { return "WorldBossMapItem"; }

private:
    WorldBossMapItem() = default;
    void initWorldBossMapItemWithFile(const std::string& path,
                                      const std::vector<std::string>& itemIcons);
    eng::Ptr<PercentFrame> bar_;
};

class Scene_WorldBossHall : public Layer_Frame {
public:
    static constexpr int kLoadoutTag = 100;
    static constexpr int kRankingTag = 101;
    static constexpr int kExplanationTag = 102;
    static constexpr float kRefreshSeconds = 5;
    static constexpr int kRankRows = 8;
    /// The corner codes of the hall's hidden touch sequence, which clears the cool-down.
    static constexpr int kHiddenCodes[] = {3, 1, 4, 2, 3};

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_WorldBossHall> node();
    ~Scene_WorldBossHall() override;

    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void update(float dt) override;

    void onPrevious();
    void onNext();
    void onChallenge();
    void onAccelerate();
    /// The accelerate box's answer: 2 sends the request.
    void accelerate(int button);
    void cancelAccelerate();
    /// The hidden touch sequence's action: clears the cool-down without the confirmation box.
    void cheatCallback();
    void onRanking();
    void onLoadout();
    void onExplanation();
    void onClose();
    /// Stores the pairing and leaves for the boss-map loading scene.
    void gameStart(std::unique_ptr<AbstractData> pairing);

    const WorldBossHallGetRoomStateOk* state() const { return state_.get(); }
    int32_t shownIndex() const { return shown_; }
    float remainingCoolDown() const { return remaining_; }
    eng::Label* countdown() const { return countdown_.get(); }
    eng::MenuItemSprite* challengeButton() const { return challenge_.get(); }
    eng::MenuItemSprite* accelerateButton() const { return accelerate_.get(); }
    eng::Node* confirmBox() const { return box_.get(); }
    std::string describe() const override { return "Scene_WorldBossHall"; }

private:
    Scene_WorldBossHall() = default;
    void initial();
    void loadData(WorldBossHallGetRoomStateOk* state);
    /// The hall's replies: the room state, the start or its refusal, the settlement.
    void subscribe();
    void addButtonList();
    void addRankList();
    void setCD(int seconds);
    void clearState();
    void askState(int32_t index, bool loading);

    std::unique_ptr<WorldBossHallGetRoomStateOk> state_;
    int32_t shown_ = -1;
    float remaining_ = 0, lastShown_ = 0, running_ = 0, lastRefresh_ = 0;
    eng::Ptr<eng::Node> box_;
    std::vector<eng::Ptr<eng::Node>> stateNodes_;
    eng::Ptr<eng::MenuItemSprite> challenge_, accelerate_;
    eng::Ptr<eng::Label> countdown_;
};
