#pragma once
/// Fills the navigation entries of the pet screens.
namespace pq {
void fillPetScreens();
} // namespace pq
