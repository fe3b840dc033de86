/*
 * Builds the pieces that screens share: labels, placed pictures, buttons, panel backgrounds and
 * level signs, and also shows notices and handles room invitations. Builders make a node, place it
 * and, where a parent is given, attach it. The panel and background helpers also set the parent's
 * content size, and the title and close button are placed from that size, so the panel has to be
 * added first. The set of held background paths is kept between calls, so that a texture is pinned
 * once per path.
 */
#include "ui/WuiHelper.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/GameStateHooks.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "protocol/room/RoomMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WBNum.h"
#include "ui/WuiScrollMenu.h"

#include <set>

namespace {

// The size before scaling; it must go through doubledFontSize exactly once on its way to a label.
constexpr float kPlainLabelSize = 12;
constexpr float kSceneNameX = 20, kSceneNameY = 575;
constexpr float kTitleTopGap = 24;
constexpr float kCloseRightOverhang = 26, kCloseTopGap = 8;
constexpr float kClickScale = 0.8f, kClickSeconds = 0.1f;
constexpr float kPairGap = 10;

eng::Ptr<eng::Label> makeLabel(std::string_view text, float size, eng::Color3B colour,
                               eng::Vec2 anchor) {
    // The size is used as given. Callers scale it beforehand, so scaling here as well would
    // enlarge the text twice.
    auto label = eng::Label::create(text, WuiHelper::kFont, size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

/// The label size written as 24 for normal screens and 12 for double-density ones.
float plainSize() {
    return pq::ui::doubledFontSize(kPlainLabelSize);
}

/// A picture anchored and placed, or null.
eng::Ptr<eng::Node> placed(std::string_view image, eng::Vec2 anchor, eng::Vec2 position) {
    eng::Ptr<eng::Node> node = pq::plistSprite(image);
    if (!node) return nullptr;
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

/// A picture loaded while the default pixel format is the given one.
eng::Ptr<eng::Node> inFormat(eng::PixelFormat format, const std::string& image) {
    // The default format is static state of Texture, so the old value is put back as soon as the
    // picture is made, whether or not that worked. Otherwise unrelated pictures loaded later would
    // take this format too.
    const eng::PixelFormat previous = eng::Texture::defaultPixelFormat();
    eng::Texture::setDefaultPixelFormat(format);
    eng::Ptr<eng::Node> node = pq::plistSprite(image);
    eng::Texture::setDefaultPixelFormat(previous);
    return node;
}

/// The paths of the background slices held for the life of the process.
std::set<std::string>& heldBackgrounds() {
    // Paths are added and never removed, so finding one here means its texture has already been
    // pinned.
    static std::set<std::string> paths;
    return paths;
}

eng::Size sizeOf(const eng::Ptr<eng::Node>& node) {
    // A missing picture counts as zero by zero, which lets the layout sums below run without a
    // null test of their own.
    return node ? node->contentSize() : eng::Size();
}

/// A button in a menu of its own, sized like the item; the item sits at the menu's origin.
eng::Ptr<eng::Menu> menuOf(eng::MenuItem* item) {
    auto menu = eng::Menu::create();
    menu->addChild(item);
    item->setPosition(0, 0);
    menu->setContentSize(item->contentSize());
    return menu;
}

eng::Ptr<eng::MenuItemSprite> pageItem(WuiScrollMenu* menu, std::string_view normal,
                                       std::string_view selected, eng::MenuItem::Callback callback,
                                       int page, eng::Color3B colour, const char* key) {
    if (!menu) return nullptr;
    auto item = pq::plistItem(normal, selected, {}, std::move(callback));
    if (!item) return nullptr;
    auto label = makeLabel(WKVT_GLOBAL.getClientText(key), pq::ui::doubledFontSize(12), colour,
                           eng::Vec2(0.5f, 0.5f));
    const eng::Size size = item->contentSize();
    // The label is a child of the item, so its position is relative to the item: on a 120 x 40
    // button it lands at (60, 20), the middle.
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    item->addChild(label);
    // The tag is the page handed in, which is the current page and not the one the button leads
    // to. A callback that reads the tag has to step from it by itself.
    menu->addChild(item, 0, page);
    return item;
}

} // namespace

// Labels and sprites ---------------------------------------------------------------------------

eng::Ptr<eng::Label> WuiHelper::addLabel(eng::Node* parent, std::string_view text,
                                         eng::Vec2 position, eng::Color3B colour, eng::Vec2 anchor,
                                         float fontSize) {
    return addLabelzorder(parent, text, position, colour, anchor, fontSize, 0);
}

eng::Ptr<eng::Label> WuiHelper::addLabelzorder(eng::Node* parent, std::string_view text,
                                               eng::Vec2 position, eng::Color3B colour,
                                               eng::Vec2 anchor, float fontSize, int zOrder) {
    // The caller's size is scaled here, so callers pass the unscaled value; a size of 12 becomes
    // 24 on a normal screen.
    auto label = makeLabel(text, pq::ui::doubledFontSize(fontSize), colour, anchor);
    label->setPosition(position);
    if (parent) parent->addChild(label, zOrder);
    return label;
}

eng::Ptr<eng::Label> WuiHelper::addLabel(eng::Node* parent, std::string_view text,
                                         eng::Vec2 position, eng::Color3B colour) {
    // The unscaled constant is passed on purpose: addLabelzorder does the scaling, and plainSize()
    // here would apply it twice.
    return addLabel(parent, text, position, colour, eng::Vec2(0.5f, 0.5f), kPlainLabelSize);
}

eng::Ptr<eng::Label> WuiHelper::addLabel(std::string_view text, eng::Vec2 position, int tag,
                                         eng::Node* parent, eng::Color3B colour) {
    // This overload skips addLabelzorder so that it can set a tag, and therefore passes a size
    // that is already scaled.
    auto label = makeLabel(text, plainSize(), colour, eng::Vec2(0.5f, 0.5f));
    label->setPosition(position);
    if (parent) parent->addChild(label, 0, tag);
    return label;
}

eng::Ptr<eng::Node> WuiHelper::addSprite(eng::Node* parent, eng::Vec2 anchor, eng::Vec2 position,
                                         std::string_view image, int tag, int zOrder) {
    eng::Ptr<eng::Node> sprite = placed(image, anchor, position);
    // With no parent the sprite is still returned, placed but unattached, and the caller has to
    // add it.
    if (sprite && parent) parent->addChild(sprite, zOrder, tag);
    return sprite;
}

eng::Ptr<eng::Node> WuiHelper::addSpriteAndLabel(std::string_view image, std::string_view text,
                                                 eng::Vec2 position) {
    auto holder = eng::Node::create();
    holder->setPosition(position);
    // The text starts where the picture ends. With no picture x stays 0, so the text moves to the
    // holder's origin instead of leaving a hole.
    float x = 0;
    if (eng::Ptr<eng::Node> sprite = placed(image, eng::Vec2(0, 0.5f), eng::Vec2())) {
        x = sprite->contentSize().width;
        holder->addChild(sprite);
    }
    auto label = makeLabel(text, plainSize(), eng::colors::white, eng::Vec2(0, 0.5f));
    label->setPosition(x, 0);
    holder->addChild(label);
    // The holder is not attached to anything and its content size is not set here, so the caller
    // adds it and can't measure the pair through it.
    return holder;
}

eng::Ptr<eng::Node> WuiHelper::addLabelAndLabel(std::string_view text, std::string_view text2,
                                                eng::Vec2 position) {
    auto holder = eng::Node::create();
    holder->setPosition(position);
    auto first = makeLabel(text, plainSize(), eng::colors::white, eng::Vec2(0, 0.5f));
    first->setPosition(0, 0);
    holder->addChild(first);
    auto second = makeLabel(text2, plainSize(), eng::colors::white, eng::Vec2(0, 0.5f));
    // The second text depends on the measured width of the first: if that is 80 wide, the second
    // starts at 80 + 10 = 90. Changing the first text later does not move the second.
    second->setPosition(first->contentSize().width + kPairGap, 0);
    holder->addChild(second);
    return holder;
}

eng::Ptr<eng::Node> WuiHelper::addSexSign(eng::Node* parent, eng::Vec2 position, bool isBoy) {
    // The anchor is the middle of the right edge, so the sign extends to the left of the given
    // position.
    return addSprite(parent, eng::Vec2(1, 0.5f), position, isBoy ? kBoySign : kGirlSign, -1, 0);
}

eng::Ptr<eng::Node> WuiHelper::addTopSceneName(eng::Node* parent, std::string_view image) {
    return addSprite(parent, eng::Vec2(0, 0), eng::Vec2(kSceneNameX, kSceneNameY), image, -1, 0);
}

// Buttons
// -------------------------------------------------------------------------------------------

eng::Ptr<eng::MenuItemSprite> WuiHelper::addSingleButton(eng::Node* parent, std::string_view normal,
                                                         std::string_view selected,
                                                         std::string_view disabled,
                                                         eng::MenuItem::Callback callback,
                                                         eng::Vec2 position, int zOrder) {
    auto item = pq::plistItem(normal, selected, disabled, std::move(callback));
    if (!item) return nullptr;
    // The menu carries the position while the item stays at the menu's origin. The item is what
    // the caller gets back, so moving the whole button later means moving the item's parent.
    auto menu = menuOf(item);
    menu->setPosition(position);
    // While a guide is running the caller's z order is ignored, and the button takes the guide's
    // order instead.
    if (parent) parent->addChild(menu, pq::ui::guideRunning() ? kGuideButtonZOrder : zOrder);
    return item;
}

eng::Ptr<eng::MenuItemSprite> WuiHelper::addCloseBtn(eng::Node* parent,
                                                     eng::MenuItem::Callback callback, int tag) {
    auto item = pq::plistItem(kCloseNormal, kCloseSelected, kCloseDisabled, std::move(callback));
    if (!item) return nullptr;
    // The Japanese layouts give the button a larger touch area around the same picture.
    if (pq::ui::language() == "ja") pq::enlargeButton(item, 0.85f, 0.65f);
    auto menu = menuOf(item);
    if (parent) {
        // Both sizes are read now, after any enlargement and after the parent was sized; a later
        // resize does not move the button. For a 600 x 400 parent and a 60 x 50 item the menu goes
        // to (600 - 60 + 26, 400 - 25 - 8) = (566, 367).
        const eng::Size p = parent->contentSize(), i = item->contentSize();
        menu->setPosition(p.width - i.width + kCloseRightOverhang,
                          p.height - i.height * 0.5f - kCloseTopGap);
        parent->addChild(menu, 0, tag);
    }
    return item;
}

eng::Ptr<eng::MenuItemSprite>
WuiHelper::addPreviousPageItem(WuiScrollMenu* menu, std::string_view normal,
                               std::string_view selected, eng::MenuItem::Callback callback,
                               int page, int pageCount, eng::Color3B colour) {
    // Pages count from 1, so the first page has nothing before it. Null is a normal result here
    // and callers must expect it.
    if (page <= 1 || pageCount <= 1) return nullptr;
    return pageItem(menu, normal, selected, std::move(callback), page, colour, "E_LAST_PAGE");
}

eng::Ptr<eng::MenuItemSprite> WuiHelper::addNextPageItem(WuiScrollMenu* menu,
                                                         std::string_view normal,
                                                         std::string_view selected,
                                                         eng::MenuItem::Callback callback, int page,
                                                         int pageCount, eng::Color3B colour) {
    // The last page gets no button, nor does a list of one page or none. With three pages, pages 1
    // and 2 get one and page 3 gets null.
    if (page == pageCount || pageCount <= 1) return nullptr;
    return pageItem(menu, normal, selected, std::move(callback), page, colour, "E_NEXT_PAGE");
}

void WuiHelper::clickNodeScale(eng::Node* node, float scale) {
    if (!node) return;
    // The scale is the node's resting scale, not a factor on its present one. With 1.5 the node
    // shrinks to 1.2 and returns to 1.5, 0.2 s in all; passing another value than its usual scale
    // leaves it at that size.
    node->runAction(eng::Sequence::create({eng::ScaleTo::create(kClickSeconds, scale * kClickScale),
                                           eng::ScaleTo::create(kClickSeconds, scale)}));
}

// Panels and backgrounds -------------------------------------------------------------------------

eng::Ptr<eng::Node> WuiHelper::addMessageBox(eng::Node* parent, std::string_view image) {
    eng::Ptr<eng::Node> panel = placed(image, eng::Vec2(0, 0), eng::Vec2());
    if (!panel || !parent) return panel;
    parent->addChild(panel);
    // The parent takes the panel's size so that the title and close button, which measure the
    // parent, line up with the panel. If the picture is missing, the parent keeps its old size.
    parent->setContentSize(panel->contentSize());
    return panel;
}

eng::Ptr<eng::Node> WuiHelper::addMessageBoxTitle(eng::Node* parent, std::string_view image,
                                                  int tag) {
    if (!parent) return nullptr;
    // The title hangs by the middle of its top edge, 24 below the parent's top: in a 600 x 400
    // parent that point is (300, 376). The parent must have its final size by now.
    const eng::Size p = parent->contentSize();
    eng::Ptr<eng::Node> title =
        placed(image, eng::Vec2(0.5f, 1), eng::Vec2(p.width * 0.5f, p.height - kTitleTopGap));
    if (!title) return nullptr;
    // Scaling keeps the anchor point in place, so the smaller title stays centred with its top at
    // the same height.
    if (pq::ui::language() == "pt") title->setScale(0.8f);
    parent->addChild(title, 0, tag);
    return title;
}

void WuiHelper::addTopBackGround(eng::Node* parent, std::string_view left, std::string_view right) {
    if (!parent) return;
    eng::Ptr<eng::Node> l = placed(left, eng::Vec2(0, 1), eng::Vec2(kBackgroundX, kBackgroundTop));
    // The right picture starts where the left one ends, so the left is made first. If the left is
    // missing its width is 0 and the right picture takes its place.
    const float leftWidth = sizeOf(l).width;
    eng::Ptr<eng::Node> r =
        placed(right, eng::Vec2(0, 1), eng::Vec2(leftWidth + kBackgroundX, kBackgroundTop));
    if (l) parent->addChild(l);
    if (r) parent->addChild(r);
}

eng::Ptr<eng::Node> WuiHelper::addBackGround(eng::Node* parent, std::string_view name) {
    // The name comes without its extension, which is added here.
    eng::Ptr<eng::Node> background = inFormat(eng::PixelFormat::RGB5A1, std::string(name) + ".png");
    if (!background || !parent) return background;
    background->setAnchorPoint(eng::Vec2(0, 0.5f));
    background->setPosition(kBackgroundX, kDesignCentreY);
    parent->addChild(background);
    // As with a message box, the parent takes the picture's size, and helpers that measure the
    // parent have to run after this.
    parent->setContentSize(background->contentSize());
    return background;
}

namespace {

void addSlices(eng::Node* parent, std::string_view name, bool hold) {
    if (!parent) return;
    const std::string stem(name);
    eng::Ptr<eng::Node> slices[3];
    for (int i = 0; i < 3; ++i) {
        // The files are numbered from 1 and the array from 0, so slice 0 of "name" is
        // "name_01.png".
        const std::string path = stem + "_0" + std::to_string(i + 1) + ".png";
        slices[i] = inFormat(eng::PixelFormat::RGB565, path);
        // The insert comes last in the test below, so a path is recorded only once there is a
        // texture to pin. A picture that failed to load stays out of the set and gets another
        // chance on the next call.
        auto* sprite = dynamic_cast<eng::Sprite*>(slices[i].get());
        // A purge of unused pictures must not drop these backgrounds; each is held once.
        if (hold && sprite && sprite->texture() && heldBackgrounds().insert(path).second)
            eng::TextureCache::instance().pin(sprite->texture());
    }
    const eng::Size first = sizeOf(slices[0]), second = sizeOf(slices[1]);
    // Slice 0 is the left column, and slices 1 and 2 share the right one: slice 1 hangs from the
    // top, hence the subtraction of its height, and slice 2 stands on the bottom.
    const float right = first.width + WuiHelper::kBackgroundX;
    if (slices[0]) {
        slices[0]->setAnchorPoint(eng::Vec2(0, 0.5f));
        slices[0]->setPosition(WuiHelper::kBackgroundX, WuiHelper::kDesignCentreY);
    }
    if (slices[1]) {
        slices[1]->setAnchorPoint(eng::Vec2(0, 0));
        slices[1]->setPosition(right, WuiHelper::kBackgroundTop - second.height);
    }
    if (slices[2]) {
        slices[2]->setAnchorPoint(eng::Vec2(0, 0));
        slices[2]->setPosition(right, WuiHelper::kBackgroundBottom);
    }
    for (auto& slice : slices)
        if (slice) parent->addChild(slice);
    // The size comes from the first two slices alone: 500 x 600 and 300 x 350 make the parent 800
    // x 600. The third slice is expected to fit within the right column and is not measured.
    parent->setContentSize(eng::Size(first.width + second.width, first.height));
}

} // namespace

void WuiHelper::addBackGround01(eng::Node* parent, std::string_view name) {
    addSlices(parent, name, false);
}

void WuiHelper::addBackGround01AndCache(eng::Node* parent, std::string_view name) {
    addSlices(parent, name, true);
}

size_t WuiHelper::cachedBackgroundCount() {
    // This counts slice paths and not whole backgrounds: one background held in full adds three,
    // and holding it again adds none.
    return heldBackgrounds().size();
}

void WuiHelper::initLayer(eng::Node* layer) {
    if (!layer) return;
    // Everything already in the layer is dropped, so this has to run before any content is added.
    layer->removeAllChildren();
    layer->setPositionAtAnchor(true);
    layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // With the anchor in the middle, the layer sits centred on the design area, and giving it a
    // size afterwards lets it grow evenly around that point.
    layer->setPosition(WUtil::kDesignWidth / 2, WUtil::kDesignHeight / 2);
}

// Signs ------------------------------------------------------------------------------------------

WBNum* WuiHelper::addLevelSign(eng::Node* parent, eng::Vec2 position, int number, float scale,
                               int style) {
    if (!parent) return nullptr;
    constexpr int kDigits = 10;
    constexpr float kNumberRaise = 12;
    eng::Ptr<eng::Node> background =
        pq::plistSprite(Format("gameResources/ui/Rebirth/reincarnation_rank_back%d.png", style));
    if (background) {
        // The background is optional: without it the digits are still made. The reverse also
        // holds, since a missing digit strip returns null with the background already added.
        background->setPosition(position);
        background->setScale(scale);
        parent->addChild(background);
    }
    // The digit strip is measured as it stands: ten equal glyphs side by side.
    const std::string sheet =
        Format("gameResources/ui/Rebirth/reincarnation_rank_num%d.png", style);
    eng::Ptr<eng::Sprite> strip = eng::Sprite::create(sheet);
    if (!strip) return nullptr;
    const eng::Size size = strip->contentSize();
    // The width of one glyph is a tenth of the strip, cut to a whole number: a strip 205 wide
    // gives glyphs of 20.
    auto* digits = new WBNum(sheet, kDigits, int(size.width / kDigits), int(size.height), 0, 0);
    digits->setNum(number);
    digits->setPosition(position.x, position.y + kNumberRaise);
    digits->setScale(scale);
    parent->addChild(digits);
    return digits;
}

// Texts, notices, state and traffic -------------------------------------------------------------

std::string WuiHelper::timeFromIntToString(int seconds) {
    // Hours are neither padded nor wrapped into days: 3725 gives "1:02:05" and 90000 gives
    // "25:00:00".
    return Format("%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void WuiHelper::showMessage(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}

void WuiHelper::showMessage(int notifyId) {
    // The id is turned into its text first, so both overloads end in the same fading notice.
    showMessage(WNotify::GetNotifyString(notifyId));
}

void WuiHelper::setPageId(int id) {
    WKVT_GLOBAL.pageId = id;
}

void WuiHelper::setParentPageId(int id) {
    WKVT_GLOBAL.parentPageId = id;
}

void WuiHelper::onReceiveInviteCallback(AbstractData* message) {
    // The pair alone says little: an error answer travels on the same pair, and other families
    // use the same sub ids. The class decides.
    if (!message || message->isError()) return;
    if (auto* enter = dynamic_cast<RoomEnterRoomOk*>(message)) {
        // The loading indicator is ended before the room is entered, as the reply it was waiting
        // for has arrived.
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        Layer_Frame::doEnterRoomOk(enter);
        return;
    }
    if (dynamic_cast<RoomBeInvite*>(message)) {
        // The popup is made through a hook, so this code needs no knowledge of its concrete class.
        // With no hook set, the invitation is logged and dropped.
        const auto& factory = pq::gameStateHooks().makeRoomInvite;
        if (!factory) return pq::logMissingHook("LayerBeInvite");
        eng::Scene* running = eng::Director::instance().runningScene();
        if (!running) return;
        eng::Ptr<eng::Node> node = factory();
        // The popup must be both a node and an InvitePopup. A null node also gives a null cast, so
        // both failures end in the one warning, before anything is added to the scene.
        auto* popup = dynamic_cast<pq::InvitePopup*>(node.get());
        if (!popup) return pq::logWarn("ui", "the room invitation made no invitation popup");
        // The popup goes on the running scene itself and not on a layer, so it does not depend on
        // which screen is open. It is attached first and filled after, so setData runs on a popup
        // that already has its parent.
        running->addChild(node, kPopupZOrder);
        popup->setData(message);
    }
}
