#pragma once
/// Checks the texts a scene shows, as a player would see them: every label stays on the screen
/// and inside the picture that holds it (its panel), no two labels overlap, no picture of the same
/// layer covers part of one, and each label's colour stands out from what lies behind it by at
/// least a contrast floor. Labels under a popup, inside a scrolling clip or faded out are left
/// alone. Screen tests call it on what they build; the script driver's text walk on every screen.
#include "engine/Geometry.h"
#include "engine/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Node;
}

namespace pq {

struct TextFault {
    enum Kind { OffScreen, OutOfPanel, Overlap, Covered, LowContrast };
    Kind kind = OffScreen;
    /// The label's text, and the other label's text or the covering picture.
    std::string text, other;
    /// The text's box on the screen (y up).
    eng::Rect box;
    /// Where the label stands: the kinds of the nodes from the scene down to it.
    std::string path;
    double contrast = 0;
    /// One line: what is wrong, with the texts, boxes and the label's path.
    std::string describe() const;
};

/// A layer whose content a camera moves and scales, as the battlefield's: its texts follow what
/// they name and may stand partly off the screen or under a passing body, as a scrolled list's
/// do; the check leaves them alone the same way.
class MovingWorld {
public:
    virtual ~MovingWorld() = default;
};

/// A widget that follows one character across the battlefield, as a name plate does. It belongs
/// to the moving world as the battlefield's own texts do, though a layer over the camera keeps
/// it at a constant size: where the characters crowd (a boss and its summons on one spot), their
/// plates crowd with them, and that is the game's state, not a fault of a screen's layout. The
/// check judges each such widget only against itself: its texts must fit its own pictures, and
/// it is never taken for another text's box, cover or neighbour, nor held to the window's edge.
class FollowsCharacter {
public:
    virtual ~FollowsCharacter() = default;
};

/// A character drawn from parts (its body, its weapon and the weapon's level): the parts make
/// one figure, whose boxes cross each other where the pictures are clear, so a text on one part
/// is never taken as covered by another part of the same figure.
class CharacterFigure {
public:
    virtual ~CharacterFigure() = default;
};

/// What crosses the screen for a moment, as fireworks, a sparkle or a fading notice do: a text
/// it passes over is not laid out wrong, and is readable again a moment later, so the check
/// judges its pictures and texts only against each other (a notice's text still has to fit its
/// plate), never against the screen's. A text that stays under a picture is still found.
class PassingEffect {
public:
    virtual ~PassingEffect() = default;
    /// Whether it is passing now (a panel that slides in and out passes only while it moves).
    virtual bool passingNow() const { return true; }
};

/// The least contrast ratio of a text's colour against what lies behind it (1 to 21).
inline constexpr double kContrastFloor = 3.0;
/// How far a text may reach past its panel or into another, in points (antialiased edges).
inline constexpr float kTextSlack = 3;

/// `backdrop`: the frame as drawn without its labels (`drawWithoutLabels`); when empty, the
/// contrast is not checked. `frame`: the frame as drawn, from which a strip of digit pictures'
/// own rim is read (without it a strip is judged against the backdrop alone).
std::vector<TextFault> checkTexts(const eng::Node* scene, const eng::Image& backdrop = {},
                                  const eng::Image& frame = {});
/// Draws the scene with its labels hidden and reads the pixels back (needs a GL context; empty
/// without one). The scene is as it was afterwards.
eng::Image drawWithoutLabels(eng::Node* scene);
/// A text made longer as a translation might make it, for the walk's long-texts run: each line
/// grows by half its length (at least a few letters) with its own words again, a CJK line with
/// its own characters. A text without letters (a number, a price, a count) stays as it is.
std::string longText(std::string_view text);
/// The contrast ratio of two colours by their relative luminance.
double contrastRatio(eng::Color3B a, eng::Color3B b);

} // namespace pq
