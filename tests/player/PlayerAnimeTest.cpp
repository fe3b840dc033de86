// The avatar on the package's own figures and pictures: the body it wears, the wing, the weapon
// group, the badges, the skill previews over time and the touch that opens the information panel.
#include "widgets/PlayerAnime.h"
#include "base/Clock.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "spritekit/KitTestSupport.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kittest;

namespace {

// Puts an avatar on a stage whose time moves only when a case calls step, so blinks and particle
// paths can be checked at exact moments.
class PlayerAnimeTest : public KitTest {
protected:
    pq::ManualClock clock{1000};
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<PlayerAnime> avatar;

    void SetUp() override {
        KitTest::SetUp();
        // The global clock now points at a member of this fixture. It has to be taken back in
        // TearDown, or the pointer would outlive the object.
        pq::setClock(&clock);
        // The figure sets have to be in the pool before an avatar is dressed: the two bodies, the
        // wing, and the set the tile-animation previews play. A set that fails to load ends the
        // setup here rather than as a puzzling failure later.
        for (const char* set : {"shopBoy", "shopGirl", "Wing", "baptize"})
            ASSERT_TRUE(zrQoxAnimationPool::sharedAnimationPool().loadIWCO(
                WAnimationManager::kFolder, set));
        scene = stage();
        avatar = PlayerAnime::node();
        scene->addChild(avatar);
        // One frame after addChild, so that the cases begin with the avatar settled on the stage.
        step();
    }
    // Nodes go first, then the global role record and the navigation hooks, which would otherwise
    // carry over into the next case; a hook filled by a case may also refer to that case's locals.
    // The clock is handed back before the base tears down.
    void TearDown() override {
        avatar.reset();
        scene.reset();
        WKVT_GLOBAL.account.actorInfo.reset();
        pq::navigation().clearAll();
        pq::setClock(nullptr);
        KitTest::TearDown();
    }
    // One step is 17 ms, close to a frame at 60 per second. The clock moves before the loop runs,
    // so the frame already sees the new time. Six steps make 102 ms, and 600 make 10.2 s.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(17);
            director.mainLoop();
        }
    }
    /// The equipment the body's frame wears.
    zrQoxEquipMap bodyWears() const {
        // The frame key leads to a description id and the pool turns that into the equipment map,
        // so this reads what is really drawn and not what partMap asks for. No current key or an
        // unknown description gives an empty map.
        const zrQoxFrameKey* key = avatar->body()->currentKey();
        if (!key) return {};
        const zrQoxEquipMap* worn =
            zrQoxAnimationPool::sharedAnimationPool().description(key->descId);
        return worn ? *worn : zrQoxEquipMap{};
    }
    // Null when the row is absent or is not a label, so callers assert on it before reading the
    // text.
    eng::Label* proficiencyText() const {
        return dynamic_cast<eng::Label*>(avatar->childByTag(PlayerAnime::kProficiencyTextTag));
    }
    size_t particlesAt(float scale) const {
        size_t n = 0;
        // Preview particles are the sprites at z-order 2. Comparing the scale exactly works
        // because both sides come from the same literal, 0.3f or 1.0f, and no arithmetic lies
        // between.
        for (const auto& c : avatar->children())
            n += c->zOrder() == 2 && dynamic_cast<eng::Sprite*>(c.get()) && c->scaleX() == scale;
        return n;
    }
    // A proficiency of -1 asks for no proficiency row and a level of 0 for no digits on the
    // weapon; other values are shown.
    static PlayerAnimeProperty weaponShown(int proficiency, int level) {
        PlayerAnimeProperty p;
        p.showWeapon = true;
        p.proficiency = proficiency;
        p.strengthenLevel = level;
        return p;
    }
};

TEST_F(PlayerAnimeTest, AFreshBoyWearsTheDefaultsAndNoWingOrWeaponUntilAsked) {
    avatar->sex = PlayerAnime::kBoy;
    // Passing the avatar's own part map back in keeps the parts as they are, so the call applies
    // nothing but the new property. Many cases here use it that way.
    avatar->setAinmeShow(avatar->partMap(), PlayerAnimeProperty{});
    ASSERT_TRUE(avatar->body());
    zrQoxAnimation* room = avatar->body()->getAnimation(0);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->name(), "room");
    uint32_t boy = 0;
    // The set is compared through its pool key, since an animation named "room" alone would not
    // tell the boy's figure from the girl's.
    zrQoxAnimationPool::sharedAnimationPool().getIwcoKey("shopBoy", boy);
    EXPECT_EQ(room->setId(), boy);
    EXPECT_EQ(bodyWears(),
              (zrQoxEquipMap{
                  {"bface", "bface1"}, {"bhead", "bhead1"}, {"bbody", "bbody1"}, {"wing", "null"}}))
        << "no weapon in the body's hands; the null wing stays in its map";
    EXPECT_FALSE(avatar->wing());
    EXPECT_FALSE(avatar->childByTag(PlayerAnime::kWeaponTag));
    EXPECT_EQ(avatar->body()->position(), eng::Vec2(100, 20));

    // Without a sex no body is drawn, and the rest still is.
    auto none = PlayerAnime::node();
    // This avatar gets no sex and is not on the stage. The weapon still has to appear, so a
    // missing body must not end the build early.
    none->setAinmeShow(none->partMap(), weaponShown(-1, 0));
    EXPECT_FALSE(none->body());
    EXPECT_TRUE(none->childByTag(PlayerAnime::kWeaponTag));
}

TEST_F(PlayerAnimeTest, APartListWithoutAWingTakesOffTheWingShownBefore) {
    avatar->sex = PlayerAnime::kGirl;
    // The parts come as "key=value" strings here, where other calls pass a map. The wing is given
    // and so gets a sprite of its own, which takes it out of the body's map.
    avatar->setAinmeShow({"bhead=bhead2", "bbody=bbody2", "wing=wing2", "weapon=weapon2a"},
                         weaponShown(-1, 0));
    ASSERT_TRUE(avatar->wing());
    EXPECT_EQ(avatar->wing()->position(), eng::Vec2(98, 110));
    EXPECT_EQ(avatar->wing()->getAnimation(0)->name(), "wing");
    EXPECT_EQ(bodyWears().count("wing"), 0u) << "a real wing is drawn by its own sprite";
    EXPECT_EQ(bodyWears().at("bhead"), "bhead2");
    // The list names a head and nothing else. The wing part falls back to "null", so the sprite
    // from the call before has to go; keeping it would leave the old wing on the new outfit.
    avatar->setAinmeShow({"bhead=bhead1"}, weaponShown(-1, 0));
    EXPECT_FALSE(avatar->wing());
    EXPECT_EQ(avatar->partMap().at("wing"), "null");
    // Other part keys are ignored; a known one is changed alone.
    avatar->setAnimePart("hat", "x", {});
    EXPECT_FALSE(avatar->partMap().count("hat"));
    avatar->setAnimePart("bface", "bface3", {});
    // The new face is on the body's frame at once, without another call of setAinmeShow.
    EXPECT_EQ(bodyWears().at("bface"), "bface3");
}

TEST_F(PlayerAnimeTest, WeaponGroupShowsLevelAndProficiencyAndRefusesUnsafeNames) {
    struct Case {
        int proficiency, level;
        const char* text; // null: no proficiency row
        const char* digits;
    };
    // Proficiency is in hundredths of a percent and is not capped at 100: 12345 becomes "123.45%".
    // The second case shows that 0 still gets a row, unlike -1, while level 0 gets no digits.
    for (const Case& c : {Case{12345, 12, "123.45%", ":12"}, Case{0, 0, "0.00%", nullptr}}) {
        avatar->setAinmeShow(avatar->partMap(), weaponShown(c.proficiency, c.level));
        auto* weapon = avatar->childByTag(PlayerAnime::kWeaponTag);
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->position(), eng::Vec2(170, 70));
        ASSERT_TRUE(proficiencyText());
        EXPECT_EQ(proficiencyText()->string(), c.text);
        EXPECT_TRUE(avatar->childByTag(PlayerAnime::kProficiencyBackTag));
        // The emptiness test has to come first, as front() on an empty list is undefined. The
        // digits are the weapon's first child, and a weapon of level 0 has none.
        auto* level = weapon->children().empty()
                          ? nullptr
                          : dynamic_cast<eng::LabelAtlas*>(weapon->children().front().get());
        EXPECT_EQ(level ? level->string() : std::string(), c.digits ? c.digits : "");
    }
    // -1 shows no proficiency and leaves the row of the call before.
    avatar->setAinmeShow(avatar->partMap(), weaponShown(-1, 0));
    ASSERT_TRUE(proficiencyText());
    EXPECT_EQ(proficiencyText()->string(), "0.00%");

    // A missing picture or a name that leaves the folder builds no weapon group.
    for (const char* bad : {"no_such_weapon", "../ui/player/white", "/etc/passwd"}) {
        zrQoxEquipMap parts = avatar->partMap();
        parts["weapon"] = bad;
        // A weapon group from the call above is still there when the first bad name arrives, so
        // this also shows that the old group is taken off and not left standing in for the refused
        // one.
        avatar->setAinmeShow(parts, weaponShown(5000, 3));
        EXPECT_FALSE(avatar->childByTag(PlayerAnime::kWeaponTag)) << bad;
    }
}

TEST_F(PlayerAnimeTest, TheWeaponBlinksForSkilledTypesOnly) {
    // Types 0 to 3, 9 and 10 keep the weapon steady; 4, 8, 11 and 19 stand for the ones that
    // blink.
    for (int type : {0, 1, 2, 3, 9, 10, 4, 8, 11, 19}) {
        avatar->skillType = type;
        avatar->setAinmeShow(avatar->partMap(), weaponShown(-1, 0));
        auto* weapon = avatar->childByTag(PlayerAnime::kWeaponTag);
        ASSERT_TRUE(weapon);
        const bool steady = type <= 3 || type == 9 || type == 10;
        // No frame runs between the call and these checks. A blinking weapon therefore has its one
        // action waiting and starts from opacity 0, while a steady one is fully visible with no
        // action.
        EXPECT_EQ(weapon->runningActionCount(), steady ? 0u : 1u) << type;
        EXPECT_EQ(weapon->opacity(), steady ? 255 : 0) << type;
    }
}

TEST_F(PlayerAnimeTest, BadgesComeAndGoWithTheirValues) {
    PlayerAnimeProperty p;
    p.vipLevel = 3;
    p.qualifyingTier = 2;
    p.doubleExpCard = true;
    // No sex is set and showWeapon stays off, so neither a body nor a weapon changes the number:
    // the three children added are the VIP, qualifying and double experience badges.
    const size_t before = avatar->children().size();
    avatar->setAinmeShow(avatar->partMap(), p);
    EXPECT_EQ(avatar->children().size(), before + 3);
    avatar->setAinmeShow(avatar->partMap(), p); // each badge replaces its old one
    EXPECT_EQ(avatar->children().size(), before + 3);
    // A default property has none of the three values, so the count must return to where it began.
    avatar->setAinmeShow(avatar->partMap(), PlayerAnimeProperty{});
    EXPECT_EQ(avatar->children().size(), before);
}

TEST_F(PlayerAnimeTest, SkillPreviewsAreBuiltOnceAndScaledByType) {
    avatar->skillType = 13;
    avatar->appearSkillIcon();
    const size_t shown = avatar->children().size();
    EXPECT_EQ(particlesAt(0.3f), 2u) << "the ice particles of type 13 on both paths";
    avatar->appearSkillIcon();
    EXPECT_EQ(avatar->children().size(), shown) << "the same type is not built again";
    avatar->skillType = 4;
    // Going from type 13 to 4 has to remove the old particles and undo their scale. If 0.3 were
    // kept, the second check would find no particle at scale 1.
    avatar->appearSkillIcon();
    EXPECT_EQ(particlesAt(0.3f), 0u);
    EXPECT_EQ(particlesAt(1.0f), 2u) << "the next preview is at scale 1 again";
    EXPECT_EQ(avatar->shownSkillType(), 4);

    // Off the stage the preview goes; back on, the unchanged type is not rebuilt.
    avatar->retain();
    scene->removeChild(avatar.get());
    scene->addChild(avatar);
    avatar->release();
    EXPECT_EQ(particlesAt(1.0f), 0u);
    // Type 4 is still remembered as the one shown, so this call builds nothing even though its
    // particles are gone. A different type, 6 below, is what brings a preview back.
    avatar->appearSkillIcon();
    EXPECT_EQ(particlesAt(1.0f), 0u);
    avatar->skillType = 6;
    avatar->appearSkillIcon();
    EXPECT_EQ(particlesAt(1.0f), 2u);
}

TEST_F(PlayerAnimeTest, ParticlesGoBackToTheStartOfTheirPathAfterEveryRound) {
    // Each round of a path ends away from where it began: without the return the particles
    // would drift off the avatar round after round.
    for (int type : {4, 5, 11}) {
        SCOPED_TRACE(type);
        avatar->skillType = type;
        avatar->appearSkillIcon();
        // Starts are noted before a frame runs. The node pointers stay good during the loop
        // because skillType does not change there, which would replace the particles. Type 5 adds
        // one more later; it is not among these.
        std::vector<std::pair<eng::Node*, eng::Vec2>> starts;
        for (const auto& c : avatar->children())
            if ((c->zOrder() == 2 || c->zOrder() == 100) && dynamic_cast<eng::Sprite*>(c.get()))
                starts.emplace_back(c.get(), c->position());
        ASSERT_GE(starts.size(), 2u);
        float farthest = 0;
        for (int frame = 0; frame < 600; ++frame) { // ten seconds, six rounds or more
            step();
            for (const auto& [particle, start] : starts) {
                const eng::Vec2 d = particle->position() - start;
                // Keeps the largest distance seen in any frame and not the last one, so a particle
                // that strays and comes back is noticed too.
                farthest = std::max(farthest, std::sqrt(d.x * d.x + d.y * d.y));
            }
        }
        // A single round stays well within 80. Drift adds up from round to round, so over 10 s it
        // would pass this bound.
        EXPECT_LT(farthest, 80.0f);
    }
}

TEST_F(PlayerAnimeTest, TypeFiveAddsItsFourthParticleAfterAFifthOfASecond) {
    avatar->skillType = 5;
    avatar->appearSkillIcon();
    auto zs = [&] {
        size_t n = 0;
        for (const auto& c : avatar->children())
            n += c->zOrder() == 2 && dynamic_cast<eng::Sprite*>(c.get()) != nullptr;
        return n;
    };
    EXPECT_EQ(zs(), 3u);
    // Six steps are 102 ms, before the fifth of a second is over. The eight that follow bring the
    // total to 14 steps, or 238 ms, by which time the fourth particle must be there.
    step(6); // 0.1 s
    EXPECT_EQ(zs(), 3u);
    step(8);
    EXPECT_EQ(zs(), 4u);
    // 44 steps in total are 748 ms. A timer that repeated every 0.2 s would have added more
    // particles by now.
    step(30);
    EXPECT_EQ(zs(), 4u) << "only once";

    // The tile-animation previews play the baptize set at the glow centre.
    avatar->skillType = 8;
    avatar->appearSkillIcon();
    bool thunder = false;
    // The preview is a tile-animation sprite among the children, as the body is, so the body is
    // left out. The animation may be null and is tested before its name is read.
    for (const auto& c : avatar->children())
        if (auto* s = dynamic_cast<zrQoxSprite*>(c.get()); s && s != avatar->body())
            thunder =
                thunder || (s->getAnimation(0) && s->getAnimation(0)->name() == "small_thunder" &&
                            s->position() == eng::Vec2(170, 68));
    EXPECT_TRUE(thunder);
}

TEST_F(PlayerAnimeTest, TheOwnAvatarComesFromTheRoleRecord) {
    // Resources come in two forms, "key=value" and a bare value, and both must end up as the same
    // kind of part.
    auto role = std::make_unique<AccountRoleActorLoginOk>();
    role->playerId = 42;
    role->headResource = "bhead=bhead3";
    role->faceResource = "bface2"; // a bare resource is taken as it is
    role->bodyResource = "bbody=bbody2";
    role->weaponResource = "weapon=weapon3a";
    role->wingResource = "wing=wing1";
    role->weaponStrengthenLevel = 7;
    role->weaponProficiency = 250;
    // The global record takes ownership here, so role is empty from now on. TearDown releases the
    // record.
    WKVT_GLOBAL.account.actorInfo = std::move(role);
    avatar->sex = PlayerAnime::kBoy;
    avatar->ResetData();
    // Three parts and no more: the wing has its own sprite and the weapon its own group. Compare
    // the fresh boy, whose "null" wing stays in the body's map.
    EXPECT_EQ(bodyWears(),
              (zrQoxEquipMap{{"bface", "bface2"}, {"bhead", "bhead3"}, {"bbody", "bbody2"}}));
    EXPECT_TRUE(avatar->wing());
    ASSERT_TRUE(proficiencyText());
    EXPECT_EQ(proficiencyText()->string(), "2.50%");
}

TEST_F(PlayerAnimeTest, ATouchOnTheBodyOverTheShopOpensTheInformationPanel) {
    WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
    WKVT_GLOBAL.account.actorInfo->playerId = 42;
    int asked = -1;
    // The hook stands in for the real panel. It notes the id it was given, and -1 in asked means
    // it has not been called.
    pq::navigation().selfInfoPanel.fill([&](int id) {
        asked = id;
        return eng::Node::create();
    });
    avatar->sex = PlayerAnime::kBoy;
    avatar->touchOpensInfo = true;
    avatar->setAinmeShow(avatar->partMap(), PlayerAnimeProperty{});
    avatar->setPosition(300, 100);
    // The box is in the avatar's own space, so it holds wherever the avatar stands; touchAt
    // converts the point to world space.
    const eng::Rect body(avatar->body()->position(), avatar->body()->contentSize());
    ASSERT_GT(body.size.width, 10);
    auto touchAt = [&](eng::Vec2 layer) {
        const eng::Vec2 world = avatar->convertToWorldSpace(layer);
        // A touch counts y downwards from the top and the world counts it upwards, hence the
        // subtraction from the design height. adopt takes over the reference made by new, so the
        // touch is freed when t goes out of scope.
        auto t = eng::Ptr<eng::Touch>::adopt(
            new eng::Touch(1, eng::Vec2(world.x, eng::Touch::kDesignHeight - world.y)));
        return avatar->touchBegan(t.get());
    };
    const eng::Vec2 inside(body.midX(), body.midY());
    EXPECT_TRUE(touchAt(inside)) << "claimed even without the shop";
    EXPECT_EQ(asked, -1);
    // An empty node with the popup's tag is enough to count as the shop being open. Without it the
    // touch above was claimed but the hook was not called.
    scene->addChild(eng::Node::create(), 0, PlayerAnime::kShopPopupTag);
    EXPECT_TRUE(touchAt(inside));
    // 42 comes from the role record, as the touch itself carries no player id.
    EXPECT_EQ(asked, 42);
    EXPECT_TRUE(scene->childByTag(PlayerAnime::kInfoPanelTag));
    EXPECT_FALSE(touchAt(eng::Vec2(body.maxX() + 5, body.midY()))) << "outside: the layer's own";
}

} // namespace
