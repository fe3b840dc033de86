/*
 * Runs a guide of full-screen pages from one table: page() turns a row into a TeachSceneInfo,
 * initScene() stores it and show() draws it. A press on the page's button calls the handler kept
 * in that info, which either builds a fresh scene for the next row or leaves for the battle. On
 * the pages with a hero, show() creates an undressed figure, InitProtocol() asks the server for
 * the worn equipment, and the reply dresses it. So initScene(), show() and InitProtocol() have to
 * run in that order.
 */
#include "tutorial/battle/Scene_Teach.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "tutorial/battle/WBattleTeachLoading.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/zrQoxDirector.h"
#include "widgets/PlayerAnime.h"
#include "widgets/WornSlot.h"

#include <algorithm>

namespace {

constexpr const char* kFolder = "gameResources/ui/teach/";
constexpr int kFrames = 3;
constexpr float kFrameDelay = 0.1f;
constexpr eng::Vec2 kAvatarAt{-20, 220};
constexpr float kAvatarScale = 0.8f;
/// The pages that show the player's hero.
constexpr int kAvatarTags[] = {126, 129};
/// The background music of the first two pages.
constexpr int kFirstMusic = 1, kSecondMusic = 2;

// One row for each page, in the order shown. A row's index identifies its page; the tag cannot, as
// two rows share 125.
struct Row {
    int tag;
    const char* picture;
    const char* highlight;
    eng::Vec2 at, atOther;
    const char* hint;
    const char* button;
    /// The rows, from the top, that hold the frame's rings (0: the whole frame).
    float ringRows = 0;
};
// Where two places are given the first is the English layout's.
constexpr Row kRows[Scene_Teach::kPages] = {
    {122, "teach_01", "light_button1", {364, 300}, {364, 300}, "teach4", "teach_01_sel"},
    {123, "teach_02", "light_button2", {834, 460}, {834, 460}, "teach2", "teach_02_sel"},
    {124, "teach_03", "light_button3", {276, 378}, {276, 378}, "teach4", "teach_03_sel"},
    {125, "teach_03", "light_button4", {744, 135}, {744, 135}, "teach2", "teach_04_sel"},
    {125, "teach_04", "light_button4", {744, 135}, {744, 135}, "teach2", "teach_04_sel"},
    // The loadout highlight, shared with the room's guide, keeps its rings in its top rows.
    {126, "teach_05", "light_button5", {285, 158}, {289, 158}, "teach4", "teach_05_sel", 135},
    {127, "teach_06", "light_button6", {327, 324}, {327, 324}, "teach4", "teach_06_sel"},
    {128, "teach_07", "light_button7", {830, 590}, {830, 590}, "teach3", "teach_07_sel"},
    {129, "teach_08", "light_button8", {520, 160}, {504, 160}, "teach4", "teach_08_sel"},
};

std::string picturePath(const char* name) {
    return std::string(kFolder) + name + ".png";
}

} // namespace

eng::Ptr<eng::Scene> Scene_Teach::scene(int tag) {
    return pq::screenScene<Scene_Teach>(tag);
}

eng::Ptr<Scene_Teach> Scene_Teach::node() {
    auto screen = eng::Ptr<Scene_Teach>::adopt(new Scene_Teach());
    screen->setIsTouchEnabled(true);
    return screen;
}

Scene_Teach* Scene_Teach::running() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return nullptr;
    // Only direct children of the scene are looked at, not deeper nodes.
    for (const auto& child : scene->children())
        if (auto* screen = dynamic_cast<Scene_Teach*>(child.get())) return screen;
    return nullptr;
}

// Index 3 gives nextTag 125 again, since rows 3 and 4 share it; index 7 gives 129; index 8, the
// last, gives toBattle with nextTag 0.
TeachSceneInfo Scene_Teach::page(int index) {
    const Row& row = kRows[std::clamp(index, 0, kPages - 1)];
    const bool english = WKVT_GLOBAL.language == "en";
    TeachSceneInfo info;
    info.picture = picturePath(row.picture);
    info.highlight = picturePath(row.highlight);
    info.vertical = false;
    // The two places differ only in rows 5 and 8: row 5 stands at x 285 in English and 289
    // otherwise, row 8 at 520 and 504.
    info.position = english ? row.at : row.atOther;
    info.hint = row.hint;
    const bool last = index >= kPages - 1;
    info.next = last ? &Scene_Teach::toBattle : &Scene_Teach::toNextPage;
    info.nextTag = last ? 0 : kRows[index + 1].tag;
    info.button = picturePath(row.button);
    info.page = std::clamp(index, 0, kPages - 1);
    info.ringRows = row.ringRows;
    return info;
}

void Scene_Teach::initScene(const TeachSceneInfo& info) {
    info_ = info;
}

// True for pages 5 and 8, counted from 0, by way of their tags 126 and 129.
bool Scene_Teach::showsAvatar() const {
    const int tag = kRows[info_.page].tag;
    return std::find(std::begin(kAvatarTags), std::end(kAvatarTags), tag) != std::end(kAvatarTags);
}

// Rebuilds the page from info_, dropping what was there before. A picture or animation that cannot
// be had leaves out its own node and no other. The z order is picture 0, button and avatar 1,
// blinking frame 2, hint 3.
void Scene_Teach::show() {
    removeAllChildren(true);
    const eng::Size win = eng::Director::instance().winSize();
    const float s = eng::Director::instance().contentScaleFactor();
    // The table is in pixels and the nodes in points: (364, 300) becomes (182, 150) at scale 2.
    const eng::Vec2 at = info_.position * (1.0f / s);
    if (eng::Ptr<eng::Node> picture = pq::plistSprite(info_.picture)) {
        picture->setPosition(eng::Vec2(win.width / 2, win.height / 2));
        addChild(picture, 0);
    }
    if (eng::Ptr<eng::MenuItemSprite> button =
            pq::plistItem(info_.button, info_.button, {}, [this](eng::MenuItem*) {
                // Read from info_ at the moment of the press; a screen that was never given a page
                // has no handler.
                if (info_.next) (this->*info_.next)();
            })) {
        eng::Ptr<eng::Menu> menu = eng::Menu::create({button});
        menu->setPosition(at);
        addChild(menu, 1);
    }
    // The blinking frame: the picture cut into thirds.
    if (eng::Texture* sheet = eng::TextureCache::instance().addImage(info_.highlight)) {
        const eng::Size size = sheet->contentSize();
        const eng::Size frame = info_.vertical ? eng::Size(size.width, size.height / kFrames)
                                               : eng::Size(size.width / kFrames, size.height);
        if (eng::Ptr<eng::Node> blink =
                pq::sheetLoop(info_.highlight, kFrames, frame, kFrameDelay, false)) {
            // The rings, not the whole frame, stand centred on the button.
            const float rows =
                info_.ringRows > 0 ? std::min(info_.ringRows, frame.height) : frame.height;
            // A frame 200 high with 135 ring rows, for example, goes down by (200 - 135) / 2 =
            // 32.5 pixels, or 16.25 points at scale 2, which brings the middle of its top rows
            // onto the button. With ringRows 0 the shift is 0.
            blink->setPosition(at - eng::Vec2(0, (frame.height - rows) / 2 / s));
            addChild(blink, 2);
        }
    }
    if (eng::Ptr<zrQoxSprite> hint =
            WAnimationManagerQox::GetSampleAnimation("teach", info_.hint, kFrameDelay)) {
        hint->playRepeat();
        hint->setPosition(at);
        addChild(hint, 3);
    }
    if (!showsAvatar()) return;
    eng::Ptr<PlayerAnime> avatar = PlayerAnime::node();
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    if (role) avatar->sex = role->sex;
    avatar->ResetData();
    avatar->setPosition(kAvatarAt);
    avatar->setScale(kAvatarScale);
    addChild(avatar, 1);
    avatar_ = avatar;
    // The figure is new and not yet dressed, so InitProtocol() may ask again.
    asked_ = false;
}

// Pages without a hero send nothing. asked_ keeps a repeated call from sending a second request
// for the same figure.
void Scene_Teach::InitProtocol() {
    // The hero's worn equipment dresses the avatar, asked once the page is on stage.
    if (!avatar_ || asked_) return;
    asked_ = true;
    on<PlayerGetBodyEquipmentOk>([this](PlayerGetBodyEquipmentOk& worn) { loadEquiment(worn); });
    auto ask = std::make_unique<PlayerGetBodyEquipment>();
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    // Without role data the request still goes out, with the id -1.
    ask->playerId = role ? role->playerId : -1;
    Send(std::move(ask), true, false);
}

PlayerAnime* Scene_Teach::avatar() const {
    return dynamic_cast<PlayerAnime*>(avatar_.get());
}

void Scene_Teach::loadEquiment(const PlayerGetBodyEquipmentOk& worn) {
    PlayerAnime* figure = avatar();
    if (!figure) return;
    // Every worn item that has an animation, the weapon at the larger of its two strengthening
    // values.
    const int weapon = worn.onGetIndexByType(PlayerGetBodyEquipmentOk::kKindWeapon);
    PlayerAnimeProperty property;
    property.showWeapon = true;
    property.strengthenLevel = worn.getWeaponLevel();
    // A weapon with level 7 and proficiency 4 is shown at 7.
    property.proficiency =
        std::max(pq::columnAt(worn.levels, weapon, 0), pq::columnAt(worn.proficiencies, weapon, 0));
    std::vector<std::string> parts;
    for (const std::string& part : pq::player::wornAnimeTexts(worn))
        if (!part.empty()) parts.push_back(part);
    figure->setAinmeShow(parts, property);
}

// An error reply returns false at once, with the loading display untouched and the base class not
// called. For other messages the display ends first, then the base class handles them.
bool Scene_Teach::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) return false;
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    return Layer_Frame::OnReceiveCallback(message);
}

void Scene_Teach::onEnter() {
    Layer_Frame::onEnter();
    // The page's scene holds the tag.
    const int tag = parent() ? parent()->tag() : -1;
    // Tags 122 and 123 start tracks 1 and 2; the later pages start no music here.
    if (tag == kFirstTag) WMusic::shareMusic().PlayBackGroundMusic(kFirstMusic);
    if (tag == kFirstTag + 1) WMusic::shareMusic().PlayBackGroundMusic(kSecondMusic);
}

// The argument is the page being left: its nextTag gives the scene and its page + 1 the content.
// The tag alone would not do, as page 3 leads to page 4 under the same tag 125.
void Scene_Teach::nextScene(const TeachSceneInfo& info) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    eng::Ptr<eng::Scene> next = scene(info.nextTag);
    // When no scene could be made, the current page stays on stage.
    if (!next) return;
    for (const auto& child : next->children())
        if (auto* screen = dynamic_cast<Scene_Teach*>(child.get())) {
            // show() draws from info_, so the info comes first. Both come before the scene change,
            // so that the avatar exists when the page goes on stage and its equipment is asked
            // for.
            screen->initScene(page(info.page + 1));
            screen->show();
        }
    zrQoxDirector::sharedDirector()->replaceScene(next.get());
}

void Scene_Teach::toNextPage() {
    nextScene(info_);
}

// Reached from the last page only; no scene tag is needed here.
void Scene_Teach::toBattle() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    zrQoxDirector::sharedDirector()->replaceScene(WBattleTeachLoading::scene().get());
}
