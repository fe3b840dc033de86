#pragma once
/// The application object the host creates and runs: it prepares the writable directories, sets
/// the engine up, fills the game state and runs the splash scene; it pauses and resumes the
/// director and the music when the application leaves and re-enters the foreground. The core
/// services are wired into the engine before it is made (see `CoreServices`).
#include "engine/Application.h"
#include "engine/Ref.h"

#include <memory>

namespace eng {
class Node;
}
namespace pq {
class CoreServices;
}

class GameApplication : public eng::Application {
public:
    /// The analytics event timed from launch to the end of the process.
    static constexpr const char* kPlayTimeEvent = "play_game_time";
    static constexpr double kFrameInterval = 1.0 / 60;

    /// Wires the core services for these options, then prepares the directories.
    explicit GameApplication(const eng::LaunchOptions& options);
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    /// The instance check of the host's glue: there is always one application.
    bool instanceCheck() const { return true; }
    bool launch() override;
    void enterBackground() override;
    /// What is wrong with the application package ("" when nothing), see `CoreServices`.
    const std::string& packageDamage() const;
    void enterForeground() override;

    /// Runs the director with the splash scene, tag 104; the argument is not used.
    static void RunStartScene(void* = nullptr);
    static bool IsInBackground() { return inBackground_; }

private:
    static void createDirectories();
    static inline bool inBackground_ = false;

    std::unique_ptr<pq::CoreServices> services_;
    /// Runs the per-frame work of services that live in no scene.
    eng::Ptr<eng::Node> serviceTicker_;
};
