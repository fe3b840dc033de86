/*
 * Builds the experience bar, the level badge, the id line and the panel that combines name, id,
 * community, level and experience. Its `node()` factories construct a widget and run `init`, which
 * creates the children that the setters later use without checking. Account values come through
 * `role()`, which can be null, so code that reads it tests the pointer first. A picture that
 * cannot be made is replaced by an empty node, which lets the layout code run unchanged. The panel
 * passes experience and level on to its nested widgets and writes the other texts into its own
 * labels.
 */
#include "widgets/PlayerInfo.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "protocol/account/AccountMessages.h"
#include "ui/Pictures.h"
#include "ui/WBNum.h"
#include "widgets/PlayerWidgetRules.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr float kFont = 24;
constexpr float kExpFont = 20;
constexpr float kIdFont = 28;
constexpr int kNameWidth = 12;
constexpr const char* kNoCommunity = "E_COMMUNITY_NONE";
constexpr float kRowY[] = {180, 144, 108, 72};
// 180 - 144 = 36. The text boxes take this as their height, so rows at this spacing meet without
// overlapping; the entries of `kRowY` have to stay evenly spaced for that to hold.
constexpr float kRowPitch = kRowY[0] - kRowY[1];
constexpr float kLabelX = 70, kWideLabelX = 80;
constexpr Vec2 kLevelAt{32, 66}, kExpAt{70, 57};
constexpr float kDigitsRise = 12;
constexpr int kDigitGlyphs = 10;
constexpr const char* kRankBack = "gameResources/ui/Rebirth/reincarnation_rank_back%d.png";
constexpr const char* kRankDigits = "gameResources/ui/Rebirth/reincarnation_rank_num%d.png";

const AccountRoleActorLoginOk* role() {
    // Borrowed pointer, fetched afresh on each call and null when there is no record. Callers
    // don't keep it beyond their own function.
    return WKVT_GLOBAL.account.actorInfo.get();
}

/// A picture, or an empty node of no size when it cannot be made, so the layout holds.
Ptr<Node> pictureOrEmpty(std::string_view path) {
    if (Ptr<Node> sprite = pq::plistSprite(path)) return sprite;
    return Node::create();
}
} // namespace

// ---- PlayerExp --------------------------------------------------------------------------

Ptr<PlayerExp> PlayerExp::node() {
    auto widget = Ptr<PlayerExp>::adopt(new PlayerExp());
    if (!widget->init(kFrame, kBar)) return nullptr;
    return widget;
}

Ptr<PlayerExp> PlayerExp::node(int) {
    auto widget = Ptr<PlayerExp>::adopt(new PlayerExp());
    if (!widget->init(kPropertyFrame, kPropertyBar)) return nullptr;
    return widget;
}

// The order matters: the frame gives the widget its size, the label is centred in that size, and
// `setExp` comes last because it writes to the label.
bool PlayerExp::init(const char* frame, const char* bar) {
    back_ = pictureOrEmpty(WUtil::GetAllFilePath(frame));
    back_->setAnchorPoint(Vec2(0, 0));
    addChild(back_);
    setContentSize(back_->contentSize());
    bar_ = ProgressTimer::create(WUtil::GetAllFilePath(bar));
    if (bar_) {
        bar_->setType(ProgressTimer::Type::Bar);
        bar_->setBarDirection(ProgressTimer::BarDirection::LeftToRight);
        bar_->setAnchorPoint(Vec2(0, 0));
        addChild(bar_);
    }
    label_ = Label::create("exp", "Helvetica", kExpFont);
    label_->setAnchorPoint(Vec2(0.5f, 0.5f));
    label_->setPosition(Vec2(contentSize().width / 2, contentSize().height / 2));
    addChild(label_);
    if (const auto* record = role()) setExp(record->exp, record->nextLevelExp);
    return true;
}

void PlayerExp::setExp(int current, int needed) {
    if (bar_) bar_->setPercentage(pq::playerwidgets::expPercent(current, needed));
    label_->setString(Format("%d/%d", current, needed));
}

// The scale is taken from the frame's own content size, not from the widget's, which this method
// overwrites. A second call therefore starts from the picture again and does not compound the
// first. A frame 260 wide fitted to 130 gets a scale of 0.5.
void PlayerExp::fitWidth(float width) {
    const float own = back_->contentSize().width;
    if (own <= 0 || width <= 0) return;
    back_->setScaleX(width / own);
    if (bar_) bar_->setScaleX(width / own);
    setContentSize(Size(width, contentSize().height));
    // The label gets a box of its own instead of a scale, so its digits are not squashed along
    // with the frame and bar.
    label_->setDimensions(Size(width, contentSize().height));
    label_->setHorizontalAlignment(TextAlign::Center);
    label_->setVerticalAlignment(VerticalAlign::Center);
    label_->setPosition(Vec2(width / 2, contentSize().height / 2));
}

// ---- PlayerLevel ------------------------------------------------------------------------

Ptr<PlayerLevel> PlayerLevel::node() {
    auto widget = Ptr<PlayerLevel>::adopt(new PlayerLevel());
    if (!widget->init()) return nullptr;
    return widget;
}

bool PlayerLevel::init() {
    build(kBack, kDigits);
    return true;
}

// Replaces both children, since each rank has its own badge and digit sheet. Pointers taken
// earlier from `background()` or `digits()` no longer refer to what is shown.
void PlayerLevel::build(const std::string& back, const std::string& digits) {
    if (back_) removeChild(back_.get());
    if (digits_) removeChild(digits_.get());
    back_ = pictureOrEmpty(back);
    addChild(back_);
    setContentSize(back_->contentSize());
    // The digit sheet holds ten glyphs side by side.
    Ptr<Node> sheet = pq::plistSprite(digits);
    // The sheet is loaded here just to measure it: a sheet 200 wide gives glyphs of 20. Without a
    // picture the glyph size passed on is 0 x 0.
    const Size sheetSize = sheet ? sheet->contentSize() : Size();
    // The number hands itself to the release pool; this handle takes a reference of its own.
    digits_ = Ptr<WBNum>(new WBNum(digits, kDigitGlyphs, int(sheetSize.width / kDigitGlyphs),
                                   int(sheetSize.height), 0, 0));
    digits_->setAnchorPoint(Vec2(0.5f, 1));
    // The anchor is the top middle, so the number's upper edge lies 12 above the badge's position.
    digits_->setPosition(back_->position() + Vec2(0, kDigitsRise));
    addChild(digits_);
}

// The number must be set after `build`, which creates a new digit node on every call. A rank of 5
// is clamped to 3 and a negative one to 0, so the file names stay within the four ranks.
void PlayerLevel::setLevel(int level, int rank) {
    rank_ = std::clamp(rank, 0, kTopRank);
    build(Format(kRankBack, rank_), Format(kRankDigits, rank_));
    digits_->setNum(level);
}

// ---- PlayerID ---------------------------------------------------------------------------

Ptr<PlayerID> PlayerID::node() {
    auto widget = Ptr<PlayerID>::adopt(new PlayerID());
    if (!widget->init()) return nullptr;
    return widget;
}

bool PlayerID::init() {
    Ptr<Node> caption = pictureOrEmpty(kCaption);
    caption->setAnchorPoint(Vec2(0, 0));
    caption->setPosition(Vec2(-10, 0));
    addChild(caption);
    const Size c = caption->contentSize();
    // Measured with a full eight-digit id, so that the widget's size does not follow the id.
    label_ = Label::create("12345678", "Helvetica", kIdFont);
    label_->setAnchorPoint(Vec2(0, 0.5f));
    // Caption and text are both moved 10 to the left, so the text begins at the caption's right
    // edge.
    label_->setPosition(Vec2(c.width - 10, c.height / 2));
    addChild(label_);
    setContentSize(Size(c.width + label_->contentSize().width, c.height));
    return true;
}

void PlayerID::setID(int id) {
    label_->setString(itoa(id));
}

// ---- PlayerInfo -------------------------------------------------------------------------

Ptr<PlayerInfo> PlayerInfo::node() {
    auto widget = Ptr<PlayerInfo>::adopt(new PlayerInfo());
    if (!widget->init()) return nullptr;
    return widget;
}

bool PlayerInfo::init() {
    setContentSize(Size(kSize, kSize));
    const std::string& language = WKVT_GLOBAL.language;
    // The wider label column leaves the texts less room: 200 - 80 = 120 instead of 200 - 70 = 130.
    const float labelX = (language == "ja" || language == "pt") ? kWideLabelX : kLabelX;
    const char* captions[] = {kNameCaption, kIdCaption, kCommunityCaption, kExpCaption};
    Ptr<Label>* labels[] = {&name_, &id_, &community_};
    for (int row = 0; row < 4; ++row) {
        Ptr<Node> caption = pictureOrEmpty(captions[row]);
        caption->setAnchorPoint(Vec2(0, 0.5f));
        caption->setPosition(Vec2(0, kRowY[row]));
        addChild(caption);
        // `labels` has three entries for four captions. Leaving the loop here keeps row 3 from
        // indexing past its end.
        if (row == 3) {
            // The level badge stands in for the experience caption.
            caption->setVisible(false);
            break;
        }
        // A row's text has the width from its place to the widget's edge.
        auto label = Label::create("", "Helvetica", kFont, Size(kSize - labelX, kRowPitch),
                                   TextAlign::Left, VerticalAlign::Center);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(labelX, kRowY[row]));
        addChild(label);
        *labels[row] = label;
    }
    level_ = PlayerLevel::node();
    level_->setPosition(kLevelAt);
    addChild(level_);
    exp_ = PlayerExp::node();
    exp_->setPosition(kExpAt);
    // 200 - 70 = 130, which makes the bar end at the widget's right edge.
    exp_->fitWidth(kSize - kExpAt.x);
    addChild(exp_);
    if (const auto* record = role()) level_->setLevel(record->level, record->rebirthRank);
    return true;
}

void PlayerInfo::setPlayerName(const std::string& name) {
    name_->setString(WUtil::getLimitedString(name, kNameWidth));
}

void PlayerInfo::setPlayerID(int id) {
    id_->setString(Format("%d", id));
}

void PlayerInfo::setPlayerCommunity(const std::string& community) {
    community_->setString(community);
}

void PlayerInfo::setPlayerExp(int current, int needed) {
    exp_->setExp(current, needed);
}

// Without a record the texts stay as they are. An empty community name is replaced by the client
// text for having none.
void PlayerInfo::ResetData() {
    const AccountRoleActorLoginOk* record = role();
    if (!record) return;
    setPlayerID(record->playerId);
    setPlayerName(record->playerName);
    setPlayerCommunity(record->communityName.empty() ? lookupClientText(kNoCommunity)
                                                     : record->communityName);
    setPlayerExp(record->exp, record->nextLevelExp);
}
