#pragma once
/// Shows an invitation popup of the room screens over the running scene, for whoever receives
/// the invitation: the game state, or a screen that answers invitations itself.
#include "core/GameStateHooks.h"

#include <string_view>

namespace pq {

/// Invitation popups go over everything the screen shows.
inline constexpr int kInvitePopupZOrder = 100;

/// Adds a new invitation popup from the factory (the hook of that name) to the running scene
/// and gives it the message.
void showInvitePopup(const GameStateHooks::NodeFactory& factory, std::string_view name,
                     AbstractData* message);

} // namespace pq
