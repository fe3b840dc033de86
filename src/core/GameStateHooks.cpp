/*
 * Holds the one shared set of hooks and puts invitation popups on the running scene through them.
 */
#include "core/GameStateHooks.h"
#include "core/InvitePopups.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace pq {

GameStateHooks& gameStateHooks() {
    static GameStateHooks hooks;
    return hooks;
}

void logMissingHook(std::string_view name) {
    logWarn("hooks", "not available yet: ", name, " (its layer has not filled the hook)");
}

void showInvitePopup(const GameStateHooks::NodeFactory& factory, std::string_view name,
                     AbstractData* message) {
    if (!factory) return logMissingHook(name);
    eng::Scene* running = eng::Director::instance().runningScene();
    // Tested before the factory runs, so no popup is built without a scene to hold it.
    if (!running) {
        logWarn("hooks", name, ": no running scene to show the invitation on");
        return;
    }
    eng::Ptr<eng::Node> node = factory();
    auto* popup = dynamic_cast<InvitePopup*>(node.get());
    if (!popup) {
        logWarn("hooks", name, " made no invitation popup");
        return;
    }
    // The popup joins the scene before it receives the message; the early returns above leave the
    // message untouched.
    running->addChild(node.get(), kInvitePopupZOrder);
    popup->setData(message);
}

} // namespace pq
