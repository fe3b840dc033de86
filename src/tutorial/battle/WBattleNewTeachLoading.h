#pragma once
/// The loading scene of the new-player battle: it asks the server for the player's information,
/// skills and props, builds the hero and the monster and shows them on plates in the look of
/// the battle loading screen, then replaces itself with the battle.
#include "battle/scenes/loading/LoadingSceneFrame.h"

#include <memory>

class AbstractData;
struct PlayerGetPlayerInfoOk;

class WBattleNewTeachLoading : public LoadingSceneFrame {
public:
    /// The steps of the loading sequence.
    enum Step : int {
        AskInfo = 0,
        WaitInfo = 1,
        BuildMonster = 2,
        AskSkills = 3,
        WaitSkills = 4,
        AskProps = 5,
        WaitProps = 6,
        Loaded = 7,
        Start = 8
    };
    static constexpr int kFailNotice = 46;
    static constexpr const char* kMap = "map41";

    static eng::Ptr<WBattleNewTeachLoading> scene();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "WBattleNewTeachLoading"; }

    static void onNetworkLoad(ProtocolReader* reader, void* scene);
    void applyLoadReply(AbstractData& reply);
    void setPercent(int percent);
    /// The error box's answer: the tutorial battle ends and the player leaves the loading
    /// (`leaveAfterFailure`).
    static void onFailLoad(void* scene, int button, int extra1, int extra2);

    int loadStep() const { return step_; }
    eng::Node* playerPanel() const { return player_.get(); }
    eng::Node* enemyPanel() const { return enemy_.get(); }

protected:
    WBattleNewTeachLoading();

    // What the first tutorial's loading does differently.
    /// The map's text and preview, the tip and the "versus" animations.
    virtual void addBackdrop();
    virtual std::unique_ptr<AbstractData> infoRequest() const;
    /// The percent shown when the skills are asked for (none: the plates keep theirs).
    virtual int skillPercent() const { return -1; }
    virtual void takeInfo(PlayerGetPlayerInfoOk& info);
    virtual void buildMonster();
    virtual void startBattle();
    /// Where the player goes when the loading failed: the island.
    virtual void leaveAfterFailure();
    /// Puts the hero's figure on the player's plate (at `at`, or where it stands).
    void showHeroFigure(const eng::Vec2* at);

private:
    void initalGlobal();

    int step_ = AskInfo;
    bool laidOut_ = false;
    eng::Ptr<eng::Node> player_, enemy_;
};
