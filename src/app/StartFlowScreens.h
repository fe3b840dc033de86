#pragma once
/// Fills the navigation entries of the start flow's screens (splash, login, account creation,
/// download) and makes the table's scene changes go through the UI director.
namespace pq {
void fillStartFlowScreens();
}
