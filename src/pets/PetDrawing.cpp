/*
 * Makes the small nodes that pet screens hang on their panels and wraps the shared sound, notice
 * and account objects. The picture calls chain: serverPicture turns a bad server path into an
 * empty string, and place turns an empty path into null, so bad input ends as a missing picture.
 * The role getters read the record afresh at each call and give 0 while there is none.
 */
#include "pets/PetDrawing.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/pet/PetRules.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WBNum.h"

namespace pq::pets {

namespace {
constexpr const char* kDigits = "gameResources/ui/pet/prt_num.png";
constexpr int kDigitCount = 10;
} // namespace

std::string serverPicture(std::string_view path) {
    // The empty test must come first, since front() on an empty view is undefined. Two dots in a
    // row reject the path wherever they stand, so "a..b.png" gives an empty string too.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return {};
    return kRoot + std::string(path);
}

eng::Node* place(eng::Node* parent, std::string_view path, eng::Vec2 anchor, eng::Vec2 at, int z) {
    if (!parent || path.empty()) return nullptr;
    eng::Ptr<eng::Node> picture = pq::plistSprite(path);
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    parent->addChild(picture, z);
    // The raw pointer owns nothing: use it only while the picture stays attached to its parent.
    return picture.get();
}

eng::Ptr<eng::Label> label(std::string_view text, float size, eng::Color3B colour, eng::Vec2 anchor,
                           eng::Vec2 at) {
    eng::Ptr<eng::Label> made = eng::Label::create(text, kFont, size / pq::ui::contentScale());
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    return made;
}

void levelDigits(eng::Node* parent, eng::Vec2 at, int level, float scale) {
    if (!parent || !pet_rules::levelHasDigits(level)) return;
    eng::Ptr<eng::Sprite> strip = eng::Sprite::create(kDigits);
    if (!strip) return;
    const eng::Size size = strip->contentSize();
    // The sheet is one row of ten equal cells, so a strip 200 wide gives digits 20 wide.
    auto* digits =
        new WBNum(kDigits, kDigitCount, int(size.width / kDigitCount), int(size.height), 0, 0);
    digits->setNum(level);
    digits->setPosition(at);
    digits->setScale(scale);
    parent->addChild(digits, 2);
}

void click() {
    WMusic::shareMusic().PlaySound(kButtonSound);
}

void fade(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

const AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

int roleLevel() {
    const AccountRoleActorLoginOk* r = role();
    return r ? r->level : 0;
}

int64_t roleGold() {
    const AccountRoleActorLoginOk* r = role();
    return r ? r->gold : 0;
}

int64_t roleDiamonds() {
    const AccountRoleActorLoginOk* r = role();
    return r ? r->ticket : 0;
}

const std::string& language() {
    return WKVT_GLOBAL.language;
}

std::string text(const char* key) {
    return lookupClientText(key);
}

} // namespace pq::pets
