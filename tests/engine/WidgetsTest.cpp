// Nine-slice pictures, progress timers, gradients, particles, text fields, sound and settings.
#include "EngineFixture.h"
#include "engine/Audio.h"
#include "engine/FileSource.h"
#include "engine/Layer.h"
#include "engine/NineSlice.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "engine/UserSettings.h"

#include <filesystem>
#include <fstream>

using namespace eng;
using enginetest::EngineTest;

namespace {

// Tests add widgets to the staged scene, then either run frames and read the widgets' state, or
// call shoot() and read pixels.
class WidgetsTest : public EngineTest {
protected:
    Ptr<Scene> scene;
    void SetUp() override {
        EngineTest::SetUp();
        scene = stage();
    }
    void TearDown() override {
        // Released before the base teardown, so the fixture's own reference does not keep the
        // scene and its widgets alive past it.
        scene.reset();
        EngineTest::TearDown();
    }
    // Draws one frame with GL switched on and reads it back. A test may change its widgets and
    // shoot again, as the progress timers do.
    Image shoot() {
        useGL();
        director.mainLoop();
        return director.renderer().readPixels();
    }
};

constexpr Color4B kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

TEST_F(WidgetsTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // A 30 x 30 picture: a green 10-pixel border, a red centre.
    Image image(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool centre = x >= 10 && x < 20 && y >= 10 && y < 20;
            uint8_t* p = image.pixel(x, y);
            // Blue is not written; the comparisons with kRed hold only while a new image starts
            // with it at zero.
            p[0] = centre ? 255 : 0, p[1] = centre ? 0 : 255, p[3] = 255;
        }
    auto texture = Texture::create(std::move(image));
    // Smoothing would blend green into the samples: the 10 centre texels stretch over 280 pixels,
    // 28 each, so x = 115 lies within the first fifth of a red texel.
    texture->setSmooth(false);
    auto slice = NineSlice::create(texture, Rect(0, 0, 30, 30), Rect());
    EXPECT_EQ(slice->centre(), Rect(10, 10, 10, 10)); // thirds by default
    // Placed at 100, the slice has its left border at x 100 to 110, the centre to 390 and the
    // right border to 400. Scaled evenly instead, the border would be 100 wide and x = 115 would
    // be green.
    slice->setContentSize(Size(300, 100));
    slice->setAnchorPoint(Vec2(0, 0));
    slice->setPosition(100, 100);
    scene->addChild(slice);
    Image shot = shoot();
    EXPECT_EQ(pixelAt(shot, 105, 105).g, 255); // corner stays 10 wide
    EXPECT_EQ(pixelAt(shot, 115, 150), kRed);  // the centre starts 10 in
    EXPECT_EQ(pixelAt(shot, 385, 150), kRed);
    EXPECT_EQ(pixelAt(shot, 395, 150).g, 255);
}

TEST_F(WidgetsTest, ProgressTimersShowTheirShareAsBarOrPie) {
    auto bar = ProgressTimer::create(Sprite::createWithTexture(solid(100, 20, kRed)));
    bar->setType(ProgressTimer::Type::Bar);
    // A quarter of 100 pixels fills x 100 to 125, so 110 is red and 140 shows the background.
    bar->setPercentage(25);
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(100, 500);
    scene->addChild(bar);
    // No type is set here, so the pie also checks the default. It spans 450 to 550 across and 250
    // to 350 up, and the samples lie 30 pixels off its middle, one to a quarter.
    auto pie = ProgressTimer::create(Sprite::createWithTexture(solid(100, 100, kRed)));
    pie->setPercentage(25); // the top-right quarter
    pie->setPosition(500, 300);
    scene->addChild(pie);
    auto back = ProgressTimer::create(Sprite::createWithTexture(solid(100, 100, kRed)));
    back->setPercentage(25);
    back->setReverseDirection(true); // the top-left quarter
    back->setPosition(750, 300);
    scene->addChild(back);
    Image shot = shoot();
    EXPECT_EQ(pixelAt(shot, 110, 510), kRed);
    EXPECT_EQ(pixelAt(shot, 140, 510), kBlack);
    EXPECT_EQ(pixelAt(shot, 530, 330), kRed);
    EXPECT_EQ(pixelAt(shot, 470, 330), kBlack);
    EXPECT_EQ(pixelAt(shot, 530, 270), kBlack);
    EXPECT_EQ(pixelAt(shot, 720, 330), kRed);
    EXPECT_EQ(pixelAt(shot, 780, 330), kBlack);
    // The two ends of the range: a full pie covers the quarter opposite its first one, and an
    // empty one shows nothing even where it was red before.
    pie->setPercentage(100);
    back->setPercentage(0);
    shot = shoot();
    EXPECT_EQ(pixelAt(shot, 470, 270), kRed);
    EXPECT_EQ(pixelAt(shot, 720, 330), kBlack);
}

TEST_F(WidgetsTest, GradientRunsFromStartToEndAlongItsDirection) {
    auto g = LayerGradient::create({255, 0, 0, 255}, {0, 0, 255, 255}, Vec2(1, 0));
    g->setContentSize(Size(200, 50));
    scene->addChild(g);
    Image shot = shoot();
    // The samples sit about 1% in from either end of the 200 pixels, where the fading colour is
    // near 252 and the other near 3; the limits of 240 and 15 leave room for rounding.
    Color4B left = pixelAt(shot, 2, 25), right = pixelAt(shot, 197, 25);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
}

TEST_F(WidgetsTest, ParticlesEmitUpToTheirCountAndTheCountChangesWhileRunning) {
    ParticleSystem::Settings s;
    s.count = 50;
    s.life = 2;
    // At 600 a second the 50 particles are out after a twelfth of a second, long before the first
    // reaches its 2 seconds of life, so the count can be compared exactly.
    s.rate = 600;
    s.duration = 0.5f;
    auto p = ParticleSystem::create(s);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    frames(10);
    EXPECT_EQ(p->particleCount(), 50u);
    // Lowering the count drops the surplus at once; no frame runs before the next check.
    p->setCount(20);
    EXPECT_EQ(p->particleCount(), 20u);
    p->setRadialAcceleration(30);
    // The frames must outlast 0.5 seconds of emitting plus 2 of life. The test's own reference
    // keeps the system readable after it has left the scene.
    frames(200); // finished and gone
    EXPECT_EQ(p->parent(), nullptr);
    auto snow = ParticleSystem::createSnow();
    scene->addChild(snow);
    frames(60);
    EXPECT_GT(snow->particleCount(), 0u);
    EXPECT_EQ(ParticleSystem::createFromFile("no/such.plist"), nullptr);
}

TEST_F(WidgetsTest, ParticleFilesSetTheEmitter) {
    // The process id keeps test runs going on side by side out of each other's folder.
    auto root =
        std::filesystem::temp_directory_path() / ("pq-particles-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "fx");
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before it is loaded.
    std::ofstream(root / "fx/fire.plist") << R"(<plist><dict>
        <key>count</key><integer>30</integer><key>duration</key><real>-1</real>
        <key>life</key><real>0.5</real><key>speed</key><real>80</real>
        <key>gravityY</key><real>-10</real><key>radialAcceleration</key><real>4</real>
        <key>endSize</key><real>-1</real><key>startColor</key><string>{1,0.5,0,1}</string>
        <key>additive</key><true/><key>texture</key><string>spark.png</string>
    </dict></plist>)";
    Image spark(2, 2);
    spark.savePng((root / "fx/spark.png").string());
    setFiles(std::make_shared<DirectoryFileSource>(root.string()));
    auto p = ParticleSystem::createFromFile("fx/fire.plist");
    // Taken back before the first ASSERT, which could leave the test early with the folder still
    // set as the source.
    setFiles(nullptr);
    ASSERT_TRUE(p);
    const auto& s = p->settings();
    EXPECT_EQ(s.count, 30);
    EXPECT_EQ(s.duration, ParticleSystem::kForever);
    EXPECT_EQ(s.gravity, Vec2(0, -10));
    EXPECT_EQ(s.radialAcceleration, 4);
    EXPECT_EQ(s.startColor.g, 0.5f);
    EXPECT_TRUE(s.additive);
    ASSERT_NE(p->texture(), nullptr);
    EXPECT_EQ(p->texture()->pixelsWide(), 2); // the picture beside the file
    scene->addChild(p);
    frames(60);
    // Endless, at count / life a second: about full, never over.
    EXPECT_GT(p->particleCount(), 20u);
    // 30 particles living 0.5 seconds give 60 a second. The count is a hard ceiling, while the
    // lower bound allows for particles that have died and are not yet replaced.
    EXPECT_LE(p->particleCount(), 30u);
    std::filesystem::remove_all(root);
}

TEST_F(WidgetsTest, TextFieldsInsertWithLimitVetoAndEndOnALineFeed) {
    auto field = TextField::create("Input here", "Helvetica", 20);
    scene->addChild(field);
    // text() is what was typed; string() is what the label draws, which may be the placeholder or
    // the mask.
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->string(), "Input here"); // the placeholder shows
    ASSERT_TRUE(field->attachWithIme());
    EXPECT_TRUE(director.ime().keyboardOpen());
    field->setMaxLength(10);
    // The limit counts characters, not bytes: the two Chinese ones take six bytes but count as 2,
    // so this piece makes 4. A piece that would pass the limit is refused.
    director.queueText("中文ab");
    director.queueText("cdefgh"); // 4 + 6 = 10: fits
    director.queueText("x");      // would make 11
    director.mainLoop();
    EXPECT_EQ(field->text(), "中文abcdefgh");
    director.queueDeleteBackward();
    director.mainLoop();
    EXPECT_EQ(field->text(), "中文abcdefg");
    // A hook that returns true vetoes the piece it was offered.
    field->onInsert = [](TextField*, std::string_view t) { return t == "!"; };
    director.queueText("!");
    director.mainLoop();
    EXPECT_EQ(field->text(), "中文abcdefg");
    field->setSecure(true);
    // One star for each of the 9 characters, again not for each byte; only the drawing is masked,
    // as text() shows further down.
    EXPECT_EQ(field->string(), "*********");
    // The hook hears the text and the line feed apart; refusing the line feed keeps editing.
    std::vector<std::string> offered;
    field->onInsert = [&](TextField*, std::string_view t) {
        offered.emplace_back(t);
        return t == "\n";
    };
    director.queueText("h\n");
    director.mainLoop();
    EXPECT_EQ(offered, (std::vector<std::string>{"h", "\n"}));
    EXPECT_EQ(field->text(), "中文abcdefgh");
    EXPECT_TRUE(field->hasFocus());
    field->onInsert = nullptr;
    // With no hook to refuse it, the line feed ends the editing, and focus and keyboard go
    // together.
    director.queueReturn();
    director.mainLoop();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_FALSE(director.ime().keyboardOpen());
    // Keyboard notifications reach every listener.
    struct Listener : ImeDelegate {
        int heard = 0;
        void keyboardWillShow(const KeyboardNotification&) override { ++heard; }
    } a, b;
    // Neither listener is registered by hand or has the focus; being an ImeDelegate is enough to
    // be told.
    director.ime().keyboardWillShow({Rect(0, -200, 960, 200), Rect(0, 0, 960, 200), 0.25f});
    EXPECT_EQ(a.heard + b.heard, 2);
}

TEST_F(WidgetsTest, AFullScreenEditorSendsTheWholeTextEachTime) {
    auto field = TextField::create("Input here", "Helvetica", 20);
    scene->addChild(field);
    ASSERT_TRUE(field->attachWithIme());
    // The query is static and so holds for every text field, which is why the test clears it at
    // its end.
    TextField::setFullScreenEditQuery([] { return true; });
    field->setMaxLength(4);
    // Each piece replaces the text instead of adding to it, or "a" and "ab" would make "aab". The
    // last has 5 characters against a limit of 4 and is refused whole, not cut to "abcd".
    for (const char* typed : {"a", "ab", "abc", "abcde"}) // the last is over the limit
        director.queueText(typed);
    director.mainLoop();
    EXPECT_EQ(field->text(), "abc");
    // Backspace shortens the stored text; the editor shows it, so the label keeps its drawing.
    director.queueDeleteBackward();
    director.queueDeleteBackward();
    director.queueDeleteBackward();
    director.mainLoop();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->string(), "abc");
    // Nothing before the line feed: the player emptied the editor; the feed ends the editing.
    director.queueText("xy");
    // The line feed is a whole text too, with nothing before it, so it replaces "xy" with an empty
    // text.
    director.queueText("\n");
    director.mainLoop();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->hasFocus());
    TextField::setFullScreenEditQuery(nullptr);
}

TEST_F(WidgetsTest, SoundAnswersWithoutADevice) {
    Audio& audio = Audio::instance();
    audio.playMusic("", true); // empty path: silence
    audio.playMusic("music/none.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.setEffectsVolume(2);
    // Volumes above 1 are clamped to it.
    EXPECT_EQ(audio.effectsVolume(), 1);
    // These calls come with nothing playing and must simply return.
    audio.stopAllEffects();
    audio.pauseMusic();
    audio.resumeMusic();
    audio.shutdown();
}

TEST_F(WidgetsTest, SettingsSurviveAReopenAndAreWrittenAtomically) {
    auto path =
        std::filesystem::temp_directory_path() / ("pq-settings-" + std::to_string(getpid()));
    // A file left by an earlier run with the same id would hide whether open() accepts a path
    // where nothing exists yet.
    std::filesystem::remove(path);
    auto& settings = UserSettings::instance();
    ASSERT_TRUE(settings.open(path.string()));
    settings.setBool("NEED_DOWNLOAD_MARK", true);
    settings.setString("Default_name", "玩家");
    settings.setInt("level", 7);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    // Opening drops the values held in memory, as the garbage case below shows, so what is read
    // next must come from the file.
    ASSERT_TRUE(settings.open(path.string()));
    EXPECT_TRUE(settings.getBool("NEED_DOWNLOAD_MARK"));
    EXPECT_EQ(settings.getString("Default_name"), "玩家");
    EXPECT_EQ(settings.getInt("level"), 7);
    EXPECT_FALSE(settings.getBool("absent", false));
    std::ofstream(path) << "garbage";
    EXPECT_FALSE(settings.open(path.string()));
    EXPECT_FALSE(settings.has("level"));
    // The settings are one shared instance that outlives this test, so it is turned away from the
    // path before the file goes.
    settings.open("");
    std::filesystem::remove(path);
}

} // namespace
