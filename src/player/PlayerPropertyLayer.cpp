/*
 * Lays out the player's figures from top to bottom: fighting capacity, then community, job, title
 * and game record, then a two-column grid of attributes. y_ is a cursor that the three init
 * methods start from and the first two move down, so they must run in the order onEnter calls
 * them. updateData stores the info record; onEnter builds the pieces from it when there are none
 * yet, and later updates rewrite the text of labels kept as members.
 */
#include "player/PlayerPropertyLayer.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WUtil.h"
#include "engine/Label.h"
#include "player/PropertyPart.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "widgets/PanelRules.h"

#include <algorithm>

using namespace eng;
namespace rules = pq::player;

namespace {
constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 24;
constexpr Color3B kCaptionColour{254, 203, 0}, kValueColour{255, 255, 255};
constexpr const char* kLine = "gameResources/ui/property/player_line.png";
constexpr const char* kPowerCaption = "gameResources/ui/property/fighting_capacity.png";
constexpr const char* kPowerBack = "gameResources/ui/property/numerical_background.png";
constexpr const char* kPowerDigits = "gameResources/ui/property/property_num.png";
constexpr int kDigitWidth = 26, kDigitHeight = 40;
constexpr float kRowX = 50;

struct AttributeRow {
    const char* key;
    bool largeFrame, percent;
};
// The order is shared with the values in attributeValue, so a change has to be made in both. It
// also fixes the place on screen: even indexes go to the left column, odd ones, which have the
// large frame, to the right.
constexpr AttributeRow kAttributes[PlayerPropertyLayer::kAttributeCount] = {
    {"E_FRIENDINFO_HP", false, false},         {"E_FRIENDINFO_NEW_ATK", true, false},
    {"E_FRIENDINFO_NEW_DEF", false, false},    {"E_FRIENDINFO_NEW_NOCRI", true, true},
    {"E_FRIENDINFO_PHYSICAL", false, false},   {"E_FRIENDINFO_NEW_DISRUPT", true, true},
    {"E_FRIENDINFO_NEW_LUCK", false, false},   {"E_FRIENDINFO_NEW_CRI", true, true},
    {"E_FRIENDINFO_ATTACKAREA", false, false},
};

Ptr<Label> label(const std::string& text, Color3B colour) {
    Ptr<Label> l = Label::create(text, kFont, kFontSize);
    l->setColor(colour);
    return l;
}

std::string communityText(const std::string& name, bool japanese) {
    return WUtil::getLimitedString(name, japanese ? 13 : 12);
}
} // namespace

Ptr<PlayerPropertyLayer> PlayerPropertyLayer::node() {
    auto layer = Ptr<PlayerPropertyLayer>::adopt(new PlayerPropertyLayer());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

// An index outside the table gives 0 instead of reading past the array. Index 7, for example,
// gives crit, which kAttributes marks as a percentage.
int32_t PlayerPropertyLayer::attributeValue(const PlayerLookPlayerInfoOk& info, int i) {
    const int32_t values[kAttributeCount] = {info.hp,         info.attack,   info.defence,
                                             info.critResist, info.physical, info.disrupt,
                                             info.luck,       info.crit,     info.attackArea};
    return i >= 0 && i < kAttributeCount ? values[i] : 0;
}

void PlayerPropertyLayer::onEnter() {
    Layer_Frame::onEnter();
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(kWidth, kHeight));
    // The cursor restarts on each entry. Rows move down by lowering y_, so it soon goes below
    // zero.
    x_ = 20;
    y_ = 10;
    // Nothing is drawn until a record has been stored. power_ tells that the pieces exist already,
    // so entering again does not add them twice.
    if (!info_ || power_) return;
    initPlayerFightData();
    initPlayerExternalInfo();
    initPropertyDetail();
}

// y is the top edge of the line. Without the picture nothing is drawn, but callers still move y_
// by their fixed step, so the rows below keep their places.
void PlayerPropertyLayer::addLine(float x, float y, int tag) {
    if (Ptr<Node> line = pq::plistSprite(kLine)) {
        line->setAnchorPoint(Vec2(0, 1));
        line->setPosition(Vec2(x, y));
        addChild(line, 0, tag);
    }
}

// Sets a caption ending in a colon and its value side by side. The value label is returned so that
// the caller can measure it and keep it for updateData.
Ptr<Label> PlayerPropertyLayer::addTitleAndNameLabel(Node* parent, const std::string& titleKey,
                                                     const std::string& value, Vec2 point) {
    Ptr<Label> title = label(Format("%s:", lookupClientText(titleKey)), kCaptionColour);
    Ptr<Label> shown = label(value, kValueColour);
    calPosition(title.get(), shown.get(), nullptr, point, true);
    parent->addChild(title);
    parent->addChild(shown);
    return shown;
}

// Puts up to three labels in a line, skipping null ones. Widths are measured here, so the texts
// must be set beforehand. Widths 60 and 40 at point.x 50 give x 50 and 110 when left aligned;
// centred, the total of 100 starts the line at 0, giving 0 and 60.
void PlayerPropertyLayer::calPosition(Label* first, Label* second, Label* third, Vec2 point,
                                      bool leftAligned) {
    Label* row[] = {first, second, third};
    float width = 0;
    for (Label* l : row)
        if (l) width += l->contentSize().width;
    float x = leftAligned ? point.x : point.x - width / 2;
    for (Label* l : row) {
        if (!l) continue;
        // With the anchor on the left edge x can advance by whole widths; initPlayerExternalInfo
        // also relies on this when it puts two pairs on one line.
        l->setAnchorPoint(Vec2(0, 0.5f));
        l->setPosition(Vec2(x, point.y));
        x += l->contentSize().width;
    }
}

void PlayerPropertyLayer::initPlayerFightData() {
    if (Ptr<Node> caption = pq::plistSprite(kPowerCaption)) {
        caption->setAnchorPoint(Vec2(0, 1));
        caption->setScale(0.8f);
        caption->setPosition(Vec2(23, y_));
        addChild(caption);
        // A missing caption takes no height, so the number moves up into its place.
        y_ -= caption->contentSize().height;
    }
    Ptr<Node> back = pq::plistSprite(kPowerBack);
    // Without the background the digit height of 40 is used, so the line below still clears the
    // number.
    const float backHeight = back ? back->contentSize().height : kDigitHeight;
    const Vec2 centre(kWidth / 2, y_);
    if (back) {
        back->setPosition(centre);
        addChild(back);
    }
    power_ = LabelAtlas::create(std::to_string(info_->fightingCapacity), kPowerDigits, kDigitWidth,
                                kDigitHeight, U'0');
    if (power_) {
        power_->setAnchorPoint(Vec2(0.5f, 0.5f));
        power_->setPosition(centre);
        // Order 1 keeps the digits in front of their background.
        addChild(power_, 1);
    }
    y_ -= backHeight;
    addLine(kRowX, y_, 10);
    y_ -= 25;
}

void PlayerPropertyLayer::initPlayerExternalInfo() {
    const std::string& language = pq::ui::language();
    // A row is as high as its line of text: an empty value (no community, no job) has no height
    // of its own, and the next row would be drawn over this one.
    const float lineHeight = label("0", kValueColour)->contentSize().height;
    auto rowHeight = [&](const Ptr<Label>& shown) {
        return std::max(shown->contentSize().height, lineHeight);
    };
    // Each call uses up one line of the cursor, so the order of the calls is the order on screen.
    auto row = [&](const char* key, const std::string& value) {
        Ptr<Label> shown = addTitleAndNameLabel(this, key, value, Vec2(kRowX, y_));
        y_ -= rowHeight(shown);
        return shown;
    };
    community_ =
        row("E_FRIENDINFO_COMMUNITYNAME", communityText(info_->communityName, language == "ja"));
    row("E_FRIENDINFO_NEW_JOB2", info_->job);
    title_ =
        row("E_FRIENDINFO_NEW_DESIGNATION",
            rules::titleForDisplay(info_->title, lookupClientText("E_FRIENDINFO_NEW_NOTITLE")));
    addLine(kRowX, y_, 12);
    y_ -= 25;
    // Wire field 14 holds the wins and field 15 the games played.
    const std::string wins = std::to_string(info_->gameCount);
    const std::string games = std::to_string(info_->winCount);
    const std::string rate = rules::percentText(info_->winRate);
    // Portuguese gets a row for each of the three figures; elsewhere the win rate and the wins
    // share a line.
    if (language == "pt") {
        games_ = row("E_FRIENDINFO_GAMETIMES", games);
        wins_ = row("E_FRIENDINFO_WINTIMES", wins);
        winRate_ = row("E_FRIENDINFO_WINPERSION", rate);
    } else {
        winRate_ = addTitleAndNameLabel(this, "E_FRIENDINFO_WINPERSION", rate, Vec2(kRowX, y_));
        // The position is the label's left edge, so this is its right edge plus 20: at x 120 with
        // width 50 the wins caption starts at 190.
        const float right = winRate_->position().x + winRate_->contentSize().width + 20;
        wins_ = addTitleAndNameLabel(this, "E_FRIENDINFO_WINTIMES", wins, Vec2(right, y_));
        // Both pairs stand on this line, so the cursor moves once for the two.
        y_ -= rowHeight(winRate_);
        games_ = row("E_FRIENDINFO_GAMETIMES", games);
    }
    addLine(kRowX, y_, 13);
    y_ -= 35;
}

void PlayerPropertyLayer::initPropertyDetail() {
    const std::string& language = pq::ui::language();
    const float left = 20;
    // The two 20s cancel out: the right column starts 3 past the middle of the layer, or 48 past
    // it in Portuguese.
    const float right = 20 + (kWidth / 2 - 20) + 3 + (language == "pt" ? 45 : 0);
    float pitch = 0;
    for (int i = 0; i < kAttributeCount; ++i) {
        const AttributeRow& a = kAttributes[i];
        auto* part = new PropertyPart(lookupClientText(a.key), attributeValue(*info_, i),
                                      a.largeFrame, a.percent);
        Ptr<PropertyPart> held(part);
        // The first part's height plus 20 sets the spacing for the whole grid, so index 0 has to
        // be handled before the others.
        if (i == 0) pitch = part->getPropertyPartSize().height + 20;
        const int column = i % 2, line = i / 2;
        Vec2 at(column == 0 ? left : right, y_ - pitch * static_cast<float>(line));
        // Index 7 is the E_FRIENDINFO_NEW_CRI row, so reordering kAttributes would move this
        // Japanese adjustment to another attribute.
        if (language == "ja" && i == 7) {
            part->setScaleX(0.8f);
            at.x += 50;
        }
        if (language == "pt") part->setScaleX(0.8f);
        part->setPropertyPartPosition(at, 0);
        addChild(part);
        attributes_[static_cast<size_t>(i)] = held;
    }
}

// May come before onEnter: the record is then just stored, as no label exists yet, and onEnter
// builds from it. A null record is ignored and the old figures stay. Texts are replaced in their
// existing labels, and the cursor is not used.
void PlayerPropertyLayer::updateData(const PlayerLookPlayerInfoOk* info) {
    if (!info) return;
    info_ = info;
    if (power_) power_->setString(std::to_string(info->fightingCapacity));
    if (community_) community_->setString(communityText(info->communityName, false));
    if (winRate_) winRate_->setString(rules::percentText(info->winRate));
    if (wins_) wins_->setString(std::to_string(info->gameCount));
    if (games_) games_->setString(std::to_string(info->winCount));
    for (int i = 0; i < kAttributeCount; ++i)
        if (PropertyPart* part = attributes_[static_cast<size_t>(i)].get())
            part->updateDataLabel(attributeValue(*info, i));
}
