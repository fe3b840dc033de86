#include "battle/scenes/loading/OverlayFrame.h"

#include "battle/scenes/loading/WBFace.h"
#include "battle/scenes/loading/WBItemIcon.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "engine/Director.h"

namespace overlay {

namespace {

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

} // namespace

float follow(eng::Node& overlay, const eng::Node* followed) {
    if (followed) {
        overlay.setPosition(followed->position());
        overlay.setScaleX(followed->scaleX());
        overlay.setScaleY(followed->scaleY());
    }
    const float zoom = overlay.scaleX();
    return zoom == 0 ? 1 : 1 / zoom;
}

void placePlate(eng::Node& plate, const eng::Node* fighter, bool gone, bool invisible, bool ally,
                float keep) {
    if (!fighter || gone) {
        plate.setVisible(false);
        return;
    }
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
        if (!row->isVisible() || !fighter) continue;
        row->setPosition(
            eng::Vec2(fighter->position().x, fighter->position().y + 100 / contentScale()));
        row->setScale(keep);
    }
}

void placeFaces(eng::Node& overlay, const std::vector<eng::Ptr<WBFace>>& faces) {
    const eng::Size win = eng::Director::instance().winSize();
    const eng::Vec2 bottomLeft = overlay.convertToNodeSpace(eng::Vec2(0, 0));
    const eng::Vec2 topRight = overlay.convertToNodeSpace(eng::Vec2(win.width, win.height));
    for (const auto& face : faces) {
        const eng::Node* fighter = face->fighter();
        if (!fighter) continue;
        const eng::Vec2 at = WBNotScaleLayer::clampFace(fighter->position(), face->contentSize(),
                                                        bottomLeft, topRight);
        face->setPosition(eng::Vec2(at.x, at.y + 80 / contentScale()));
    }
}

void placeMarker(eng::Sprite& marker, const eng::Node* over, float& offset, bool& rising,
                 float dt) {
    if (!over) {
        marker.setVisible(false);
        return;
    }
    marker.setVisible(true);
    if (rising) {
        offset += WBNotScaleLayer::kMarkerSpeed * dt;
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
        item->setAnchorPoint(eng::Vec2(0, 0));
        item->setPosition(eng::Vec2(0, 0));
        back->addChild(item, 0, 0);
    }
    return back;
}

} // namespace overlay
