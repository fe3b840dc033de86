#pragma once
/// The rules one battle is played by, as a value its field hands to every body and shell: the
/// kind of battle (ordinary, boss map, a scripted tutorial), whether the account's guide runs
/// through it, and what a scripted tutorial adds (its monster). Each difference a tutorial or
/// the guide makes to the physics is a question asked of this value, so that a tutorial battle
/// is a battlefield like the others with other rules. The field's layer fills it when the
/// battle is built (and again where the layer itself changes the guide); the bodies never read
/// the global state for it.
class WChara;

struct BattleRules {
    enum class Kind { Ordinary, BossMap, Tutorial };

    /// The guide's stage at which every blast deals a fixed damage.
    static constexpr int kFixedDamageStage = 33;
    static constexpr int kFixedDamage = 200;
    /// The tutorial step at which a shell that meets the monster shows the power hint, and the
    /// step that the monster's landing after a fly moves the tutorial to.
    static constexpr int kPowerHintStep = 41;
    static constexpr int kStepAfterMonsterLands = 24;

    Kind kind = Kind::Ordinary;
    /// The account's guide runs (a guide step is waiting, or the scripted tutorial itself).
    bool guided = false;
    /// The guide's stage (meaningful while `guided`).
    int guideStage = 0;
    /// A scripted tutorial's monster (not retained; the tutorial keeps it): the shells test it
    /// through its hit rectangles. Null elsewhere.
    WChara* tutorialMonster = nullptr;

    static BattleRules ordinary(bool guided, int guideStage) {
        return {Kind::Ordinary, guided, guideStage, nullptr};
    }
    static BattleRules bossMap(bool guided, int guideStage) {
        return {Kind::BossMap, guided, guideStage, nullptr};
    }
    static BattleRules tutorial(bool guided, int guideStage, WChara* monster) {
        return {Kind::Tutorial, guided, guideStage, monster};
    }

    /// One of the scripted tutorial battles: the bodies fight on the tutorial's layer, the
    /// field has no edges, flies and big skills leave the camera and the screen alone, the
    /// heads-up display is the tutorial's (refreshed by the tutorial, not by the bodies).
    bool scriptedTutorial() const { return kind == Kind::Tutorial; }
    /// A scripted tutorial while the guide runs: no story lines, and boss 5's turn timer and
    /// blows are left to the tutorial's script.
    bool scriptedByGuide() const { return scriptedTutorial() && guided; }
    /// Shells meet the terrain; while the guide runs they fly through it and only bodies stop
    /// them.
    bool shellsMeetTerrain() const { return !guided; }
    /// A shell's height label follows it along the top of the screen; while the guide runs only
    /// its number changes.
    bool heightLabelFollows() const { return !guided; }
    /// The guide's stage that fixes every blast's damage.
    bool fixedBlastDamage() const { return guided && guideStage == kFixedDamageStage; }
    /// The bodies refresh the heads-up display when their values change (a player-versus-player
    /// hero leaves it alone while the guide runs).
    bool heroesRefreshHud() const { return !guided; }
    /// A shell meeting the tutorial monster at this step shows the power hint.
    static bool showsPowerHint(int tutorialStep) { return tutorialStep == kPowerHintStep; }
};
