/*
 * Builds the round banner: a text picture, a number label placed beside it by language and, on
 * boss maps, a goal panel. The node() factories construct the object and then call build, and the
 * boss one goes on to buildGoal only when the battle record names a goal. Layout is worked out in
 * pixels, so positions and sizes pass through the pixel variants of the node calls. A picture that
 * cannot be made is left out, and the rest is still placed.
 */
#include "battle/scenes/hud/WRound.h"

#include "battle/sim/WBattleGlobal.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <algorithm>
#include <string>

namespace {

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

/// Where the round number stands beside the text picture, by language.
struct NumberPlace {
    eng::Vec2 anchor;
    eng::Vec2 position;
};

// Returns pixels. With the text at 0 and 120 wide, "en" puts the number's left edge at 0 + 60 + 10
// = 70, so more digits grow to the right, away from the text. A boss banner in "ja" or "pt"
// centres it at 80 instead, where a second digit widens it both ways.
NumberPlace numberPlace(const std::string& language, bool boss, float tx, float tw) {
    const eng::Vec2 centred(0.5f, 0.5f), left(0, 0.5f);
    if (language == "ko") return {centred, {0, 2}};
    if (language == "ja" || language == "pt")
        return boss ? NumberPlace{centred, {tx + tw / 2 + 20, 2}}
                    : NumberPlace{left, {tx + tw / 2 + 10, 2}};
    if (language == "en") return {left, {tx + tw / 2 + 10, 2}};
    return {centred, {-20, 2}};
}

/// One piece of the goal panel: where it stands and how large it is drawn.
struct Piece {
    eng::Vec2 at;
    float scale = 1;
};

} // namespace

eng::Ptr<WRound> WRound::node() {
    auto banner = eng::Ptr<WRound>::adopt(new WRound());
    banner->build(false);
    return banner;
}

eng::Ptr<eng::LabelAtlas> WRound::digits(std::string_view text) {
    const float s = contentScale();
    // The digit cell is given in pixels and divided by the content scale: at scale 2, 30 by 41
    // becomes 15 by 20, the half being cut off. Glyphs are counted from '0', so the text should
    // hold digits only.
    return eng::LabelAtlas::create(text, kDigits, int(kDigitWidth / s), int(kDigitHeight / s),
                                   U'0');
}

void WRound::build(bool boss) {
    text_ = pq::plistSprite(kText);
    // Both stay 0 when the text picture is missing, and the number is then placed as if beside a
    // text of no width.
    float tx = 0, tw = 0;
    if (text_) {
        text_->setPosition(eng::Vec2(0, 0));
        addChild(text_);
        tx = text_->positionInPixels().x;
        tw = text_->contentSizeInPixels().width;
    }
    number_ = digits("1");
    if (!number_) return;
    const NumberPlace place = numberPlace(pq::ui::language(), boss, tx, tw);
    number_->setAnchorPoint(place.anchor);
    number_->setPositionInPixels(place.position);
    addChild(number_);
}

void WRound::roundNum(int n) {
    if (number_) number_->setString(std::to_string(n));
}

// ---- The boss-map banner ---------------------------------------------------------------------

eng::Ptr<WBossRound> WBossRound::node() {
    auto banner = eng::Ptr<WBossRound>::adopt(new WBossRound());
    banner->build(true);
    const WBattleGlobal& record = WBattleGlobal::shared();
    // The record's text is the file name of the goal picture. For "-1" or an empty text no panel
    // is made, and setTargetShow then has nothing to act on.
    if (record.bossMapText != kNoGoal && !record.bossMapText.empty())
        banner->buildGoal(record.bossMapText, record.gotoBattleExtra);
    return banner;
}

void WBossRound::buildGoal(const std::string& goalName, int limit) {
    const std::string& lang = pq::ui::language();
    const bool en = lang == "en", ja = lang == "ja", pt = lang == "pt";
    // A limit outside 1 to 99, such as 0 or 100, drops both the number and the round picture, and
    // the goal picture moves to the shorter layout.
    const bool limited = isLimited(limit);

    goal_ = eng::Node::create();
    goal_->setPosition(eng::Vec2(0, 0));
    goal_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(goal_);

    float width = 0, height = 0;
    // "ja" and "pt" count their pictures at half width, whatever they are drawn at.
    const float widthShare = ja || pt ? 0.5f : 1.0f;
    auto add = [&](const std::string& path, Piece piece) {
        eng::Ptr<eng::Node> picture = pq::plistSprite(path);
        if (!picture) return;
        // Anchored at the top left, so each piece's position is its upper left corner and a
        // negative y hangs it below the panel's origin.
        picture->setAnchorPoint(eng::Vec2(0, 1));
        if (piece.scale != 1) picture->setScale(piece.scale);
        picture->setPositionInPixels(piece.at);
        goal_->addChild(picture);
        const eng::Size size = picture->contentSizeInPixels();
        // Widths add up while the height is that of the tallest picture. A picture 200 wide counts
        // 200 in "en" and 100 in "ja"; gaps between pieces do not count.
        width += size.width * widthShare;
        height = std::max(height, size.height);
    };

    const std::string folder = kGoalFolder;
    add(folder + "target.png", en   ? Piece{{100, -20}}
                               : ja ? Piece{{-60, -30}, 0.5f}
                               : pt ? Piece{{100, -30}, 0.7f}
                                    : Piece{{-60, -30}});
    if (limited) {
        // The label bypasses add, so it does not enter the panel's size.
        if (eng::Ptr<eng::LabelAtlas> label = digits(std::to_string(limit))) {
            eng::Vec2 anchor(0.5f, 0.5f), at;
            if (en)
                at = {640, -90};
            else if (ja)
                at = {180, -45};
            else if (pt)
                at = {490, -55};
            else if (lang == "ko")
                at = {140, -50};
            else
                anchor = {0, 0.5f}, at = {115, -52};
            label->setAnchorPoint(anchor);
            label->setPositionInPixels(at);
            goal_->addChild(label);
        }
        add(folder + "target_round.png", en   ? Piece{{300, -70}}
                                         : ja ? Piece{{210, -30}, 0.5f}
                                         : pt ? Piece{{525, -30}, 0.7f}
                                              : Piece{{180, -30}});
        add(folder + goalName, en   ? Piece{{250, -30}}
                               : ja ? Piece{{420, -30}, 0.5f}
                               : pt ? Piece{{150, -80}, 0.5f}
                                    : Piece{{310, -30}});
    } else {
        add(folder + goalName, Piece{{180, -30}, ja || pt ? 0.5f : 1.0f});
    }
    // Comes last because each add above changes the totals.
    goal_->setContentSizeInPixels(eng::Size(width, height));
}

void WBossRound::setTargetShow(bool visible) {
    if (goal_) goal_->setVisible(visible);
}
