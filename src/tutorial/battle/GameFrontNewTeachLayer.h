#pragma once
/// The battle layer of the new-player tutorial: the player's hero and the tutorial monster take
/// turns along a fixed script. The monster attacks, the player is told to use a skill, aim and
/// fire, walk, use an item and two skills, fly and fire the big skill; speech lines are typed
/// in the dialog box, hints stand in the guide bubble and arrows and fingers show where to
/// touch. Nothing of the battle goes over the network but the steps reached, which let an
/// interrupted tutorial resume.
#include "battle/scenes/GameFrontLayerInterFace.h"
#include "engine/WeakPtr.h"

#include <string>

class WHero;
class WBoss5;
class WTeachHud;
class PrintDialog;
class teach_arraw;
class zrQoxSprite;

/// A count and a target; the step machine's counters.
struct myStep {
    int count = 0;
    int target = 0;
    /// True (and the count back to 0) when the count has reached the target; else counts on.
    bool checkStep();
    void advance() {
        ++count;
        ++target;
    }
};

class GameFrontNewTeachLayer : public GameFrontLayerInterFace {
public:
    static constexpr int kFirstResumeStep = 3;
    static constexpr int kLastStep = 25;
    static constexpr int kTutorialRow = -1;
    static constexpr int kTouchPriority = -128;

    /// `scene` holds the HUD the layer reports to.
    static eng::Ptr<GameFrontNewTeachLayer> create(eng::Node* scene, WTeachHud* hud);
    ~GameFrontNewTeachLayer() override;

    void LoadMap(const WMap& map);
    void BuildHero();
    /// The step of the tutorial row of the kept novice list, or 0.
    static int getStep();
    /// Reports a step to the server for the tutorial row; the kept list stays as it is.
    static void sendStep(int step);
    /// Where a stored step resumes: below the first resume point it starts there.
    static int resumeStep(int stored);

    void showRoundMessage(int kind);
    void showDialog(const char* heroKey, const char* monsterKey);
    bool handleDialog(const std::string& text, bool heroSpeaks);
    void setSpring(eng::Vec2 point);
    bool shakeScreen();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void updateHud() override;
    /// The script's place, "tutorial step S.K", which the journeys wait for.
    std::string describe() const override;

    int step() const { return m_step.target; }
    int subStep() const { return m_sub.target; }
    /// The step as it would be reported or resumed (the step behind a banner or a speech).
    int scriptStep() const { return m_step.target <= 2 ? m_savedStep : m_step.target; }
    WHero* hero() const { return m_hero; }
    WHero* GetCurrentHero() const override { return m_hero; }
    WBoss5* monster() const { return m_monster; }
    PrintDialog* dialog() const { return m_dialog.get(); }
    WTouches* touches() const { return m_touches.get(); }

    // GameFrontLayerInterFace
    int turnStartCode() const override { return -1; }
    void handleEvent(WBEvent& event) override;
    void processProtocolEvent(AbstractData* message) override { (void)message; }
    bool appliesOnArrival(const AbstractData& message) const override {
        (void)message;
        return true;
    }
    const MachineCodes& machineCodes() const override;

protected:
    GameFrontNewTeachLayer() = default;

private:
    // The script, one handler a step.
    void runStep();
    void step1();
    void step2();
    void step4();
    void step5();
    void step7();
    void step8();
    void addWalkHint();
    void step9();
    void step10();
    void step11();
    void step12();
    void step14();
    void step15();
    void step16();
    void step17();
    void step18();
    void step19();
    void step20();
    void step21();
    void step22();
    void step23();
    void step24();
    void step25();

    void advance() { m_sub.advance(); }
    void toSubStep0() { m_sub = {}; }
    void nextStep() {
        m_step.advance();
        m_step.count = 0;
    }
    void gotoStep(int step) { m_step = {0, step}; }
    bool cameraTo(eng::Vec2 point, float scale);
    eng::Vec2 heroAt() const;
    eng::Vec2 monsterAt() const;
    void monsterOrder(int code, eng::Vec2 point = {0, 0});
    void hurtHero(bool event, bool hitPoints);
    bool monsterBusy() const;
    bool heroBusy() const;
    void guide(const char* key, eng::Vec2 at, unsigned direction = 1);
    void heroIdle(bool faceRight);
    /// The press of an aim; true once taken.
    bool aimPress();
    /// The release of an aim: 1 fired, -1 a tap (back one sub-step), 0 still held.
    int aimRelease(int step, const char* hintKey, eng::Vec2 hintAt);
    /// The player's shot and the monster's answer from sub-step `first` on: the press, the
    /// release (a tap waits for the press again), the hero at rest, the monster hit and at rest
    /// again. True in the frame the monster is idle again.
    bool shotAndAnswer(int first, int step, const char* hintKey, eng::Vec2 hintAt);
    void showArrow(eng::Vec2 at, float degrees, bool upwardFinger);
    void armHero();
    int pressStatus() const;
    eng::Touch* pressTouch() const;

    eng::WeakPtr<eng::Node> m_sceneNode;
    eng::WeakPtr<WTeachHud> m_hud;
    myStep m_step, m_sub;
    int m_savedStep = 0;
    static std::string s_heroLine, s_monsterLine;
    float m_timer = 0;
    struct Shake {
        float left = 0, amplitude = 0, phase = 0;
        eng::Vec2 home{0, 0};
    } m_shake;
    b2Vec2 m_press{0, 0}, m_heroAtPress{0, 0};
    WHero* m_hero = nullptr;
    WBoss5* m_monster = nullptr;
    eng::Ptr<eng::Ref> m_heroHold, m_monsterHold;
    eng::Ptr<PrintDialog> m_dialog;
    eng::Ptr<teach_arraw> m_arrow;
    eng::Ptr<eng::Node> m_rightFinger, m_upFinger;
    eng::Ptr<zrQoxSprite> m_goal;
    std::vector<eng::Ptr<eng::Node>> m_walkHint;
    bool m_walking = false;
    int m_logged = -1;
};
