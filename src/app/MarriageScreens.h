#pragma once
/// Fills the navigation entries of the share pop-up and of the marriage screens.
namespace pq {
void fillMarriageScreens();
}
