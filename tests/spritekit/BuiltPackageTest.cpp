// The resource builder's own tile animation read back from the package and drawn with its
// equipment swapped: the sample hero in two suits and with two weapons.
#include "KitTestSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"

#include <algorithm>
#include <functional>

using namespace kittest;

namespace {

// The set's name, and also the folder its atlas pictures lie in.
constexpr const char* kHero = "kitHero";

// A rectangle of design points. The loops of count() stop before x1 and y1, so these two edges lie
// outside.
struct Box {
    int x0, x1, y0, y1;
};
// Where the figure's body and its weapon are when the hero stands at (480, 100) three times
// its size (design points, y up).
constexpr Box kBody{440, 520, 100, 200};
// 85 x 110 = 9,350 points, and the body box has 80 x 100 = 8,000: the limits of 50, 200 and 500
// are to be read against these. The boxes do not touch, as the body ends at x 520.
constexpr Box kWeapon{560, 645, 180, 290};

// The four colour tests compare channels with one another, so they take in shades and not one
// exact colour: (40, 80, 200) is bluish, an even grey is not.
bool bluish(eng::Color4B c) {
    return c.b > c.r + 60;
}
// Told from orange by its green, but not sharply: between 101 and 129 a strong red over little
// blue, such as (200, 115, 50), passes both tests.
bool reddish(eng::Color4B c) {
    return c.r > c.b + 100 && c.g < 130;
}
// Many purples are bluish as well: (100, 50, 200) passes both. That does no harm, since one test
// is used on the body box and the other on the weapon box.
bool purple(eng::Color4B c) {
    return c.b > c.g + 40 && c.b > c.r + 20;
}
bool orange(eng::Color4B c) {
    return c.r > c.b + 100 && c.g > 100;
}

class BuiltPackageTest : public KitTest {
protected:
    eng::Ptr<eng::Scene> scene;
    void SetUp() override {
        KitTest::SetUp();
        useGL();
        scene = stage();
        // Loaded from the package under its real folder; the other fixture writes its sets itself.
        ASSERT_TRUE(
            zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, kHero));
    }
    void TearDown() override {
        scene.reset();
        KitTest::TearDown();
    }
    // Draws the hero alone on the stage, in the given equipment and at one frame of "standby1".
    // Place and scale are those the two boxes were measured for, so a change here moves the figure
    // out of them.
    eng::Image hero(const zrQoxEquipMap& equipment, size_t frame = 0) {
        scene->removeAllChildren();
        eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
        // Fills slot 0 of the new sprite, which the next call then needs in order to show a frame.
        EXPECT_TRUE(WAnimationManagerQox::addAnimationToCharater(kHero, "standby1", sprite, 0,
                                                                 equipment, 0.1f));
        // Puts the frame on show without playing, so the picture does not depend on how much time
        // passes.
        EXPECT_TRUE(sprite->setDisplayFrameWithAnimationName(0, frame));
        sprite->setScale(3);
        sprite->setPosition(480, 100);
        scene->addChild(sprite);
        return shoot();
    }
    // How many points of the box pass the colour test, read one design point at a time.
    int count(const eng::Image& shot, Box b, const std::function<bool(eng::Color4B)>& test) {
        int n = 0;
        for (int x = b.x0; x < b.x1; ++x)
            for (int y = b.y0; y < b.y1; ++y)
                n += test(pixelAt(shot, x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(BuiltPackageTest, TheHeroWearsWhatItIsGiven) {
    eng::Image blue = hero({{"bbody", "suit_blue"}, {"weapon", "bazooka"}});
    eng::Image red = hero({{"bbody", "suit_red"}, {"weapon", "hammer"}, {"bhead", "crown_gold"}});
    ASSERT_FALSE(blue.empty());
    EXPECT_GT(count(blue, kBody, bluish), 500);
    // Some points may pass by chance, so a small number is allowed where none of the colour is
    // worn.
    EXPECT_LT(count(red, kBody, bluish), 50);
    // Measured against the blue hero: reddish points that both figures show in the body box cancel
    // out, and the 500 more must come from what differs.
    EXPECT_GT(count(red, kBody, reddish), count(blue, kBody, reddish) + 500);
    EXPECT_GT(count(blue, kWeapon, orange), 500);
    EXPECT_LT(count(blue, kWeapon, purple), 50);
    EXPECT_GT(count(red, kWeapon, purple), 500);
    EXPECT_LT(count(red, kWeapon, orange), 200);

    // Unnamed parts wear their first listed equipment.
    EXPECT_EQ(hero({}).pixels(), blue.pixels());
    // Every frame of the animation draws.
    for (size_t frame = 1; frame < 4; ++frame)
        EXPECT_GT(count(hero({}, frame), kBody, bluish), 500) << "frame " << frame;
}

TEST_F(BuiltPackageTest, ListsTheAtlasPicturesAnAnimationNeeds) {
    std::vector<std::string> paths;
    // With an empty map and defaults on, the parts are those of the hero's default equipment.
    ASSERT_TRUE(zrQoxAnimationPool::sharedAnimationPool().getImgPathFromAnimation(kHero, "move", {},
                                                                                  true, paths));
    EXPECT_EQ(paths.size(), 5u); // one atlas a part
    // One of the five is checked by its full path: the folder, the set, then the part's name with
    // the picture number 0.
    EXPECT_NE(
        std::find(paths.begin(), paths.end(), "gameResources/qox_animation/kitHero/bbody0.png"),
        paths.end());
}

/// The animations the game plays, by set: each must be in the package, finite and showing
/// something in its default equipment, because battle steps and screens wait on their ends.
struct Named {
    // Must match the set's name in the package letter for letter. The same word can occur at both
    // levels: "teach2" is a set of its own and also an animation of the set "teach".
    const char* set;
    // The names within that set, looked up as they are written, hyphens and underscores included.
    std::vector<const char*> animations;
};
// Hands out the one table, built at the first call and kept until the program ends. A new
// animation is covered by adding its name to the row of its set.
const std::vector<Named>& namedAnimations() {
    static const std::vector<Named> kNamed = {
        {"battleBoy", {"standby1",        "standby2",  "standby3",
                       "itemskill",       "move",      "attackstart1-s",
                       "attackstart1-s2", "attack1-s", "attackstart2-s",
                       "attackstart2-s2", "attack2-s", "attackstart1-t",
                       "attackstart1-t2", "attack1-t", "attackstart2-t",
                       "attackstart2-t2", "attack2-t", "fly",
                       "ghost",           "anger1"}},
        {"battleGirl", {"standby1", "move", "attack1-s", "attack2-t", "fly", "ghost", "anger1"}},
        {"battleEffect", {"frozen1",
                          "frozen2",
                          "frozen3",
                          "use",
                          "blood",
                          "hide",
                          "specialeffects1",
                          "specialeffects2",
                          "dizzy",
                          "smoke",
                          "free",
                          "absorb",
                          "immune",
                          "follow",
                          "efficient1",
                          "butn",
                          "fatigue",
                          "gravity",
                          "seal",
                          "poison",
                          "ice",
                          "tree"}},
        {"battleEfficients", {"binjured", "fly1", "fly2", "blasting"}},
        {"shopEfficients",
         {"endwin", "endlose", "vs", "vs2", "power", "line3", "sociaty1", "sociaty2", "fireworks",
          "starlight", "aperture", "finger_uptodown", "finger_down", "finger_downtoup"}},
        {"shopBoy", {"room", "lose", "standby1"}},
        {"shopGirl", {"room", "lose", "standby1"}},
        {"Wing", {"wing"}},
        {"face", {"face1", "face13", "face22", "face25"}},
        {"teach", {"teach2", "teach3", "teach4"}},
        {"teach2",
         {"teach6", "teach7", "teach8", "teach9", "teach10", "teach12", "teach13", "teach15"}},
        {"teach3", {"teach02", "teach03"}},
        {"boss",
         {"stand", "move", "melee_attack1", "melee_attack3", "ranged_attack1", "ranged_attack3",
          "die1", "die2", "angry", "injured", "defense", "bullet"}},
        {"monster1",
         {"stand", "move", "melee_attack1", "melee_attack2", "melee_attack3", "ranged_attack1",
          "ranged_attack2", "ranged_attack3", "die1", "die2", "angry", "injured"}},
        {"monster2", {"stand", "die2", "injured"}},
        {"monster3", {"stand", "move", "die1", "die2"}},
        {"monster5", {"stand", "move", "melee_attack1", "die1", "die2"}},
        {"boss2-1", {"stand", "melee_attack1", "ranged_attack3", "die2", "morph1", "morph2"}},
        {"boss2-2", {"stand", "defense", "bullet", "die2"}},
        {"boss3-1",
         {"stand", "melee_attack1", "melee_attack2", "melee_attack3", "ranged_attack1", "defense",
          "die1", "bullet"}},
        {"boss3-2",
         {"stand", "melee_attack1", "melee_attack2", "melee_attack3", "ranged_attack1", "defense",
          "die1", "bullet"}},
        {"boss4", {"stand", "melee_attack2", "ranged_attack2", "defense", "bullet", "summon2"}},
        {"boss5",
         {"stand", "stand2", "stand3", "stand4", "injured", "injured2", "attack1", "attack2",
          "attack3", "attack4", "attack5", "attack6", "attack7", "die", "die2"}},
        {"boss6",
         {"stand", "attack1", "attack2", "die", "injured", "boss6Efficient1", "boss6Efficient5",
          "boss6Efficient9", "boss6Efficient13"}},
        {"worldboss",
         {"stand", "attack1", "attack2", "attack3", "attack4", "die", "injured", "freeze",
          "wbossEfficient1", "wbossEfficient2", "wbossEfficient3"}},
        {"monsterEfficient",
         {"boss3Efficient1", "boss3Efficient2", "boss3Efficient3", "boss3Efficient4",
          "boss3Efficient5", "boss3Efficient6", "boss5Efficient1", "boss5Efficient8"}},
        {"egg", {"egg1_full", "egg1_fragment", "egg1_split", "egg4_full", "egg4_split"}},
        {"strengthen",
         {"strengthen1", "strengthen2", "strengthen3", "strengthen4", "composite1", "composite2",
          "composite5", "purification1", "purification2"}},
        {"baptize", {"small_thunder", "small_tree"}},
        {"uieffect", {"effect1", "effect2", "effect3"}},
        {"peteffects", {"effects1", "effects7"}},
        {"first", {"first"}},
        {"pet1", {"stand", "attack1", "bomb"}},
        {"pet15", {"stand", "attack1", "bomb"}},
        {"pet18", {"stand", "attack1", "bomb"}},
    };
    return kNamed;
}

TEST_F(BuiltPackageTest, EveryAnimationTheGameNamesIsShippedFiniteAndVisible) {
    zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
    for (const Named& named : namedAnimations()) {
        // Stops the test at a missing set, since no animation of it could be found. The names
        // after the arrows tell which row failed.
        ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, named.set)) << named.set;
        for (const char* name : named.animations) {
            // An empty map with defaults on: each part wears its first equipment. An animation
            // whose default equipment shows nothing would fail here, even if other equipment does
            // show.
            eng::Ptr<zrQoxAnimation> a = pool.animation(named.set, name, {}, true);
            ASSERT_TRUE(a) << named.set << " / " << name;
            // A name without frames still gives an animation, so the count has to be checked apart
            // from the pointer.
            EXPECT_GT(a->frameCount(), 0u) << named.set << " / " << name;
            // One frame with a width is enough; blank frames among the others are allowed, as in
            // an effect that blinks. Once one is found, the later frames are not measured.
            bool shows = false;
            for (size_t i = 0; i < a->frameCount(); ++i)
                shows = shows || pool.getFrameRect(a->key(i)).size.width > 0;
            EXPECT_TRUE(shows) << named.set << " / " << name;
        }
    }
    // Every pet of the catalogue has its set.
    for (int pet = 1; pet <= 18; ++pet) {
        // Built anew in each round, because the number is appended: "pet" and 7 give "pet7". Kept
        // across rounds it would grow to "pet12" at the second pet.
        std::string set = "pet";
        iAppendToA(set, pet);
        // "pet1", "pet15" and "pet18" were loaded by the table above and not unloaded, so loading
        // a set that is already there has to answer true as well.
        EXPECT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
    }
}

TEST_F(BuiltPackageTest, ParticleFilesOfTheBuilderReadWithTheirValues) {
    // The builder writes the particle property-list form; the engine must read that form.
    auto p = eng::ParticleSystem::createFromFile("gameResources/ui/kit/sparkle.plist");
    ASSERT_TRUE(p);
    // What the reader made of the file. The numbers are those of this one effect, so retuning it
    // in the builder means changing them here too.
    const auto& s = p->settings();
    EXPECT_EQ(s.count, 40);
    EXPECT_FLOAT_EQ(s.life, 1.4f);
    // Points up are positive, so the negative value pulls the sparks down.
    EXPECT_FLOAT_EQ(s.gravity.y, -60);
    EXPECT_FLOAT_EQ(s.startSize, 26);
    // The end colour is fully transparent: a spark fades out by the end of its life and does not
    // vanish at once.
    EXPECT_FLOAT_EQ(s.endColor.a, 0);
    // Compared with googletest's float tolerance, as 0.95 has no exact binary form.
    EXPECT_FLOAT_EQ(s.startColor.g, 0.95f);
    EXPECT_TRUE(s.additive);
    ASSERT_TRUE(p->texture());
    EXPECT_GT(p->texture()->pixelsWide(), 2) << "the sparkle picture beside the file";
}

TEST_F(BuiltPackageTest, HeroesWearTheCatalogueAndShowOnlyTheNamedParts) {
    // The shop figure draws only the parts its map names: without a wing, nothing shows behind
    // the hero; with one, the wing set draws it on its own.
    zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
    ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, "shopBoy"));
    ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, "Wing"));
    // One map for the whole test, changed step by step; each change is followed by a new animation
    // built from it.
    zrQoxEquipMap worn{{"bhead", "bhead1"}, {"bface", "bface1"}, {"bbody", "bbody1"}};
    // With defaults off, the parts that are not in the map stay off the figure. With them on, a
    // wing could be filled in and the widths below would tell nothing.
    eng::Ptr<zrQoxAnimation> room = pool.animation("shopBoy", "room", worn, false);
    ASSERT_TRUE(room);
    // The figure without a wing; both later boxes are held against its width.
    eng::Rect body = pool.getFrameRect(room->key(0));
    EXPECT_GT(body.size.height, 60);
    // A plain equipment name, not a null pointer. Naming it must leave the figure as wide as with
    // no wing entry at all.
    worn["wing"] = "null";
    // The animation is a temporary that lives to the end of this line; the box is a copy and stays
    // good.
    eng::Rect noWing = pool.getFrameRect(pool.animation("shopBoy", "room", worn, false)->key(0));
    EXPECT_EQ(noWing.size.width, body.size.width);
    // Replaces the entry set above, so the figure wears one wing and is otherwise unchanged.
    worn["wing"] = "wing2";
    eng::Rect winged = pool.getFrameRect(pool.animation("shopBoy", "room", worn, false)->key(0));
    // The wing reaches out past the body, so wearing it shows as a wider box.
    EXPECT_GT(winged.size.width, body.size.width);
    // The wing's own set has to show the same "wing2" without a figure.
    eng::Ptr<zrQoxAnimation> wing = pool.animation("Wing", "wing", {{"wing", "wing2"}}, false);
    ASSERT_TRUE(wing);
    EXPECT_GT(pool.getFrameRect(wing->key(0)).size.width, 20);
    // With defaults on and nothing named, the set wears its first wing equipment, which must be
    // next to nothing: under 4 wide, against more than 20 for "wing2".
    EXPECT_LT(pool.getFrameRect(pool.animation("Wing", "wing", {}, true)->key(0)).size.width, 4)
        << "no wing unless one is named";
}

} // namespace
