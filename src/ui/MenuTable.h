#pragma once
/// Button menus built from tables of `tagMenuItemCorrespond` rows: one picture item a row, in
/// order, tagged with the row's tag and calling the row's callback. The flags choose the items'
/// anchor: 1 top (else 4 bottom), 8 left (else 0x20 right); the centre otherwise.
#include "engine/Menu.h"
#include "ui/RadioGroupMenu.h"

#include <span>

namespace pq {

enum MenuTableFlag : int {
    kMenuItemTop = 0x1,
    kMenuItemBottom = 0x4,
    kMenuItemLeft = 0x8,
    kMenuItemRight = 0x20,
};

/// The anchor the flags give an item.
eng::Vec2 menuTableAnchor(int flags);

/// Adds one item a row to the menu (rows whose pictures cannot be made are skipped); true.
bool addMenuItemsFromTable(eng::Menu* menu, std::span<const ::tagMenuItemCorrespond> rows,
                           int flags);
/// A new menu filled from the rows; empty for an empty table.
eng::Ptr<eng::Menu> createMenuFromTable(std::span<const ::tagMenuItemCorrespond> rows, int flags);

} // namespace pq
