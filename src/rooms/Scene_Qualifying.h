#pragma once
/// The ranked season screen: the season's ranking (place, name, score, tier, rate), the days
/// left, the two top-ten rewards, the player's own standing and a start button. Start asks
/// the server for a ranked match and waits 30 s for it; the pairing takes the player into a
/// player-versus-player battle of the ranked mode. Another player's row opens a small menu:
/// add as friend, private chat, view the player. The rules button explains the tiers.
#include "rooms/QualifyingRules.h"
#include "ui/Layer_Frame.h"

#include <string>
#include <vector>

class WuiScrollMenu;
class WuiPopMenu;
struct QualifyingEnterRoomOk;
namespace eng {
class Label;
class LabelAtlas;
class Menu;
class MenuItemSprite;
class Scene;
} // namespace eng

class Scene_Qualifying : public Layer_Frame {
public:
    static constexpr int kPopMenuTag = 100;
    static constexpr int kPopTextTag = 101;
    /// The chat location of the screen, and the one just before a battle loads.
    static constexpr int kChatChannel = 16, kBattleChatChannel = 5;
    /// The feature-tutorial stages of the screen, its hint slot and the novice row it finishes.
    static constexpr int kHintStage = 25, kStartStage = 26, kHintSlot = 5, kNoviceInterface = 16;
    /// What the view-player screen is told about its opener.
    static constexpr int kViewEntrance = 10001;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Qualifying> node();
    ~Scene_Qualifying() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool OnReceiveCallback(AbstractData* message) override;

    // What a touch does.
    void onStartClick();
    void onItemClick(int row);
    void onAddFriend();
    void onPrivateChat();
    void onViewPlayer();
    void onChatClick();
    void onRuleClick();
    void onReturnClick();
    /// One second of the start countdown.
    void refreshTime(float dt);

    const std::vector<int32_t>& playerIds() const { return playerIds_; }
    const std::vector<std::string>& playerNames() const { return playerNames_; }
    int selectedRow() const { return selected_; }
    int32_t startValue() const { return startValue_; }
    bool mayStart() const { return mayStart_; }
    const pq::rooms::StartCountdown& countdown() const { return countdown_; }
    eng::Label* countdownLabel() const { return countdownLabel_.get(); }
    eng::MenuItemSprite* startButton() const { return start_.get(); }
    WuiScrollMenu* list() const { return list_.get(); }
    WuiPopMenu* popMenu() const { return popMenu_.get(); }
    eng::LabelAtlas* daysLabel() const { return days_.get(); }
    eng::Menu* rewards() const { return rewards_.get(); }
    std::string describe() const override { return "Scene_Qualifying"; }

protected:
    Scene_Qualifying() = default;

private:
    void initial();
    void LoadData(const QualifyingEnterRoomOk& reply);
    /// The replies the screen handles, and the invitations it leaves to the game state.
    void subscribe();
    void initScrollMenu(const QualifyingEnterRoomOk& reply);
    void addRightUI(const QualifyingEnterRoomOk& reply);
    void addBottomUI(const QualifyingEnterRoomOk& reply);
    void finishNoviceRow();
    /// Takes the feature tutorial's start hint away; whether its stage is the start step.
    bool endStartHint();
    void hidePopMenu();
    void stopCountdown();
    void removeBuilt();

    std::vector<int32_t> playerIds_;
    std::vector<std::string> playerNames_;
    int selected_ = -1;
    int32_t startValue_ = 0;
    bool mayStart_ = false;
    pq::rooms::StartCountdown countdown_;
    eng::Ptr<eng::Label> countdownLabel_;
    eng::Ptr<eng::LabelAtlas> days_;
    eng::Ptr<eng::MenuItemSprite> start_;
    eng::Ptr<eng::Menu> rewards_;
    eng::Ptr<WuiScrollMenu> list_;
    eng::Ptr<WuiPopMenu> popMenu_;
    /// What the season reply built (the right panel and the bottom bar), removed on the next.
    std::vector<eng::Ptr<eng::Node>> built_;
    float listHeight_ = 0;
};
