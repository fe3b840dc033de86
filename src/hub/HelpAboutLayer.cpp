/*
 * Builds a popup page whose text comes from the server, in a help or an about form chosen by
 * style_. On entering, the reply handlers are registered first, then initial() builds the panel,
 * scroll box and empty label and sends the request; the reply comes back through OnReceiveCallback
 * and ends in showText. The about form also gets a row of link buttons, chosen by language and
 * bundle, whose clicks go through static functions to openLink or, for the partner, do nothing.
 */
#include "hub/HelpAboutLayer.h"

#include "base/Log.h"
#include "core/BuildSettings.h"
#include "core/ClientTexts.h"
#include "core/WGameCmUtil.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "hub/WindowPanel.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"

namespace {

constexpr int kButtonSound = 3;
constexpr float kLinkGap = 15;
/// The link row's height; it is centred on the page so that four buttons fit.
constexpr float kLinkRowY = 480;
constexpr float kOkY = 100;
constexpr float kTextFont = 22;
constexpr float kTextMargin = 36;
// Room between the box's top rim and the first line.
constexpr float kTextTop = 12;
constexpr eng::Color3B kInk{52, 21, 1};

// Ties a link to its picture and click function. The click is a plain function pointer, so only
// static members fit, and a button needs no page object to act on.
struct LinkPicture {
    HelpAboutLayer::Link link;
    const char* picture;
    void (*onClick)();
};
using H = HelpAboutLayer;
constexpr LinkPicture kLinkPictures[] = {
    {H::Link::Facebook, "gameResources/ui/setting/facebook_icon.png", &H::onFaceBookClick},
    {H::Link::Twitter, "gameResources/ui/setting/twitter_icon.png", &H::onTwitterClick},
    {H::Link::Sina, "gameResources/ui/setting/sina_icon.png", &H::onSinaClick},
    {H::Link::Qq, "gameResources/ui/setting/qq_icon.png", &H::onQQClick},
    {H::Link::Forum, "gameResources/ui/setting/forum_icon.png", &H::onForumClick},
    {H::Link::KoreanPublisher, "gameResources/ui/setting/publisher_icon.png",
     &H::onKoreanPublisherClick},
    {H::Link::Partner, "gameResources/ui/setting/partner_icon.png", &H::onPartnerClick},
};

std::string pressed(std::string_view picture) {
    std::string name(picture);
    // Puts the suffix before a four-character extension: "qq_icon.png" becomes "qq_icon_sel.png".
    // A name shorter than four characters would wrap the position and make insert throw.
    name.insert(name.size() - 4, "_sel");
    return name;
}

std::string pageOf(const std::map<std::string, std::string>& table, const std::string& bundle) {
    auto it = table.find(bundle);
    // An unlisted bundle gives an empty string, which openLink takes as no page.
    return it == table.end() ? std::string() : it->second;
}

} // namespace

eng::Ptr<HelpAboutLayer> HelpAboutLayer::node() {
    return eng::Ptr<HelpAboutLayer>::adopt(new HelpAboutLayer());
}

std::vector<HelpAboutLayer::Link> HelpAboutLayer::linkRow(const std::string& language,
                                                          const std::string& bundleId) {
    // Language is decided first, so the bundle matters only when it is none of "ko", "en" and
    // "ja".
    if (language == "ko")
        return {Link::Facebook, Link::Twitter, Link::KoreanPublisher, Link::Partner};
    if (language == "en" || language == "ja") return {Link::Facebook, Link::Twitter};
    const pq::CommunityPages& pages = pq::buildSettings().communityPages;
    // The setting is tested for content first, because an empty one would otherwise match an empty
    // bundle id.
    if (!pages.publisherEdition.empty() && bundleId == pages.publisherEdition)
        return {Link::Sina, Link::Qq};
    if (!pages.forumEdition.empty() && bundleId == pages.forumEdition)
        return {Link::Facebook, Link::Forum};
    return {Link::Facebook, Link::Twitter, Link::Sina, Link::Qq};
}

std::string HelpAboutLayer::pageText(LayerStyle style, const std::string& serverText) {
    std::string text = serverText;
    // For About, a server text "Hi" becomes "Hi", a line break, the version label, a space and the
    // build version; Help skips this step.
    if (style == LayerStyle::About)
        text += "\n" + lookupClientText("E_SETTING_VERTION") + " " + WUtil::getBuildVersion();
    return text + "  \n  \n";
}

void HelpAboutLayer::openLink(Link link) {
    const pq::CommunityPages& pages = pq::buildSettings().communityPages;
    const std::string& bundle = WKVT_GLOBAL.bundleId;
    // The same edition test as in linkRow; here it picks which Sina and QQ pages are opened, not
    // which buttons appear.
    const bool publisher = !pages.publisherEdition.empty() && bundle == pages.publisherEdition;
    std::string page;
    switch (link) {
    case Link::Facebook: page = pageOf(pages.facebook, bundle); break;
    case Link::Twitter: page = pageOf(pages.twitter, bundle); break;
    case Link::Sina: page = publisher ? pages.publisherSina : pages.sina; break;
    case Link::Qq: page = publisher ? pages.publisherQq : pages.qq; break;
    case Link::Forum: page = pages.forum; break;
    case Link::KoreanPublisher: page = pages.koreanPublisher; break;
    // Leaves before the empty-page check, so this link does not bring up the notice that it cannot
    // be opened.
    case Link::Partner: return;
    }
    if (page.empty()) {
        pq::logInfo("settings", "this edition has no page for that link");
        return WGameCmUtil::sayLinkCannotOpen();
    }
    WUtil::openURL(page);
}

void HelpAboutLayer::onEnter() {
    // Both handlers are in place before initial() sends the request they answer. Each ends the
    // loading display before it shows the text.
    on<BulletintGetAboutOk>([this](BulletintGetAboutOk& about) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        showText(pageText(LayerStyle::About, about.text));
    });
    on<BulletintGetHelpOk>([this](BulletintGetHelpOk& help) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        showText(pageText(LayerStyle::Help, help.text));
    });
    // Entering the scene again keeps the existing widgets and text; without the flag a second
    // panel would be stacked on the first and the request sent again.
    if (!built_) initial();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void HelpAboutLayer::initial() {
    built_ = true;
    // The style is read here for the title, the link row and the request, so a later setLayerStyle
    // does not change a page already built.
    const bool about = style_ == LayerStyle::About;
    const eng::Size size = pq::buildPagePanel(this, kPanel, about ? kAboutTitle : kHelpTitle,
                                              [this](eng::MenuItem*) { onExitClick(); });
    if (about) addLinkRow();

    const eng::Vec2 centre(size.width / 2, size.height / 2);
    // This size serves only when the box picture is missing; otherwise the picture's own size
    // replaces it, and scroll area and label follow.
    eng::Size box(size.width - 80, size.height / 2);
    if (auto frame = pq::plistSprite(kTextBox)) {
        frame->setPosition(centre);
        addChild(frame);
        box = frame->contentSize();
    }
    scroll_ = WuiScrollLayer::node();
    scroll_->setContentSize(box);
    scroll_->setPosition(eng::Vec2(centre.x - box.width / 2, centre.y - box.height / 2));
    // Keeps the same margin below and above the text: in a box 300 high the clip starts at 12 and
    // is 276 high, so it ends at 288.
    scroll_->setClipPosition(eng::Vec2(0, kTextTop));
    scroll_->setClipContentSize(eng::Size(box.width + 10, box.height - 2 * kTextTop));
    scroll_->setIsTouchEnabled(true);
    // At content scale 2 the font size is halved, from 22 to 11.
    const float font = pq::ui::contentScale() == 2 ? kTextFont / 2 : kTextFont;
    // Starts empty; showText fills it when the reply arrives.
    label_ = eng::Label::create("", WuiHelper::kFont, font, eng::Size(box.width - kTextMargin, 0),
                                eng::TextAlign::Left);
    label_->setColor(kInk);
    // With the anchor at the top centre the first line stays just under the box's rim, and longer
    // texts extend downwards.
    label_->setAnchorPoint(eng::Vec2(0.5f, 1));
    label_->setPosition(eng::Vec2(box.width / 2, box.height - kTextTop));
    scroll_->addChild(label_);
    addChild(scroll_, 1);

    WuiHelper::addSingleButton(
        this, pq::stemPicture(pq::kOkStem), pq::stemPicture(pq::kOkStem, "_sel"),
        pq::stemPicture(pq::kOkStem, "_not"), [this](eng::MenuItem*) { onOkClick(); },
        eng::Vec2(size.width / 2, kOkY), 1);

    // Sent last, when label_ and scroll_ exist for showText to fill.
    if (about)
        Send(std::make_unique<BulletintGetAbout>(), true, true);
    else
        Send(std::make_unique<BulletintGetHelp>(), true, true);
}

void HelpAboutLayer::addLinkRow() {
    auto menu = eng::Menu::create();
    for (Link link : linkRow(WKVT_GLOBAL.language, WKVT_GLOBAL.bundleId)) {
        // The outer loop sets the order of the buttons, so they follow linkRow and not the picture
        // table. A link whose item cannot be made is left out of the row.
        for (const LinkPicture& p : kLinkPictures) {
            if (p.link != link) continue;
            auto item = pq::plistItem(p.picture, pressed(p.picture), {},
                                      [onClick = p.onClick](eng::MenuItem*) { onClick(); });
            if (item) menu->addChild(item);
        }
    }
    // Aligned after the loop, when all the buttons to be spaced are in the menu.
    menu->alignItemsHorizontally(kLinkGap);
    menu->setPosition(eng::Vec2(contentSize().width / 2, kLinkRowY));
    addChild(menu, 1);
}

void HelpAboutLayer::onExitClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    removeFromParent(true);
}

void HelpAboutLayer::onOkClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    removeFromParent(true);
}

void HelpAboutLayer::showText(const std::string& text) {
    // Without a label there is nothing to fill, and scroll_ is not touched either, since initial()
    // makes it before the label.
    if (!label_) return;
    label_->setString(text);
    // The new text may differ in height, so the scroll range has to be worked out again.
    scroll_->autoCalContentSize();
}

bool HelpAboutLayer::OnReceiveCallback(AbstractData* message) {
    // An error ends the loading display here, as no text handler will do it, and is not passed to
    // the base class; the page keeps the text it has.
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}
