// The end-of-battle and HUD pieces drawn on the package's pictures, in English and Chinese, over
// a plain battlefield colour; PQ_SHOT_DIR keeps the pictures for looking at.
#include "BattleWidgetFixture.h"
#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/WBLose.h"
#include "battle/scenes/WBWin.h"
#include "battle/scenes/hud/FaceLayer.h"
#include "battle/scenes/hud/WBigSkillCg.h"
#include "battle/scenes/hud/WCircleLoading.h"
#include "battle/scenes/hud/WRound.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "engine/Layer.h"

#include <cstdio>

using namespace battletest;

namespace {

// Adds two helpers to the widget fixture: field() opens a scene and take() closes it, so each
// picture needs its own pair of calls.
class BannerShotsTest : public BattleWidgetTest {
protected:
    // The opaque backdrop sits at order -10, so pieces added at the default order 0 draw over it.
    eng::Ptr<eng::Scene> field() {
        auto scene = stage();
        scene->addChild(eng::LayerColor::create(eng::Color4B{120, 180, 230, 255}), -10);
        return scene;
    }
    // Resetting the director ends the scene just taken; the next picture has to start from a new
    // field().
    void take(const std::string& name) {
        std::printf("%s: %s\n", name.c_str(), shot(name).c_str());
        director.reset();
    }
};

// Nothing is compared here: the pictures are for the eye, and the names carry the language, as in
// "banners-en" and "banners-zh-Hans".
TEST_F(BannerShotsTest, Screenshots) {
    WBattleGlobal& record = WBattleGlobal::shared();
    for (const char* lang : {"en", "zh-Hans"}) {
        const std::string suffix = std::string("-") + lang;
        language(lang);

        auto scene = field();
        eng::Ptr<WBWin> win = WBWin::node();
        win->setPosition(eng::Vec2(230, 420));
        scene->addChild(win);
        eng::Ptr<WBLose> lose = WBLose::node();
        lose->setPosition(eng::Vec2(300, 150));
        scene->addChild(lose);
        scene->addChild(WBFireWorks::fireWorksWithBounderInPixel(eng::Size(960, 640)));
        // At 60 frames a second this is 78 frames, enough for the fireworks of frames 1 and 49 to
        // have started.
        seconds(1.3);
        take("banners" + suffix);

        scene = field();
        eng::Ptr<WRound> round = WRound::node();
        round->setPosition(eng::Vec2(480, 600));
        round->roundNum(12);
        scene->addChild(round);
        // The record is shared, so its fields are set just before the piece they are meant for.
        record.bossMapText = "target_boss.png";
        record.gotoBattleExtra = 15;
        eng::Ptr<WBossRound> boss = WBossRound::node();
        boss->setPosition(eng::Vec2(330, 500));
        boss->roundNum(3);
        scene->addChild(boss);
        // The text stays while the extra drops to 0, so the second boss piece is built from a
        // different record; it also gets no round number.
        record.gotoBattleExtra = 0;
        eng::Ptr<WBossRound> plain = WBossRound::node();
        plain->setPosition(eng::Vec2(300, 340));
        scene->addChild(plain);
        // Cleared so that the text does not stay in the shared record for later pieces.
        record.bossMapText.clear();
        eng::Ptr<FaceLayer> faces = FaceLayer::layerWithPosition(eng::Vec2(540, 10));
        scene->addChild(faces);
        seconds(0.5);
        take("hudpieces" + suffix);

        scene = field();
        scene->addChild(WCircleLoading::loadingWithString("wait"));
        seconds(0.5);
        take("wait" + suffix);

        scene = field();
        // The figure is not added to the scene here and is passed on as a bare pointer; this Ptr
        // keeps it alive until the picture is taken.
        eng::Ptr<WShopCharacter> figure = WShopCharacter::shopCharaWithDesc(
            {{"bhead", "bhead2"}, {"bbody", "bbody2"}, {"wing", "wing2"}}, 1);
        scene->addChild(WBigSkillCg::initWithTarget(figure.get(), nullptr));
        seconds(1.2);
        take("cutin" + suffix);
    }
}

} // namespace
