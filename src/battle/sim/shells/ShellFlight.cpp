/*
 * Holds the calculations a shell needs between its start and its crater, with the state kept by
 * the caller. A shell is placed once, then stepped, tested against the map's edges and turned each
 * frame, while its height label follows it in screen space. Hit tests and the homing search work
 * on positions in pixels and convert to node space only where a transform needs it. The crater cut
 * changes the collision map and the visible terrain with the same circle, so the two stay in step.
 */
#include "battle/sim/shells/ShellFlight.h"

#include "base/Format.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WBRect.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WMover.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"

#include <cmath>

namespace wb {

namespace {
constexpr float kDegrees = 57.29578f;
constexpr float kLabelLeftMost = 105, kLabelRightMost = 860;
/// The height label stands at this height in the HUD.
constexpr float kHeightLabelY = 625.0f;
/// Where the height label waits while the shell is below the screen's top.
const eng::Vec2 kHeightLabelHidden(-100, -100);
} // namespace

void shellStep(WMover& shell, b2Vec2 wind, b2Vec2 gravity, bool noGravity) {
    if (!noGravity) {
        // Added, not assigned: a push already in the acceleration counts too, and one left from
        // the last frame would count twice.
        shell.accel.x += wind.x + gravity.x;
        shell.accel.y += wind.y + gravity.y;
    }
    shell.updatePostion();
}

bool isOutOfMap(b2Vec2 pos, float mapWidth, float mapHeight, bool topBound) {
    // The edges themselves still count as inside: x = -100 stays, x = -100.5 is out.
    if (pos.x < -kShellMapMargin || pos.x > mapWidth + kShellMapMargin || pos.y < -kShellMapMargin)
        return true;
    // A position that is not a number never compares, so it would fly for ever.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return true;
    return topBound && pos.y > mapHeight + kShellTopMargin;
}

float flightRotation(b2Vec2 velocity, int facesFlight, float current) {
    // A shell with no sideways speed spins backwards, like one flying left.
    if (facesFlight == 0) return velocity.x > 0 ? current + kSpinStep : current - kSpinStep;
    const float angle = float(std::atan2(velocity.y, velocity.x) * kDegrees);
    if (velocity.x < 0) return -angle - 3.1415927f;
    // The sign is turned round: a velocity of (10, 10) has an angle of 45 degrees and gives a
    // rotation of -45.
    if (velocity.x > 0) return -angle;
    if (velocity.y > 0) return -90;
    if (velocity.y < 0) return 90;
    // A shell at rest has no direction to face, so it keeps the rotation it had.
    return current;
}

int heightAboveScreen(float screenTop, float y) {
    // With the screen's top at 600, y = 655.7 gives int(600 - 655) = -55 and so 5. At y = 605 the
    // result is 0, so the label first shows at a full 10 pixels.
    return int(screenTop - float(int(y))) / -10;
}

int heightLabelX(float x, float screenLeft) {
    // With the screen's left edge at 200, x = 500.9 gives 300; x = 250 gives 50, which is raised
    // to 105.
    int labelX = int(float(int(x)) - screenLeft);
    if (labelX <= int(kLabelLeftMost) - 1) labelX = int(kLabelLeftMost);
    if (labelX > int(kLabelRightMost)) labelX = int(kLabelRightMost);
    return labelX;
}

void placeHeightLabel(eng::Label& label, const eng::Node& field, b2Vec2 pos, bool move) {
    eng::Director& director = eng::Director::instance();
    const float scale = director.contentScaleFactor();
    const eng::Size window = director.winSize();
    // The window's edges are taken through the field's own transform, so they stay right when the
    // field is scrolled or scaled. The factor turns points into the pixels that shell positions
    // use.
    const float top =
        field.convertToNodeSpace(director.convertToGL(eng::Vec2(window.width, 0))).y * scale;
    const float left =
        field.convertToNodeSpace(director.convertToGL(eng::Vec2(0, window.height))).x * scale;
    const int tens = heightAboveScreen(top, pos.y);
    if (tens > 0) {
        label.setString(Format(WKVT_GLOBAL.getClientText("E_BOMBOUT_HIGHT"), tens));
        if (move)
            label.setPositionInPixels(eng::Vec2(float(heightLabelX(pos.x, left)), kHeightLabelY));
    } else {
        label.setPositionInPixels(kHeightLabelHidden);
    }
}

void placeShell(eng::Node& sprite, WMover& body, b2Vec2 position, b2Vec2 velocity) {
    const eng::Size size = sprite.contentSizeInPixels();
    const eng::Vec2 anchor = sprite.anchorPointInPixels();
    // The offset runs from the anchor to the sprite's middle; a centred anchor gives (0, 0).
    // bodyCentre adds the anchor back.
    body.centreOffset = b2Vec2(size.width / 2 - anchor.x, size.height / 2 - anchor.y);
    body.radius = size.width / 4;
    // Both positions start equal, so the first step does not begin with a path from some older
    // place.
    body.pos = body.prevPos = position;
    body.velocity = velocity;
    sprite.setPositionInPixels(eng::Vec2(position.x, position.y));
}

eng::Ptr<eng::Label> addHeightLabel(eng::Node* hud, bool* volleyShown) {
    if (!hud) return nullptr;
    const float scale = eng::Director::instance().contentScaleFactor();
    eng::Ptr<eng::Label> label =
        eng::Label::create("A", "Helvetica", scale == 2.0f ? 13.0f : 26.0f);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Out of sight, where the flight puts it while the shell is below the screen's top, until
    // the first step places it: its placeholder text never shows in the window's corner.
    label->setPositionInPixels(kHeightLabelHidden);
    hud->addChild(label.get(), 0, 0);
    if (volleyShown) {
        if (!*volleyShown)
            *volleyShown = true;
        else
            label->setVisible(false);
    }
    return label;
}

void dropHeightLabel(eng::Ptr<eng::Label>& label) {
    if (!label) return;
    label->removeFromParent(true);
    label = nullptr;
}

std::optional<size_t> nearestTarget(b2Vec2 from, std::span<const HomingCandidate> candidates) {
    std::optional<size_t> best;
    // Starting at the reach lets one strict comparison do two jobs: a candidate at exactly 200 is
    // refused, and of two equally near ones the earlier stays.
    float bestDistance = kHomingReach;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!candidates[i].eligible) continue;
        const b2Vec2 d = sub(candidates[i].pos, from);
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

b2Vec2 homingVelocity(b2Vec2 from, b2Vec2 target) {
    // From (0, 0) towards (30, 40) the unit vector is (0.6, 0.8) and the velocity (12, 16).
    return mul(unit(sub(target, from)), kHomingSpeed);
}

b2Vec2 bodyCentre(const eng::Node& body, b2Vec2 centreOffset) {
    const eng::Vec2 anchor = body.anchorPointInPixels();
    // Going through the transform makes the body's scale, flip and rotation count.
    const eng::Vec2 at = body.nodeToParentTransform().apply(
        eng::Vec2(centreOffset.x + anchor.x, centreOffset.y + anchor.y));
    return b2Vec2(at.x, at.y);
}

bool discMeetsRects(b2Vec2 point, float radius, const eng::Node* space, const eng::Node& character,
                    std::span<const eng::Rect> rects) {
    const float scale = eng::Director::instance().contentScaleFactor();
    // The point goes from pixels to points, through world space into the character's space, and
    // back to pixels to match the rectangles. Without a space it is taken as a world position.
    eng::Vec2 local(point.x / scale, point.y / scale);
    if (space) local = space->convertToWorldSpace(local);
    local = character.convertToNodeSpace(local);
    const b2Vec2 inCharacter(local.x * scale, local.y * scale);
    for (const eng::Rect& rect : rects)
        if (WBUtil::RectOvelap(inCharacter, radius, rect)) return true;
    return false;
}

bool cutCrater(WBPixelByte* byteMap, std::span<WBPixelSprite* const> pieces, const WImage* burn,
               const CraterMask* mask, b2Vec2 point, float radius) {
    // Truncated once here, so the byte map and each piece cut the same circle: (120.9, 80.2) with
    // radius 30.7 becomes (120, 80) with 30.
    const float x = float(int(point.x)), y = float(int(point.y)), r = float(int(radius));
    if (byteMap) {
        byteMap->setBreakCircleImage(burn, mask);
        byteMap->drawBreaken(x, y, r);
    }
    bool changed = false;
    for (WBPixelSprite* piece : pieces) {
        if (!piece) continue;
        piece->setBreakCircleImage(burn, mask);
        // No early exit after a change, since one crater may lie across several pieces.
        if (piece->drawBreaken(x, y, r)) {
            piece->UpdateImgToTexture();
            changed = true;
        }
    }
    return changed;
}

} // namespace wb
