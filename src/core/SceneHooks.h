#pragma once
/// The scenes the core services start by themselves (the splash at launch and at every restart,
/// the login, the download, the boss-map room) are made by factories that their screens' layers
/// fill, and changed by a scene changer that the UI layer's director fills so that its tag stack
/// stays right. Until a factory is filled, asking for its scene logs the scene's name and shows
/// nothing. Without a changer the engine's director is used directly. UI thread only.
#include "engine/Ref.h"

#include <functional>
#include <string_view>

namespace eng {
class Scene;
}

namespace pq {

/// A scene by the name of the class that makes it and the tag it is made with.
struct SceneRoute {
    std::string_view name;
    int tag;
};

inline constexpr SceneRoute kSplashScene{"Scene_Splash", 104};
inline constexpr SceneRoute kLoginScene{"Scene_Login", 102};
inline constexpr SceneRoute kDownloadScene{"Scene_Download", 178};
inline constexpr SceneRoute kBossmapRoomScene{"BossmapRoomLayer", 130};

/// How the new scene takes the stage: first scene, in place of the running one, or as the only
/// one left.
enum class SceneChange { Run, Replace, Reset };

/// Makes the scene of a route with the given tag; null when it cannot be made.
using SceneFactory = std::function<eng::Ptr<eng::Scene>(int tag)>;
using SceneChanger = std::function<void(SceneChange change, eng::Scene* scene)>;

/// Fills (or, with an empty factory, clears) the factory of the route named `name`.
void setSceneFactory(std::string_view name, SceneFactory factory);
/// Installs the changer; an empty one brings back the engine's director.
void setSceneChanger(SceneChanger changer);
/// Forgets every factory and the changer.
void clearSceneHooks();

/// Makes the route's scene and changes to it; false (logged by name) when there is no factory
/// or it made nothing.
bool showScene(const SceneRoute& route, SceneChange change);

} // namespace pq
