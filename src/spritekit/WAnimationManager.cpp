/*
 * Loads named animation sets into the shared pool and builds sprites from them. The two Build
 * functions fill the pool, and the sprite functions look animations up in that same pool by set
 * and animation name. Equipment for a lookup can come from "key=value" texts, which
 * getKeyAndValue() parses and TransToAnimationDesc() gathers into a map.
 */
#include "spritekit/WAnimationManager.h"

#include "base/Log.h"

#include <cctype>

namespace {

constexpr std::string_view kArea = "tileanim";
constexpr int kSampleId = 0;

// The cast is required: isspace is undefined for negative values, which a signed char gives for
// bytes from 0x80 up.
bool blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Returns a view into the same characters without copying, so the result lasts only as long as the
// source text. A text of blanks alone becomes empty.
std::string_view trimEnd(std::string_view s) {
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view trimStart(std::string_view s) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    return s;
}

} // namespace

// The array is static, so the returned reference stays valid. The size 51 must follow the list:
// too many names do not compile, while too few leave empty names at the end that would be passed
// to the loader.
const std::array<std::string_view, 51>& WAnimationManager::battleSets() {
    static constexpr std::array<std::string_view, 51> kSets = {"battleBoy",
                                                               "battleGirl",
                                                               "battleEffect",
                                                               "battleEfficients",
                                                               "shopEfficients",
                                                               "shopBoy",
                                                               "shopGirl",
                                                               "island",
                                                               "face",
                                                               "teach",
                                                               "teach2",
                                                               "boss",
                                                               "monster1",
                                                               "monster2",
                                                               "boss2-1",
                                                               "boss2-2",
                                                               "monster3",
                                                               "egg",
                                                               "strengthen",
                                                               "Wing",
                                                               "monsterEfficient",
                                                               "boss3-1",
                                                               "boss3-2",
                                                               "boss4",
                                                               "baptize",
                                                               "boss5",
                                                               "monster5",
                                                               "boss6",
                                                               "worldboss",
                                                               "pet1",
                                                               "pet2",
                                                               "pet3",
                                                               "pet4",
                                                               "pet5",
                                                               "pet6",
                                                               "pet7",
                                                               "pet8",
                                                               "pet9",
                                                               "pet10",
                                                               "pet11",
                                                               "pet12",
                                                               "pet13",
                                                               "pet14",
                                                               "pet15",
                                                               "pet16",
                                                               "pet17",
                                                               "pet18",
                                                               "peteffects",
                                                               "uieffect",
                                                               "first",
                                                               "teach3"};
    return kSets;
}

// These names are also in battleSets(), so BuildIWcoManagerList() passes them to the pool as well.
const std::array<std::string_view, 3>& WAnimationManager::loadingSets() {
    static constexpr std::array<std::string_view, 3> kSets = {"battleEfficients", "teach2",
                                                              "monster2"};
    return kSets;
}

void WAnimationManager::BuildIWcoManagerList() {
    zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
    for (std::string_view name : battleSets())
        pool.loadIWCO(kFolder, name);
}

void WAnimationManager::BuildIWcoManagerListInLoading() {
    zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
    for (std::string_view name : loadingSets())
        pool.loadIWCO(kFolder, name);
}

// Only registers the animation under the id; it neither selects nor plays it. False means no
// sprite, no such animation in the pool, or a refusal by the sprite itself.
bool WAnimationManagerQox::addAnimationToCharater(std::string_view setName,
                                                  std::string_view animationName,
                                                  zrQoxSprite* sprite, int id,
                                                  const zrQoxEquipMap& equipment, float delay,
                                                  bool onlyGivenParts) {
    if (!sprite) return false;
    // The pool's last argument has the opposite sense of onlyGivenParts, hence the negation: true
    // here is passed on as false.
    eng::Ptr<zrQoxAnimation> animation = zrQoxAnimationPool::sharedAnimationPool().animation(
        setName, animationName, equipment, !onlyGivenParts);
    if (!animation) return false;
    animation->setDelay(delay);
    return sprite->addAnimationToDict(id, animation);
}

eng::Ptr<zrQoxSprite> WAnimationManagerQox::GetSampleAnimation(std::string_view setName,
                                                               std::string_view animationName,
                                                               float delay) {
    eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
    eng::Ptr<zrQoxAnimation> animation =
        zrQoxAnimationPool::sharedAnimationPool().animation(setName, animationName, {}, true);
    // A missing animation gives a warning and an empty sprite instead of null, so createAnime()
    // can go on to use the result without a check.
    if (!animation) {
        pq::logWarn(kArea, "no animation ", animationName, " in set ", setName,
                    ": the sample sprite stays empty");
        return sprite;
    }
    animation->setDelay(delay);
    sprite->addAnimationToDict(kSampleId, animation);
    // The animation is selected by the id it was stored under one line earlier, so the two steps
    // must keep this order.
    sprite->setAnimation(kSampleId);
    return sprite;
}

eng::Ptr<zrQoxSprite> WAnimationManagerQox::createAnime(std::string_view setName,
                                                        std::string_view animationName,
                                                        int playMode, float delay) {
    eng::Ptr<zrQoxSprite> sprite = GetSampleAnimation(setName, animationName, delay);
    // -1 repeats and 1 plays once. With another value, such as 0, neither play call is made and
    // the sprite is returned with its animation only selected.
    if (playMode == -1)
        sprite->playRepeat();
    else if (playMode == 1)
        sprite->playOnce();
    sprite->setPosition(0, 0);
    return sprite;
}

// Splits a text such as ` head = "cap" ` into head and cap, without the blanks and quotes. A null
// text leaves both outputs untouched; the other failures leave both empty, because key is set only
// after every check has passed.
bool WAnimationManagerQox::getKeyAndValue(const char* text, std::string& key, std::string& value) {
    if (!text) return false;
    key.clear();
    value.clear();
    std::string_view s = trimStart(text);
    if (s.empty()) return false;
    // The first equals sign splits the text, so "a=b=c" gives the key a and the value b=c.
    size_t equals = s.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view k = trimEnd(s.substr(0, equals));
    if (k.empty()) return false;
    std::string_view whole = trimStart(s.substr(equals + 1)); // before trimming its end
    std::string_view v = trimEnd(whole);
    // Tested before the quotes are removed: "k=" fails, but `k=""` succeeds with an empty value.
    if (v.empty()) return false;
    key = std::string(k);
    // Decided before the opening quote is removed, so that a lone quote, as in `k="`, is not
    // counted as both opening and closing.
    bool closingQuote = whole.size() >= 2 && v.back() == '"';
    if (v.front() == '"') v.remove_prefix(1);
    // The two quotes are removed independently, so `"cap` and `cap"` both give cap. The emptiness
    // test matters for a lone quote followed by a blank: whole has two characters, but v is
    // already empty here, and shortening an empty view is undefined.
    if (closingQuote && !v.empty()) v.remove_suffix(1);
    value = std::string(v);
    return true;
}

// Texts that do not parse are skipped without a message: "head=a", "bad" and "=x" give the single
// entry head with a. The two strings can be reused between rounds because getKeyAndValue() clears
// them first.
zrQoxEquipMap WAnimationManagerQox::TransToAnimationDesc(const std::vector<std::string>& texts) {
    zrQoxEquipMap map;
    std::string key, value;
    for (const std::string& text : texts)
        if (getKeyAndValue(text.c_str(), key, value)) map.emplace(key, value);
    return map;
}

// Changes the text in place, adding the number in decimal without a separator: "pet" and 12 give
// "pet12", and a negative number brings its minus sign.
void iAppendToA(std::string& text, int n) {
    text += std::to_string(n);
}
