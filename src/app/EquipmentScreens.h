#pragma once
/// Fills the navigation entries of the equipment hall: its entry, its function screens, the
/// shop as the hall opens it, and rebirth.
namespace pq {
void fillEquipmentScreens();
}
