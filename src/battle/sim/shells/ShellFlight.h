#pragma once
/// The arithmetic of a flying shell, shared by every shell kind of every battle: one fixed step
/// a frame under wind and gravity, when a shell has left the map, how it turns while it flies,
/// the height label's number and place, the homing search and the crater cut. Plain functions
/// that need no window, so every client gets the same flight from the same inputs.
#include "engine/Ref.h"

#include <box2d/b2_math.h>

#include <optional>
#include <span>

class WMover;
class WBPixelByte;
class WBPixelSprite;
class WImage;
struct CraterMask;
namespace eng {
class Label;
class Node;
struct Rect;
} // namespace eng

namespace wb {

/// Map margins: a shell this far beyond the left, right or bottom edge has left the map.
inline constexpr float kShellMapMargin = 100.0f;
/// A shell that no gravity pulls back (homing, straight, a pet's) and that flew this far above
/// the top of the map will never come back, and is removed.
inline constexpr float kShellTopMargin = 1000.0f;
/// The speed of a homing shell, pixels a frame, and the reach of its search.
inline constexpr float kHomingSpeed = 20.0f;
inline constexpr float kHomingReach = 200.0f;
/// Frames a shell counts up to; it may home only once it has counted them all.
inline constexpr int kShellFrameLimit = 30;
/// Degrees a spinning shell turns each frame.
inline constexpr float kSpinStep = 14.0f;

/// One flight step: acceleration += wind + gravity unless `noGravity`, then the motion step.
/// The acceleration is left as it was used; the caller zeroes it at the end of its frame.
void shellStep(WMover& shell, b2Vec2 wind, b2Vec2 gravity, bool noGravity);

/// x < -100, x > mapWidth + 100 or y < -100; with `topBound` also y above `mapHeight` + 1000.
bool isOutOfMap(b2Vec2 pos, float mapWidth, float mapHeight = 0, bool topBound = false);

/// The sprite rotation of a flying shell: facing its velocity when `facesFlight` is non-zero,
/// else spinning 14 degrees a frame from `current`.
float flightRotation(b2Vec2 velocity, int facesFlight, float current);

/// The height label's number: trunc(top - float(trunc(y))) / -10, truncating towards zero;
/// how many tens of pixels the shell is above the screen's top (0 or less: not above).
int heightAboveScreen(float screenTop, float y);
/// The label's x: trunc(float(trunc(x)) - screenLeft), kept within 105..860.
int heightLabelX(float x, float screenLeft);

/// Places a shell's height label in the heads-up display: over the shell's x with how many tens
/// of pixels it flies above the screen, or out of sight when it is not above. Without `move`
/// the text changes but the label stays where it is.
void placeHeightLabel(eng::Label& label, const eng::Node& field, b2Vec2 pos, bool move = true);
/// Puts a new shell's body at `position` with `velocity`: its centre at the middle of its
/// sprite, a radius of a quarter of the sprite's width.
void placeShell(eng::Node& sprite, WMover& body, b2Vec2 position, b2Vec2 velocity);
/// A new shell's height label, added to the heads-up display `hud` (none without one). One
/// label a volley shows: once `volleyShown` (the shooter's mark, when it has one) is set, the
/// volley's further shells get a hidden one.
eng::Ptr<eng::Label> addHeightLabel(eng::Node* hud, bool* volleyShown);
/// Takes a shell's height label off the display.
void dropHeightLabel(eng::Ptr<eng::Label>& label);

/// One candidate of a homing search.
struct HomingCandidate {
    b2Vec2 pos{0, 0};
    bool eligible = false;
};
/// The index of the nearest eligible candidate strictly nearer than 200 pixels, the first of
/// equally near ones; none when no candidate qualifies.
std::optional<size_t> nearestTarget(b2Vec2 from, std::span<const HomingCandidate> candidates);
/// The homing velocity towards a target: the unit vector times 20 (a target on the shell
/// itself gives a zero velocity).
b2Vec2 homingVelocity(b2Vec2 from, b2Vec2 target);

/// A body's centre in its parent's space: its centre offset plus its anchor point (pixels),
/// through its node-to-parent transform.
b2Vec2 bodyCentre(const eng::Node& body, b2Vec2 centreOffset);
/// Whether a disc at `point`, given in the node space of `space`, meets one of `character`'s
/// hit rectangles (given in the character's own node space); the first that meets answers.
bool discMeetsRects(b2Vec2 point, float radius, const eng::Node* space, const eng::Node& character,
                    std::span<const eng::Rect> rects);

/// Cuts a blast's crater at `point` (truncated to whole pixels): the byte map first, then every
/// terrain piece in order, each piece that changed sending its picture to the texture. The
/// images are set on the map and the pieces for this cut. False when no piece changed.
bool cutCrater(WBPixelByte* byteMap, std::span<WBPixelSprite* const> pieces, const WImage* burn,
               const CraterMask* mask, b2Vec2 point, float radius);

} // namespace wb
