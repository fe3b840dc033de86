#pragma once
/// Fills the navigation entries of the community screens and the feedback box.

namespace pq {

void fillCommunityScreens();

} // namespace pq
