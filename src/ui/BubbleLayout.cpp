/*
 * Computes the label's area, position and counter-scale inside a speech bubble from constant
 * tables and per-step exceptions. Story mode takes its own table and returns early. Otherwise one
 * base set is chosen by language and guide state, and the Japanese and English corrections then
 * overwrite parts of it, so later writes win. The label scales come last and work against picture
 * scales set near the start, so the two have to be changed together.
 */
#include "ui/BubbleLayout.h"

namespace pq {

namespace {

enum class Lang { Chinese, English, Japanese, Portuguese, Other };

// Codes must match exactly: "zh-Hans" gives Chinese, but a code with a region such as "en-US"
// falls through to Other.
Lang languageOf(std::string_view code) {
    if (code == "zh-Hans" || code == "zh-Hant") return Lang::Chinese;
    if (code == "en") return Lang::English;
    if (code == "ja") return Lang::Japanese;
    if (code == "pt") return Lang::Portuguese;
    return Lang::Other;
}

struct Cell {
    float cut, x, yFraction;
};
/// Rows by shape A, B, C, D.
using Table = Cell[4];

constexpr Table kStory = {{85, 50, 0.55f}, {85, 40, 0.5f}, {85, 50, 0.46f}, {85, 72, 0.5f}};
constexpr Table kPlain = {{70, 40, 0.6f}, {85, 35, 0.5f}, {85, 45, 0.5f}, {85, 65, 0.5f}};
constexpr Table kGuide = {{60, 35, 0.55f}, {60, 45, 0.5f}, {85, 50, 0.45f}, {85, 65, 0.5f}};
constexpr float kGuideChineseBoxTwoCut = 85;
constexpr Table kPortuguese = {{60, 30, 0.55f}, {70, 40, 0.5f}, {85, 50, 0.5f}, {85, 65, 0.5f}};
/// Japanese positions, after whichever set applied.
constexpr Cell kJapanesePositions[4] = {
    {0, 50, 0.55f}, {0, 30, 0.5f}, {0, 50, 0.46f}, {0, 58, 0.5f}};

constexpr float kStoryPictureScaleX = 1.3f;
constexpr eng::Vec2 kStoryBoxTwoOffset{-100, 0};

void place(BubbleLayout& l, float cut, float x, float y) {
    l.widthCut = cut;
    l.labelX = x;
    l.labelYFraction = y;
}

/// The picture's scale by guide step (step 3, 5, 7, 17, 19), whether the guide runs or not.
eng::Vec2 stepPictureScale(Lang lang, int step) {
    switch (step) {
    case 3:
        switch (lang) {
        case Lang::English: return {1.3f, 0.9f};
        case Lang::Japanese: return {1, 1};
        case Lang::Portuguese: return {1.2f, 0.9f};
        default: return {1.2f, 1.3f};
        }
    case 5: return lang == Lang::English ? eng::Vec2{1.1f, 1} : eng::Vec2{1, 1};
    case 7: return lang == Lang::English ? eng::Vec2{1.2f, 1} : eng::Vec2{1, 1};
    case 17: return {1, 0.7f};
    case 19: return {0.7f, 0.7f};
    default: return {1, 1};
    }
}

// Starts from the shape's row; a step's exception then replaces all three values and sets the
// label height too, whatever the shape. Step 2, for example, ends with cut 50, height 0.6, x 35
// and y 0.2 for all four shapes.
void portugueseSet(BubbleLayout& l, int shape, int step, bool guide) {
    const Cell& c = kPortuguese[shape];
    place(l, c.cut, c.x, c.yFraction);
    // The order is cut, height, x, y, unlike Cell, which has no height; the braced values below
    // depend on it.
    struct Exception {
        float cut, height, x, y;
    };
    auto apply = [&](Exception e) {
        place(l, e.cut, e.x, e.y);
        l.heightFactor = e.height;
    };
    switch (step) {
    case 0:
        if (guide) apply({60, 0.7f, 40, 0.5f});
        break;
    case 2: apply({50, 0.6f, 35, 0.2f}); break;
    case 3: apply({50, 0.7f, 50, 0.5f}); break;
    case 5: apply({50, 0.6f, 35, 0.4f}); break;
    // Height 0 lets the label grow with its text at this step.
    case 6: apply({60, 0, 20, 0.25f}); break;
    case 7: apply({60, 0.6f, 35, 0.5f}); break;
    default: break;
    }
}

// Reached while the guide runs, for Chinese, English and the languages without a set of their own.
// The step cases refine the row already placed, so a case that writes only widthCut keeps the
// row's position.
void guideSet(BubbleLayout& l, Lang lang, int shape, int step) {
    const Cell& c = kGuide[shape];
    place(l, c.cut, c.x, c.yFraction);
    const bool chinese = lang == Lang::Chinese;
    if (shape == 1 && chinese) l.widthCut = kGuideChineseBoxTwoCut;
    switch (step) {
    case 3:
        // Only Chinese and English have their own position here; the other languages take
        // the Chinese one.
        if (lang == Lang::English)
            place(l, 50, 37, 0.6f);
        else
            place(l, 50, 40, 0.55f);
        break;
    case 5:
        if (chinese) place(l, shape == 0 ? 60 : 85, 40, 0.45f);
        if (lang == Lang::English) l.widthCut = 55;
        break;
    case 7:
        if (chinese) place(l, shape == 0 ? 60 : 85, 38, 0.48f);
        break;
    case 19: l.widthCut = 150; break;
    default: break;
    }
}

} // namespace

BubbleLayout bubbleLayout(BubbleShape shapeKind, std::string_view language, int step,
                          bool guideRunning, bool storyMode) {
    // The enum value is the row index in the tables, so the order of BubbleShape must match the
    // rows: D reads row 3.
    const int shape = static_cast<int>(shapeKind);
    BubbleLayout l;
    // Language, step and guide have no say here, so labelScale stays 1 and heightFactor stays 0.
    if (storyMode) {
        const Cell& c = kStory[shape];
        place(l, c.cut, c.x, c.yFraction);
        l.pictureScale.x = kStoryPictureScaleX;
        if (shapeKind == BubbleShape::B) l.pictureOffset = kStoryBoxTwoOffset;
        return l;
    }
    const Lang lang = languageOf(language);
    l.pictureScale = stepPictureScale(lang, step);

    if (lang == Lang::Portuguese) {
        portugueseSet(l, shape, step, guideRunning);
    } else if (guideRunning && lang != Lang::Japanese) {
        guideSet(l, lang, shape, step);
    } else {
        const Cell& c = kPlain[shape];
        place(l, c.cut, c.x, c.yFraction);
    }

    // Must follow the base set, whose place() call writes the same two fields. Japanese arrives
    // here with kPlain, of which only the width cut survives: shape A ends with cut 70, x 50 and y
    // 0.55.
    if (lang == Lang::Japanese) {
        l.labelX = kJapanesePositions[shape].x;
        l.labelYFraction = kJapanesePositions[shape].yFraction;
        if (step == 19 && shapeKind == BubbleShape::C) l.widthFactor = 0.8f;
    }
    if (lang == Lang::English && step == 0) {
        if (shapeKind == BubbleShape::A) {
            l.labelX = 35;
            l.labelYFraction = 0.55f;
        } else {
            l.pictureScale.x = 1.2f;
            l.labelX = 55;
            l.labelYFraction = 0.56f;
        }
    }

    // The label is scaled back against the picture so that the text keeps its size.
    if (step == 17) l.labelScale.y = 1 / 0.7f;
    // Picture and label scale multiply to 1: 0.7 x 1/0.7 on both axes here, and on y alone at step
    // 17.
    if (step == 19) l.labelScale = {1 / 0.7f, 1 / 0.7f};
    if (lang == Lang::English && step == 5) l.labelScale.x = 1 / 1.1f;
    if (lang == Lang::English && step == 7) l.labelScale.x = 1 / 1.2f;
    if (guideRunning && step == 3) {
        l.labelScale.x = 1 / 1.1f;
        const bool narrow =
            lang == Lang::English || lang == Lang::Japanese || lang == Lang::Portuguese;
        // Follows the heights in stepPictureScale, where Chinese has 1.3 and English and
        // Portuguese have 0.9.
        l.labelScale.y = narrow ? 1 / 0.9f : 1 / 1.3f;
    }
    if (lang == Lang::Japanese && step == 0 && shapeKind == BubbleShape::A) l.labelScale.y = 0.95f;
    return l;
}

} // namespace pq
