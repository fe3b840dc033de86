/*
 * Builds a menu from a table of picture rows: createMenuFromTable makes the menu and passes it to
 * addMenuItemsFromTable, which anchors each item by the flags.
 */
#include "ui/MenuTable.h"

#include "ui/Pictures.h"

namespace pq {

eng::Vec2 menuTableAnchor(int flags) {
    eng::Vec2 anchor(0.5f, 0.5f);
    // Top is tested before bottom and left before right, so the first of a pair wins: 0x1 | 0x4 |
    // 0x20 gives (1, 1).
    if (flags & kMenuItemTop)
        anchor.y = 1;
    else if (flags & kMenuItemBottom)
        anchor.y = 0;
    if (flags & kMenuItemLeft)
        anchor.x = 0;
    else if (flags & kMenuItemRight)
        anchor.x = 1;
    return anchor;
}

bool addMenuItemsFromTable(eng::Menu* menu, std::span<const ::tagMenuItemCorrespond> rows,
                           int flags) {
    for (const ::tagMenuItemCorrespond& row : rows) {
        auto item = plistItem(row.normal, row.selected, row.disabled, nullptr);
        if (!item) continue;
        item->setAnchorPoint(menuTableAnchor(flags));
        // A row without a callback still gets its item.
        if (row.callback) item->setCallback(row.callback);
        menu->addChild(item, 0, row.tag);
    }
    return true;
}

eng::Ptr<eng::Menu> createMenuFromTable(std::span<const ::tagMenuItemCorrespond> rows, int flags) {
    auto menu = eng::Menu::create();
    if (!rows.empty()) addMenuItemsFromTable(menu, rows, flags);
    return menu;
}

} // namespace pq
