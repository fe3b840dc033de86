#pragma once
/// Gives the game state its chat panel: the account makes the one panel through this hook.
namespace pq {
void fillChatScreens();
}
