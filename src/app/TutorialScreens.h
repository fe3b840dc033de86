#pragma once
/// Fills the navigation entries of the tutorials: the new-player battle that the start flow
/// opens, and the message popup and the bubble sequencer that no screen opens.
namespace pq {
void fillTutorialScreens();
}
