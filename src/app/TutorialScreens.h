#pragma once
/// Fills the navigation entries of the tutorials: the new-player battle that the start flow
/// opens.
namespace pq {
void fillTutorialScreens();
}
