#pragma once
/// Where the speech bubble puts its text: the label's area and position inside the bubble
/// picture, and the scales of picture and label, by the bubble's shape, the language, the step
/// of the new-player guide, whether the guide runs, and the story mode of the boss talks. A
/// pure table, so that the rules can be read and tested without a bubble on screen.
#include "engine/Geometry.h"

#include <string_view>

namespace pq {

/// A: box 1; B: box 2; C: box 1 mirrored vertically; D: box 2 mirrored horizontally.
enum class BubbleShape { A, B, C, D };

constexpr BubbleShape bubbleShape(bool flip, bool second) {
    return flip ? (second ? BubbleShape::D : BubbleShape::C)
                : (second ? BubbleShape::B : BubbleShape::A);
}

struct BubbleLayout {
    /// Label width: widthFactor x W - widthCut / s points (W the picture's width in points).
    float widthFactor = 1;
    float widthCut = 0;
    /// Label height as a fraction of the picture's height; 0 lets the text grow.
    float heightFactor = 0;
    /// Label position: x in pixels, y as a fraction of the picture's height in pixels.
    float labelX = 0;
    float labelYFraction = 0;
    eng::Vec2 pictureScale{1, 1};
    /// Where the picture stands in the bubble, in pixels.
    eng::Vec2 pictureOffset{0, 0};
    eng::Vec2 labelScale{1, 1};
};

BubbleLayout bubbleLayout(BubbleShape shape, std::string_view language, int step, bool guideRunning,
                          bool storyMode);

} // namespace pq
