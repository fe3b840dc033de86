/*
 * Pure functions that map the account's and the tutorial's state to a decision struct; they read
 * no globals and change nothing, so the caller carries the result out. In both scene functions the
 * order of the tests is part of the rule, as earlier returns narrow what later lines can see.
 */
#include "hub/StartFlowRules.h"

#include <algorithm>

namespace pq::startflow {

namespace {

constexpr int kEnglishNameLength = 16;
constexpr int kNameLength = 8;

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

FirstSceneDecision staged(FirstScene scene, int stage) {
    FirstSceneDecision d;
    d.scene = scene;
    d.touchTeaching = true;
    d.teaching = true;
    d.setStage = true;
    d.stage = stage;
    return d;
}

} // namespace

ActorListDecision decideActorList(int count, const std::vector<std::string>& names,
                                  const std::string& configName, int configCount,
                                  const std::string& defaultName) {
    ActorListDecision d;
    if (count <= 0 || names.empty()) {
        d.step = ActorListStep::Create;
        d.configCount = 1;
        return d;
    }
    if (count == 1) {
        d.step = ActorListStep::LogIn;
        d.actorName = names.front();
        d.configName = names.front();
        d.configCount = 1;
        d.storeDefaultName = true;
        return d;
    }
    // From here the number of names counts, not `count`. With names "Ann" and "Bo", a remembered
    // "Bo", a remembered count of 2 and the default "Ann", "Bo" is logged in; a remembered count
    // of 3 leads to the choice.
    const int n = static_cast<int>(names.size());
    d.configName = configName;
    d.configCount = n;
    if (!configName.empty() && configCount == n && contains(names, defaultName) &&
        contains(names, configName)) {
        d.step = ActorListStep::LogIn;
        d.actorName = configName;
    } else {
        d.step = ActorListStep::Choose;
    }
    return d;
}

FirstSceneDecision decideLoginFirstScene(bool hasTutorialRow, int step, int variant, int route,
                                         std::string_view language) {
    // The default decision opens the island and leaves the tutorial flag and stage untouched.
    if (!hasTutorialRow) return {};
    const bool japanese = language == "ja";
    if (variant == 0) {
        if (!japanese && step <= kLastBattleStep) return staged(FirstScene::TutorialBattle, 40);
        return staged(FirstScene::Island, 20);
    }
    if (route < 0 || route > 3) route = 0;
    switch (route) {
    case 0:
        if (!japanese && variant == 2 && step <= kLastBattleStep)
            return staged(FirstScene::TutorialBattle, 40);
        return staged(FirstScene::Island, 3);
    case 1: return staged(FirstScene::Hall, 4);
    default: break;
    }
    // Only routes 2 and 3 get here. On route 2, step 26 gives stage 9, 27 gives 12, 28 gives 14
    // and 29 gives 15; route 3 gives 12 for every step below 28.
    if (step >= 29) return staged(FirstScene::Island, 15);
    if (step == 28) return staged(FirstScene::Island, 14);
    if (route == 2 && step <= 26) return staged(FirstScene::CreatedRoom, 9);
    return staged(FirstScene::CreatedRoom, 12);
}

FirstSceneDecision decideCreationFirstScene(int teachData, int variant, std::string_view language) {
    if (teachData == 1) {
        FirstSceneDecision d;
        d.scene = FirstScene::Island;
        d.touchTeaching = true;
        d.teaching = false;
        // The tutorial is switched off and its row reported finished, while the stage keeps its
        // value.
        d.finishTutorialRow = true;
        return d;
    }
    if (language == "ja") return staged(FirstScene::Island, 3);
    if (variant == 0 || variant == 2) return staged(FirstScene::TutorialBattle, 40);
    return staged(FirstScene::Island, 3);
}

int maxActorNameLength(std::string_view language) {
    return language == "en" ? kEnglishNameLength : kNameLength;
}

bool isSendableActorName(std::string_view name) {
    // The length limit of maxActorNameLength() is not tested here.
    return !name.empty() && name != "-1";
}

} // namespace pq::startflow
