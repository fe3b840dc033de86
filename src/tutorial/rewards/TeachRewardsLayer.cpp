#include "tutorial/rewards/TeachRewardsLayer.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Pictures.h"

namespace {

constexpr const char* kBackground = "gameResources/ui/teach/teaching_bottom.png";
constexpr const char* kReceive = "gameResources/ui/task/Receive_Reward_Nor.png";
constexpr const char* kReceivePressed = "gameResources/ui/task/Receive_Reward_sel.png";
constexpr const char* kReceiveDisabled = "gameResources/ui/task/Receive_Reward_not.png";
constexpr const char* kFrame = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kPlate = "gameResources/ui/strengthen/Item_icon_information.png";
constexpr const char* kFont = "Helvetica";
/// The congratulation, a client text in every language.
constexpr const char* kMessageKey = "E_TEACH_REWARDS_MESSAGE";
constexpr int kCloseSound = 3;
constexpr int kButtonZ = 10;
constexpr float kTallIcon = 128;
/// Heights above the panel's centre: the top of the message and the middle of the presents.
constexpr float kMessageTop = 150, kRowY = -20;
constexpr float kMessageFont = 32, kSmallestMessageFont = 20;
/// A strip reaches this far beyond its text on either side.
constexpr float kStripMargin = 8;
/// The widest a name strip grows: its cell, less a gap to the next present.
constexpr float kCellWidth = TeachRewardsLayer::kSpacing - 22;

} // namespace

eng::Ptr<TeachRewardsLayer> TeachRewardsLayer::node() {
    auto layer = eng::Ptr<TeachRewardsLayer>::adopt(new TeachRewardsLayer());
    layer->setContentSize(eng::Size(WUtil::kDesignWidth, WUtil::kDesignHeight));
    return layer;
}

void TeachRewardsLayer::onEnter() {
    buildPanel();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void TeachRewardsLayer::InitProtocol() {
    on<TaskAttendanceGetRewardOk>([this](TaskAttendanceGetRewardOk& list) {
        loadData(list.rewardNames, list.rewardIcons, list.rewardCounts);
    });
}

void TeachRewardsLayer::buildPanel() {
    if (built_) return;
    built_ = true;
    const eng::Size size = contentSize();
    const float cx = size.width / 2, cy = size.height / 2;
    eng::Ptr<eng::Node> background = pq::plistSprite(kBackground);
    float width = size.width;
    if (background) {
        background->setAnchorPoint(eng::Vec2(0.5f, 1));
        background->setPosition(eng::Vec2(cx, cy + 335));
        addChild(background, 0, -1);
        width = background->contentSize().width;
    }
    if (auto button = pq::plistItem(kReceive, kReceivePressed, kReceiveDisabled,
                                    [this](eng::MenuItem* item) { onCloseClick(item); })) {
        auto menu = eng::Menu::create({button});
        menu->setPosition(eng::Vec2(cx, cy - 140));
        button->setPosition(eng::Vec2(0, 0));
        addChild(menu, kButtonZ);
    }
    // The message hangs above the row of presents; a translation that would reach down into
    // their frames, or the name strips above them, is set smaller until it fits.
    float frameHeight = kTallIcon, stripHeight = 0;
    if (eng::Ptr<eng::Node> frame = pq::plistSprite(kFrame))
        frameHeight = frame->contentSize().height;
    if (eng::Ptr<eng::Node> strip = pq::plistSprite(kPlate))
        stripHeight = strip->contentSize().height;
    const float room = kMessageTop - (kRowY + frameHeight / 2 + stripHeight);
    float fontSize = kMessageFont;
    message_ = eng::Label::create(lookupClientText(kMessageKey), kFont, fontSize,
                                  eng::Size(width - 200, 0), eng::TextAlign::Center);
    while (message_->contentSize().height > room && fontSize > kSmallestMessageFont) {
        fontSize -= 2;
        message_->setFontSize(fontSize);
    }
    message_->setColor(eng::Color3B{0, 0, 0});
    message_->setAnchorPoint(eng::Vec2(0.5f, 1));
    message_->setPosition(eng::Vec2(cx, cy + kMessageTop));
    addChild(message_);
}

void TeachRewardsLayer::loadData(std::vector<std::string> names, std::vector<std::string> icons,
                                 std::vector<int32_t> counts) {
    names_ = std::move(names);
    iconNames_ = std::move(icons);
    counts_ = std::move(counts);
    const eng::Size size = contentSize();
    const float cx = size.width / 2, cy = size.height / 2;
    const size_t rows = std::min({names_.size(), iconNames_.size(), counts_.size()});
    const size_t n = std::min(kShown, rows);
    for (size_t i = 0; i < n; ++i) {
        const Shown item{names_[i], iconNames_[i], counts_[i]};
        shown_.push_back(item);
        const eng::Vec2 at(cx + kSpacing * float(i) - kSpacing / 2 * float(n - 1), cy + kRowY);
        if (eng::Ptr<eng::Node> frame = pq::plistSprite(kFrame)) {
            frame->setPosition(at);
            addChild(frame, 1);
            frames_.push_back(frame);
        }
        // A server-named picture that is missing, or that would leave the package, is skipped.
        eng::Ptr<eng::Node> icon = pq::plistSprite("gameResources/" + item.icon);
        if (!icon) continue;
        icon->setPosition(at);
        addChild(icon, 2);
        decorate(icon.get(), item);
        icons_.push_back(icon);
    }
}

void TeachRewardsLayer::loadData(AbstractData* message) {
    auto* rewards = dynamic_cast<PlayerRewardPlayer*>(message);
    if (!rewards) return;
    loadData(rewards->rewardNames, rewards->rewardIcons, rewards->rewardCounts);
}

void TeachRewardsLayer::decorate(eng::Node* icon, const Shown& item) {
    const eng::Size s = icon->contentSize();
    const bool tall = s.height == kTallIcon;
    const int limit = WKVT_GLOBAL.language == "ja" ? 8 : 10;
    const float middle = s.width * 0.5f;
    // The name rides on the icon's top edge and the count on its lower right corner, each on a
    // strip as wide as its text: the package's strip is sized for the tip bars, wider than an
    // icon, so at its own width it would cover the picture and reach into the next present.
    auto name = eng::Label::create(WUtil::getLimitedString(item.name, limit), kFont, 24);
    const float nameWidth = std::min(name->contentSize().width + 2 * kStripMargin, kCellWidth);
    if (eng::Ptr<eng::Sprite> plate = pq::plistPicture(kPlate)) {
        plate->setFlipY(true);
        plate->setAnchorPoint(eng::Vec2(0.5f, 0));
        plate->setPosition(eng::Vec2(middle, s.height));
        fitWidth(*plate, nameWidth);
        icon->addChild(plate, 0, kNamePlateTag);
        name->setPosition(eng::Vec2(middle, s.height + plate->contentSize().height / 2));
    } else {
        name->setPosition(eng::Vec2(middle, s.height + name->contentSize().height / 2));
    }
    name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (name->contentSize().width > nameWidth)
        name->setScaleX(nameWidth / name->contentSize().width);
    icon->addChild(name, 1, kNameTag);
    if (item.count == -1) return;
    auto count = eng::Label::create("x" + std::to_string(item.count), kFont, 24);
    const eng::Vec2 at(tall ? s.width - 4 : s.width - 13, tall ? 12 : 22);
    count->setAnchorPoint(eng::Vec2(1, 0.5f));
    count->setPosition(at);
    if (eng::Ptr<eng::Node> plate = pq::plistSprite(kPlate)) {
        plate->setAnchorPoint(eng::Vec2(1, 0.5f));
        plate->setPosition(eng::Vec2(at.x + kStripMargin, at.y));
        fitWidth(*plate, count->contentSize().width + 2 * kStripMargin);
        icon->addChild(plate, 0, kCountPlateTag);
    }
    icon->addChild(count, 1, kCountTag);
}

void TeachRewardsLayer::fitWidth(eng::Node& strip, float width) {
    const float own = strip.contentSize().width;
    if (own > 0) strip.setScaleX(width / own);
}

void TeachRewardsLayer::onRemoveItems() {
    for (auto* list : {&icons_, &frames_}) {
        for (auto& node : *list)
            node->removeFromParent();
        list->clear();
    }
    shown_.clear();
}

void TeachRewardsLayer::onCloseClick(eng::MenuItem*) {
    WMusic::shareMusic().PlaySound(kCloseSound);
    removeFromParent();
}

bool TeachRewardsLayer::OnReceiveCallback(AbstractData* message) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    if (message->isError()) return false;
    // The reply is read as the island's tutorial rewards are laid out.
    onRemoveItems();
    Layer_Frame::OnReceiveCallback(message);
    return true;
}
