/*
 * Places the widgets that hang on fighters and builds their small pictures. An overlay first calls
 * follow, which copies the battlefield's position and scale, so fighters' positions can be used
 * directly as positions in the overlay; the scale it returns is then handed to placePlate and
 * placeRows. Distances given in pixels are divided by the content scale factor to become points.
 * Plate pictures come from a cache of places on shared texture pages, with the picture's own file
 * as the fallback.
 */
#include "battle/scenes/loading/OverlayFrame.h"

#include "base/Format.h"
#include "battle/scenes/loading/WBFace.h"
#include "battle/scenes/loading/WBItemIcon.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/TextAtlas.h"
#include "spritekit/zrQoxPlistSprite.h"
#include "ui/WBNum.h"

#include <map>

namespace overlay {

namespace {

constexpr const char* kRankBack = "gameResources/ui/Rebirth/reincarnation_rank_back%d.png";
constexpr const char* kRankDigits = "gameResources/ui/Rebirth/reincarnation_rank_num%d.png";
constexpr const char* kBloodBack = "gameResources/battle/hud/battle_hud_battleblood_back.png";
constexpr int kDigitWidth = 23, kDigitHeight = 29, kDigitCells = 10;
constexpr int kMaxLevel = 99;

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

/// The places of the overlay's pictures on the shared pages, by file; kept while the process
/// runs (a handful of small pictures), so that every plate draws the same place.
const eng::TextAtlas::Slot* pagePlace(const std::string& file) {
    // The map is never destroyed, so its slots are not released during shutdown. Its elements do
    // not move when others are inserted, which lets callers hold the returned pointers.
    static auto* places = new std::map<std::string, eng::TextAtlas::Slot>();
    if (auto it = places->find(file); it != places->end())
        return it->second ? &it->second : nullptr;
    eng::TextAtlas::Slot slot;
    if (std::optional<eng::Image> image = eng::Image::load(file))
        slot = eng::TextAtlas::instance().place(*image);
    // A failed load or placement is kept too, as an empty slot, so each file is tried once and
    // later calls go straight to the fallback.
    const eng::TextAtlas::Slot& kept = (*places)[file] = std::move(slot);
    return kept ? &kept : nullptr;
}

eng::Ptr<eng::Sprite> pagedCell(const std::string& file, int cell) {
    const eng::TextAtlas::Slot* place = pagePlace(file);
    if (!place) return nullptr;
    // The strip sits somewhere inside a larger page, so the cell is counted from the strip's own
    // origin: cell 7 starts 7 * 23 = 161 to the right of it.
    const eng::Rect strip = place->rect();
    return eng::Sprite::createWithTexture(place->texture(),
                                          eng::Rect(strip.origin.x + float(cell * kDigitWidth),
                                                    strip.origin.y, kDigitWidth, kDigitHeight));
}

eng::Ptr<eng::Label> plateLabel(const std::string& text, eng::Color3B colour, eng::Vec2 at) {
    // At a content scale factor of 2 half the point size covers the same number of pixels.
    const float size = contentScale() == 2 ? 13 : 26;
    eng::Ptr<eng::Label> label = eng::Label::create(text, "Helvetica", size);
    label->setColor(colour);
    label->setAnchorPoint(eng::Vec2(0, 0));
    label->setPosition(at);
    return label;
}

/// The level on the badge from the rank's strip of ten digits: one digit stands at the
/// number's place, two stand side by side about it.
void addLevel(eng::Node& plate, const std::string& strip, int level, eng::Vec2 at) {
    const eng::TextAtlas::Slot* place = pagePlace(strip);
    // The strip must hold ten cells of 23, so 230 in width; a narrower one, or one without a place
    // on a page, is left to WBNum, which reads the file itself.
    if (!place || place->rect().size.width < kDigitWidth * kDigitCells) {
        auto* digits = new WBNum(strip, kDigitCells, kDigitWidth, kDigitHeight, 0, 0);
        digits->setNum(level);
        digits->setPosition(at);
        plate.addChild(digits, 0, 0);
        return;
    }
    // Levels outside 0 to 99 are shown as 00. Level 7 puts a single 7 at `at`; level 42 puts the 4
    // at 11.5 to the left of it and the 2 at 11.5 to the right.
    const bool known = level >= 0 && level <= kMaxLevel;
    const int units = known ? level % 10 : 0, tens = known ? level / 10 : 0;
    const bool two = !known || level > 9;
    const float half = kDigitWidth / 2.0f;
    if (two)
        if (eng::Ptr<eng::Sprite> digit = pagedCell(strip, tens)) {
            digit->setPosition(eng::Vec2(at.x - half, at.y));
            plate.addChild(digit, 0, 0);
        }
    if (eng::Ptr<eng::Sprite> digit = pagedCell(strip, units)) {
        digit->setPosition(eng::Vec2(two ? at.x + half : at.x, at.y));
        plate.addChild(digit, 0, 0);
    }
}

} // namespace

eng::Ptr<eng::Sprite> pagedSprite(const std::string& file) {
    if (const eng::TextAtlas::Slot* place = pagePlace(file))
        return eng::Sprite::createWithTexture(place->texture(), place->rect());
    return zrQoxPlistSprite::spriteWithSpriteFrameName(file);
}

// A missing picture leaves out only its own part. `bar` in the result is null when the bar's
// picture cannot be had, so callers have to check it before setting the health.
PlateParts buildPlate(eng::Node& plate, int rebirthRank, int level, const std::string& name,
                      eng::Color3B colour, const std::string& barPicture) {
    PlateParts parts;
    if (eng::Ptr<eng::Sprite> badge = pagedSprite(Format(kRankBack, rebirthRank))) {
        badge->setPosition(eng::Vec2(-50, -2));
        plate.addChild(badge, 0, 0);
    }
    addLevel(plate, Format(kRankDigits, rebirthRank), level, eng::Vec2(-50, 8));
    // The lower copy of the name is shifted by one to the right and one down and is not returned;
    // changes made later through parts.name reach the upper copy only.
    plate.addChild(plateLabel(name, colour, eng::Vec2(-4, -1)), 0, 0);
    parts.name = plateLabel(name, colour, eng::Vec2(-5, 0));
    plate.addChild(parts.name, 0, 0);
    if (eng::Ptr<eng::Sprite> back = pagedSprite(kBloodBack)) {
        back->setAnchorPoint(eng::Vec2(0, 0));
        back->setPosition(eng::Vec2(-5, -18));
        plate.addChild(back, 0, 0);
    }
    if (eng::Ptr<eng::Sprite> fill = pagedSprite(barPicture))
        parts.bar = eng::ProgressTimer::create(fill.get());
    if (parts.bar) {
        parts.bar->setType(eng::ProgressTimer::Type::Bar);
        parts.bar->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
        parts.bar->setPercentage(100);
        parts.bar->setAnchorPoint(eng::Vec2(0, 0));
        // The bar has the same anchor and position as its back, so the back shows through where
        // the bar is not filled.
        parts.bar->setPosition(eng::Vec2(-5, -18));
        plate.addChild(parts.bar, 0, 0);
    }
    return parts;
}

// Without a battlefield to follow, the overlay keeps its last place and scale.
float follow(eng::Node& overlay, const eng::Node* followed) {
    if (followed) {
        overlay.setPosition(followed->position());
        overlay.setScaleX(followed->scaleX());
        overlay.setScaleY(followed->scaleY());
    }
    const float zoom = overlay.scaleX();
    // At a battlefield scale of 0.5 the children get 2 and so keep their size on screen. A scale
    // of zero returns 1 to avoid the division.
    return zoom == 0 ? 1 : 1 / zoom;
}

void placePlate(eng::Node& plate, const eng::Node* fighter, bool gone, bool invisible, bool ally,
                float keep) {
    if (!fighter || gone) {
        plate.setVisible(false);
        return;
    }
    // The two branches together make the plate visible exactly when the fighter is visible or an
    // ally, and call setVisible only on a change. A plate hidden for invisibility is still moved
    // below, so it is in place when it reappears.
    if (plate.isVisible() && invisible && !ally)
        plate.setVisible(false);
    else if (!plate.isVisible() && (!invisible || ally))
        plate.setVisible(true);
    plate.setPosition(
        eng::Vec2(fighter->position().x, fighter->position().y - 50 / contentScale()));
    plate.setScale(keep);
}

void placeRows(const std::vector<eng::Ptr<WBItemIcon>>& rows, float keep) {
    for (const auto& row : rows) {
        const eng::Node* fighter = row->fighter();
        // Hidden rows are not moved; they take their fighter's place on the first call after they
        // are shown.
        if (!row->isVisible() || !fighter) continue;
        row->setPosition(
            eng::Vec2(fighter->position().x, fighter->position().y + 100 / contentScale()));
        row->setScale(keep);
    }
}

void placeFaces(eng::Node& overlay, const std::vector<eng::Ptr<WBFace>>& faces) {
    const eng::Size win = eng::Director::instance().winSize();
    // The window's corners are taken into the overlay's space, because the fighters' positions are
    // in that space and the visible part of it changes with each pan and zoom.
    const eng::Vec2 bottomLeft = overlay.convertToNodeSpace(eng::Vec2(0, 0));
    const eng::Vec2 topRight = overlay.convertToNodeSpace(eng::Vec2(win.width, win.height));
    for (const auto& face : faces) {
        const eng::Node* fighter = face->fighter();
        if (!fighter) continue;
        const eng::Vec2 at = WBNotScaleLayer::clampFace(fighter->position(), face->contentSize(),
                                                        bottomLeft, topRight);
        // The lift of 80 pixels is added after the clamp, which works on the fighter's own
        // position.
        face->setPosition(eng::Vec2(at.x, at.y + 80 / contentScale()));
    }
}

// The caller keeps `offset` and `rising` from frame to frame. They are not changed while the
// marker is hidden, so the bobbing resumes where it stopped.
void placeMarker(eng::Sprite& marker, const eng::Node* over, float& offset, bool& rising,
                 float dt) {
    if (!over) {
        marker.setVisible(false);
        return;
    }
    marker.setVisible(true);
    if (rising) {
        offset += WBNotScaleLayer::kMarkerSpeed * dt;
        // A long frame can step past the end, so the offset is set back to the limit before the
        // direction turns: with a range of 50, a step from 49 to 52 ends at 50 and the next frame
        // goes down.
        if (offset > WBNotScaleLayer::kMarkerRange) {
            offset = WBNotScaleLayer::kMarkerRange;
            rising = false;
        }
    } else {
        offset -= WBNotScaleLayer::kMarkerSpeed * dt;
        if (offset < 0) {
            offset = 0;
            rising = true;
        }
    }
    marker.setPosition(
        eng::Vec2(over->position().x,
                  over->position().y + (offset + WBNotScaleLayer::kMarkerRest) / contentScale()));
}

eng::Ptr<eng::Sprite> rowIcon(const std::string& picture) {
    eng::Ptr<eng::Sprite> back = eng::Sprite::create("gameResources/battleitems/itembg.png");
    if (!back) return nullptr;
    if (eng::Ptr<eng::Sprite> item = eng::Sprite::create(picture)) {
        // The item and the background share their lower left corner. If the item's picture fails
        // to load, the bare background is returned.
        item->setAnchorPoint(eng::Vec2(0, 0));
        item->setPosition(eng::Vec2(0, 0));
        back->addChild(item, 0, 0);
    }
    return back;
}

} // namespace overlay
