/*
 * Builds a loading screen's backdrop in one pass, adding nodes in drawing order so that the map
 * preview lies over its frame and the tip text over its box. A picture that cannot be loaded is
 * left out and the rest still appears. Japanese gets its own heading place, a stretched box, a
 * smaller font and a wider text area.
 */
#include "battle/scenes/loading/LoadingBackdrop.h"

#include "battle/scenes/loading/WTips.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"

namespace loading {

namespace {

constexpr const char* kMapText = "gameResources/battle/loading/battle_loading_text_map.png";
constexpr const char* kTipsText = "gameResources/battle/loading/battle_loading_text_tips.png";
constexpr const char* kTipsBox = "gameResources/battle/loading/battle_loading_text_box.png";
constexpr eng::Vec2 kMapTextAt{126, 154};
constexpr eng::Vec2 kTipsTextAt{520, 156}, kTipsTextAtJa{450, 156};
constexpr eng::Vec2 kTipsBoxAt{674, 72};
constexpr float kTipsBoxStretchJa = 1.3f;
constexpr eng::Size kTipSize{384, 111}, kTipSizeJa{499, 111};
constexpr float kTipFont = 26, kTipFontJa = 24;
constexpr eng::Vec2 kVersusAt{488, 335};
constexpr const char* kEffectSet = "shopEfficients";
constexpr float kEffectDelay = 0.1f;

void addPicture(eng::Node& scene, const std::string& path, eng::Vec2 at) {
    if (eng::Ptr<eng::Node> sprite = pq::plistSprite(path)) {
        sprite->setPosition(at);
        scene.addChild(sprite);
    }
}

} // namespace

eng::Node* addBackdrop(eng::Node& scene, const std::string& mapName, bool framed, eng::Vec2 mapAt) {
    addPicture(scene, kMapText, kMapTextAt);
    const std::string path = "gameResources/map/" + mapName + ".png";
    // The path is cut at its first dot to name the frame: for a map `m` the preview is
    // gameResources/map/m.png and the frame gameResources/map/m_bg.png.
    if (framed) addPicture(scene, path.substr(0, path.find('.')) + "_bg.png", kMapAt);
    addPicture(scene, path, mapAt);

    const bool ja = WKVT_GLOBAL.language == "ja";
    addPicture(scene, kTipsText, ja ? kTipsTextAtJa : kTipsTextAt);
    if (eng::Ptr<eng::Node> box = pq::plistSprite(kTipsBox)) {
        box->setPosition(kTipsBoxAt);
        if (ja) box->setScaleX(kTipsBoxStretchJa);
        scene.addChild(box);
    }
    // A tip source that is null or of another type gives an empty text, so the label is created
    // either way.
    auto* tips = dynamic_cast<WTips*>(WBattleGlobal::shared().GetTips());
    const std::string tip = tips ? tips->getRandTip() : std::string();
    eng::Ptr<eng::Label> label =
        eng::Label::create(tip, WuiHelper::kFont, ja ? kTipFontJa : kTipFont,
                           ja ? kTipSizeJa : kTipSize, eng::TextAlign::Left);
    label->setPosition(kTipsBoxAt);
    scene.addChild(label);

    for (const char* name : {"vs2", "vs"}) {
        eng::Ptr<zrQoxSprite> effect =
            WAnimationManagerQox::GetSampleAnimation(kEffectSet, name, kEffectDelay);
        if (!effect) continue;
        effect->playRepeat();
        effect->setPosition(kVersusAt);
        scene.addChild(effect);
    }
    // The scene keeps the label alive after this function's own reference ends, so the caller may
    // use the pointer only while the label stays in the scene.
    return label.get();
}

} // namespace loading
