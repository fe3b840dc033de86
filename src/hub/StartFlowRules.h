#pragma once
/// The decisions of the start flow, kept apart from the screens so that they read as rules:
/// what the actor list leads to (creation, a direct actor log-in or the choice), and which
/// scene opens after log-in or after a creation, with the tutorial stage it sets.
#include <string>
#include <string_view>
#include <vector>

namespace pq::startflow {

/// What the login scene does with the actor list.
enum class ActorListStep { Create, LogIn, Choose };

struct ActorListDecision {
    ActorListStep step = ActorListStep::Create;
    /// The actor to log in (LogIn only).
    std::string actorName;
    /// What the account configuration is saved with.
    std::string configName;
    int configCount = 0;
    /// Whether "Default_name" becomes `actorName`.
    bool storeDefaultName = false;
};

/// The actor list's count and names against the remembered configuration and "Default_name".
/// A direct log-in needs the remembered name itself among the names, not only "Default_name",
/// so that a name remembered from another account is never sent. A count of one with no name
/// to log in goes to the creation.
ActorListDecision decideActorList(int count, const std::vector<std::string>& names,
                                  const std::string& configName, int configCount,
                                  const std::string& defaultName);

/// The scene that follows the log-in.
enum class FirstScene { Island, TutorialBattle, Hall, CreatedRoom };

struct FirstSceneDecision {
    FirstScene scene = FirstScene::Island;
    /// Whether the new-player tutorial flag is touched, and to what.
    bool touchTeaching = false;
    bool teaching = false;
    /// Whether the tutorial stage is set, and to what.
    bool setStage = false;
    int stage = 0;
    /// Whether the new-player tutorial row is reported finished first.
    bool finishTutorialRow = false;
};

/// The interface id of the new-player tutorial row.
inline constexpr int kNewPlayerTutorial = -1;
/// The last tutorial step that still runs the tutorial battle.
inline constexpr int kLastBattleStep = 25;

/// After the task list of a log-in. `step` is the step of the first row of interface id -1;
/// `hasTutorialRow` false means there is no such row. A route outside 0 to 3 counts as 0.
FirstSceneDecision decideLoginFirstScene(bool hasTutorialRow, int step, int variant, int route,
                                         std::string_view language);

/// After the task list of a creation: "teach.dat" decides, the rows do not.
FirstSceneDecision decideCreationFirstScene(int teachData, int variant, std::string_view language);

/// Characters the actor name may have.
int maxActorNameLength(std::string_view language);

/// Whether a typed actor name may be sent.
bool isSendableActorName(std::string_view name);

} // namespace pq::startflow
