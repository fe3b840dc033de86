/*
 * Installs a factory in the game state hooks, so no chat panel is built until the hook is called.
 */
#include "app/ChatScreens.h"

#include "core/GameStateHooks.h"
#include "social/chat/Layer_Chat.h"

namespace pq {

void fillChatScreens() {
    gameStateHooks().makeChatPanel = [] { return eng::Ptr<eng::Node>(Layer_Chat::node()); };
}

} // namespace pq
