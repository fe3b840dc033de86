#pragma once
/// Fills the scene factories of the start flow (splash, login, download) and the navigation
/// entries of its screens, and makes the core's scene changes go through the UI director.
namespace pq {
void fillStartFlowScreens();
}
