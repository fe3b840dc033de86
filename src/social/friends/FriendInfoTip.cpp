/*
 * Builds the tip once, on first entry to the stage, from texts that an init call has stored
 * beforehand. The background step fixes the size that the later steps measure from. The head, gem,
 * line and skill blocks are then stacked downwards through a shared cursor, x_ and y_, so they
 * depend on the order in which build runs them. Coordinates grow upwards, so moving down means
 * subtracting from y_.
 */
#include "social/friends/FriendInfoTip.h"

#include "core/ClientTexts.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"

#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "widgets/PanelRules.h"
#include <algorithm>

using namespace eng;
namespace rules = pq::viewplayer;

namespace {
constexpr float kFontSize = 24;
constexpr float kImageSize = 130;
// Indexed by gem group, 0 to 2; the entries are text ids that addStone looks up before showing
// them.
constexpr const char* kGemTitles[3] = {"E_ATTACK_PROPERTY", "E_DEFEND_PROPERTY",
                                       "E_SPECIAL_PROPERTY"};

// Returns the label so the caller can read its measured size and place the next piece beside or
// below it.
Ptr<Label> text(Node* parent, const std::string& value, Vec2 anchor, Vec2 at) {
    Ptr<Label> label = Label::create(value, "Helvetica", kFontSize);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 2);
    return label;
}
} // namespace

Ptr<FriendInfoTip> FriendInfoTip::node() {
    return Ptr<FriendInfoTip>::adopt(new FriendInfoTip());
}

void FriendInfoTip::initFriendInfoTip(const std::vector<std::string>& texts, bool isWeapon) {
    texts_ = rules::tipTexts(texts);
    // The gem groups are parsed out of texts_, so texts_ has to be filled first.
    gems_ = rules::gemGroups(texts_.gems);
    weapon_ = isWeapon;
    stars_ = texts_.stars;
}

void FriendInfoTip::initPanelTip(const std::vector<std::string>& row, bool isWeapon) {
    texts_ = rules::panelTipTexts(row);
    // Panel rows fill no gem groups here; the reset also drops groups left by an earlier init
    // call.
    gems_ = {};
    weapon_ = isWeapon;
    stars_ = texts_.stars;
}

int FriendInfoTip::caluStoneNum() const {
    return rules::stoneCount(gems_);
}

int FriendInfoTip::caluSkillNum() const {
    return rules::skillCount(texts_);
}

rules::TipSize FriendInfoTip::caluBgSize() const {
    rules::TipSize size =
        rules::tipSize(caluStoneNum(), caluSkillNum(), weapon_, pq::ui::language());
    // tipSize is not told about the extra lines, so their height is added here. Leaving it out
    // would let the lines run past the background.
    size.height += rules::linesHeight(texts_.lines.size());
    return size;
}

std::vector<std::string> FriendInfoTip::getSkillVec() const {
    // An item that is not a weapon lists no skills, even if its texts hold some.
    const int skills = weapon_ ? caluSkillNum() : 0;
    std::vector<std::string> shown;
    if (skills >= 1) shown.push_back(texts_.skill1);
    if (skills == 2) shown.push_back(texts_.skill2);
    return shown;
}

std::string FriendInfoTip::getStoneImagePath(int group, int level) {
    // Groups count from 0 here but from 1 in stonePicture, so group 2 asks for picture 3. Any
    // other group gives an empty path, which addStone takes as "no picture".
    return group >= 0 && group < 3 ? pq::player::stonePicture(group + 1, level) : std::string();
}

const char* FriendInfoTip::getStoneTitle(int group) {
    return group >= 0 && group < 3 ? kGemTitles[group] : "";
}

void FriendInfoTip::onEnter() {
    WuiLayer::onEnter();
    // A node can enter the stage more than once; the flag keeps a second entry from adding all the
    // children again.
    if (built_) return;
    built_ = true;
    build();
}

void FriendInfoTip::build() {
    addBgSprite();
    addHeadMessage();
    addAllStone();
    addAllLines();
    addAllSkill();
}

void FriendInfoTip::addBgSprite() {
    size_ = caluBgSize();
    // The margin of 20 lies on both sides, so a 400 by 300 background gives a 440 by 340 node.
    // This is set before the picture is loaded, so the layout still holds if the picture is
    // missing.
    setContentSize(Size(size_.width + 2 * kMargin, size_.height + 2 * kMargin));
    Ptr<NineSlice> back = NineSlice::create(kBackground);
    if (!back) return;
    const Size original = back->originalSize();
    // Keeps a border of 10 unstretched on each side: a width of 60 leaves a centre of 40. The
    // floor of 1 keeps the centre from becoming zero or negative for pictures of 20 or less.
    back->setCentre(
        Rect(10, 10, std::max(1.0f, original.width - 20), std::max(1.0f, original.height - 20)));
    back->setContentSize(Size(size_.width, size_.height));
    back->setAnchorPoint(Vec2(0, 0));
    back->setPosition(Vec2(kMargin, kMargin));
    addChild(back, 0);
}

void FriendInfoTip::addHeadMessage() {
    const float top = size_.height + kMargin;
    if (Ptr<Node> picture = pq::plistSprite("gameResources/" + texts_.picture)) {
        const Size own = picture->contentSize();
        // Each axis is scaled on its own to reach 130, so a 65 by 260 picture gets factors 2 and
        // 0.5. A picture of zero size is left unscaled to avoid dividing by zero.
        if (own.width > 0 && own.height > 0) {
            picture->setScaleX(kImageSize / own.width);
            picture->setScaleY(kImageSize / own.height);
        }
        picture->setAnchorPoint(Vec2(0, 1));
        picture->setPosition(Vec2(kMargin, top));
        addChild(picture, 1);
    }
    // The stars and the name start right of the picture as it is drawn.
    float x = kMargin + 10 + kImageSize;
    // The name is placed by the star's height even when no star is drawn.
    float starHeight = 0;
    if (Ptr<Node> measure = pq::plistSprite(kStar)) starHeight = measure->contentSize().height;
    for (int i = 0; i < stars_; ++i) {
        Ptr<Node> star = pq::plistSprite(kStar);
        if (!star) break;
        starHeight = star->contentSize().height;
        star->setAnchorPoint(Vec2(0, 0.5f));
        star->setPosition(Vec2(x, size_.height + 10 - starHeight / 2));
        addChild(star, 2);
        x += star->contentSize().width + 10;
    }
    const std::string& language = pq::ui::language();
    const rules::TipSize box = rules::nameBox(size_.width, language);
    Ptr<Label> name = Label::create(texts_.name, "Helvetica", kFontSize,
                                    Size(box.width, box.height), TextAlign::Left);
    name->setAnchorPoint(Vec2(0, 0.5f));
    // t is the upper edge of the name. With a height of 300 and stars 30 high it is 275 when stars
    // are shown and 290 when there are none.
    const float t = size_.height + 10 - 5 - (stars_ > 0 ? starHeight : starHeight / 2);
    float y = t - name->contentSize().height / 2;
    if (rules::namedLanguage(language)) y += 20;
    name->setPosition(Vec2(stars_ > 0 ? x : kMargin + 10 + kImageSize, y));
    addChild(name, 2);
    x_ = kMargin;
    // Undoes the raise of 20 and goes 20 lower, so a name raised from 260 to 280 leaves the cursor
    // at 240.
    y_ = rules::namedLanguage(language) ? y - 40 : y;
}

void FriendInfoTip::addAllStone() {
    if (caluStoneNum() == 0) return;
    addLine(y_);
    x_ = 30;
    for (int g = 0; g < 3; ++g)
        if (gems_[static_cast<size_t>(g)].present) addStone(g, gems_[static_cast<size_t>(g)]);
}

void FriendInfoTip::addStone(int group, const rules::GemGroup& gem) {
    // A gem level without a picture still lists its effect.
    const std::string picture = getStoneImagePath(group, gem.level);
    Ptr<Node> mark = picture.empty() ? nullptr : pq::plistSprite(picture);
    // Without a picture the row is laid out as if it had one of 40 by 40: the title starts 40
    // right of x_ and the row takes 30.
    const Size own = mark ? mark->contentSize() : Size(40, 40);
    const float y = y_ - own.height / 2;
    if (mark) {
        mark->setAnchorPoint(Vec2(0, 0.5f));
        mark->setScale(0.75f);
        mark->setPosition(Vec2(x_, y));
        addChild(mark, 2);
    }
    Ptr<Label> title = text(this, lookupClientText(getStoneTitle(group)), Vec2(0, 0.5f),
                            Vec2(x_ + 0.75f * own.width + 10, y));
    text(this, gem.text, Vec2(0, 0.5f),
         Vec2(title->position().x + title->contentSize().width + 10, y));
    y_ -= 0.75f * own.height;
}

void FriendInfoTip::addAllLines() {
    if (texts_.lines.empty()) return;
    // The lines start below the picture, which reaches lower than the name.
    const float below = size_.height + kMargin - kImageSize - 6;
    // Takes the lower of the two: with a height of 300 the picture's limit is 184, so a cursor at
    // 240 drops to 184 and one at 150 stays.
    y_ = std::min(y_, below);
    addLine(y_);
    float y = y_ - 8;
    for (const std::string& line : texts_.lines) {
        Ptr<Label> label = text(this, line, Vec2(0, 1), Vec2(30, y));
        // A row takes at least 28 plus a gap of 4: a label 24 high moves y by 32, one 50 high by
        // 54.
        y -= std::max(label->contentSize().height, 28.0f) + 4;
    }
    y_ = y;
}

void FriendInfoTip::addAllSkill() {
    if (!weapon_) return;
    x_ = kMargin;
    y_ -= 10;
    const int skills = caluSkillNum();
    if (skills == 0) return;
    addLine(y_);
    y_ -= 10;
    addSkill(lookupClientText("E_FRIENDINFO_WEAPONSKILL_1"), texts_.skill1,
             texts_.skill1Lock == "Y");
    if (skills == 2)
        addSkill(lookupClientText("E_FRIENDINFO_WEAPONSKILL_2"), texts_.skill2,
                 texts_.skill2Lock == "Y");
}

void FriendInfoTip::addSkill(const std::string& title, const std::string& skill, bool locked) {
    // Only the first colon splits the text: "A:b:c" gives the name "A" and the description "b:c".
    // Without a colon the whole text is the name and the description is empty.
    const size_t colon = skill.find(':');
    const std::string name = skill.substr(0, colon);
    const std::string description = colon == std::string::npos ? "" : skill.substr(colon + 1);
    float x = x_ + 15;
    if (Ptr<Node> frame = pq::plistSprite(kSkillFrame)) {
        frame->setAnchorPoint(Vec2(0, 1));
        frame->setScale(0.7f);
        frame->setPosition(Vec2(x, y_));
        addChild(frame, 1);
        if (locked)
            if (Ptr<Node> lock = pq::plistSprite(kLock)) {
                // The frame hangs from its top left corner at scale 0.7, so 0.35 of its unscaled
                // size reaches the middle of the drawn frame.
                lock->setScale(0.7f);
                lock->setPosition(Vec2(x + 0.35f * frame->contentSize().width,
                                       y_ - 0.35f * frame->contentSize().height));
                addChild(lock, 2);
            }
        x += 0.7f * frame->contentSize().width;
    }
    Ptr<Label> heading = text(this, title + ":", Vec2(0, 1), Vec2(x + 5, y_));
    Ptr<Label> label =
        text(this, name, Vec2(0, 1), Vec2(x + 5 + heading->contentSize().width + 5, y_));
    Ptr<Label> about =
        Label::create(description, "Helvetica", kFontSize, Size(380, 120), TextAlign::Left);
    about->setAnchorPoint(Vec2(0, 1));
    about->setPosition(Vec2(x + 5, y_ - label->contentSize().height));
    addChild(about, 2);
    y_ -= about->contentSize().height;
}

void FriendInfoTip::addLine(float y) {
    Ptr<Node> line = pq::plistSprite(kLine);
    if (!line) return;
    const float width = line->contentSize().width;
    if (width > 0) line->setScaleX((size_.width - 20) / width);
    const int whole = static_cast<int>(y);
    // An odd whole height moves up by one, 185 to 186, while 184 and 184.5 stay. y is a copy, so
    // the caller's cursor does not move.
    if (whole > 0 && whole % 2 == 1 && y == static_cast<float>(whole)) y += 1;
    line->setPosition(Vec2(size_.width / 2 + kMargin, y));
    addChild(line, 4);
}
