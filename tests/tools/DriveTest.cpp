// The script driver against a small application defined here: a menu scene whose "Start" item
// leads to a scene tagged 7 that shows "Done"; and a scene tagged 8 where a popup that claims
// every touch stands under a bar of buttons that take none.
#include "drive/ScriptDriver.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MissingResource.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/WuiLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace {

// Sees every finger (as a polling touch tracker would): the most fingers down in one frame and
// how far two of them moved apart.
struct FingerWatch : eng::Layer {
    // Static, so a test can read the results without reaching into the scene that owns the layer.
    // They outlive the test too, which is why the pinch test sets most back to zero first.
    static inline int most = 0;
    static inline float spread = 0;
    // The distance in the first frame with two fingers down; -1 means there was none yet. It is
    // kept for the layer's life, so a second pinch would still be measured from the first one's
    // start.
    float start = -1;
    FingerWatch() {
        touchEnabled_ = true;
        scheduleUpdate();
    }
    void update(float) override {
        std::vector<eng::Touch*> down;
        // The director's list may hold empty slots, which must not count as fingers.
        for (const auto& t : eng::Director::instance().activeTouches())
            if (t) down.push_back(t.get());
        // Taken before the early return, so frames with one finger, or more than two, count as
        // well.
        most = std::max(most, int(down.size()));
        if (down.size() != 2) return;
        // Sideways distance only: a pinch that opens up and down would show no spread.
        float d = std::fabs(down[0]->location().x - down[1]->location().x);
        if (start < 0) start = d;
        spread = d - start;
    }
};

struct Popup : WuiLayer {
    Popup() { setIsTouchEnabled(true, true); }
};

/// Scene 8: a bar of ten buttons that do nothing, drawn over where a popup will stand.
eng::Ptr<eng::Scene> barScene() {
    auto scene = eng::Scene::create();
    scene->setTag(8);
    auto bar = eng::Layer::create();
    std::vector<eng::Ptr<eng::MenuItem>> bars;
    // The centres run from -420 to -420 + 9 * 90 = 390, all at the same height, which makes one
    // row.
    for (int i = 0; i < 10; ++i) {
        // The callback is empty, so a press here leaves the scene as it was.
        auto item = eng::MenuItemLabel::create("Bar", "Helvetica", 30, [](eng::MenuItem*) {});
        item->setPosition(float(-420 + i * 90), -290);
        bars.push_back(item);
    }
    bar->addChild(eng::Menu::create(bars));
    // Order 5 draws the bar over the popup, which is added later with order 1.
    scene->addChild(bar, 5);
    return scene;
}

/// The popup under the bar: switched on with swallowing after the bar's menu, it leaves only
/// its own "Close" button to take a touch; closing it opens scene 9.
void addPopup(eng::Scene* scene) {
    auto popup = eng::Ptr<Popup>::adopt(new Popup());
    auto close = eng::MenuItemLabel::create("Close", "Helvetica", 30, [](eng::MenuItem*) {
        auto next = eng::Scene::create();
        next->setTag(9);
        eng::Director::instance().replaceScene(next);
    });
    popup->addChild(eng::Menu::create({close}));
    // Order 1 puts the popup below the bar although it comes in after it. What is drawn on top is
    // therefore not what takes the touch, the case the last monkey test needs.
    scene->addChild(popup, 1);
}

class TestApplication : public eng::Application {
public:
    bool launch() override {
        auto scene = eng::Scene::create();
        scene->setTag(3);
        auto start = eng::MenuItemLabel::create("Start", "Helvetica", 40, [](eng::MenuItem*) {
            auto next = eng::Scene::create();
            next->setTag(7);
            auto done = eng::Label::create("Done", "Helvetica", 30);
            // The middle of the 960 by 640 screen. The shot test looks for lit pixels around this
            // point, and the overlap tests put their second label close to it.
            done->setPosition(480, 320);
            next->addChild(done);
            eng::Director::instance().replaceScene(next);
        });
        auto menu = eng::Menu::create({start});
        scene->addChild(menu);
        // The watch belongs to this first scene, so its counts stop once Start replaces the scene.
        scene->addChild(eng::Ptr<FingerWatch>::adopt(new FingerWatch()));
        eng::Director::instance().runWithScene(scene);
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}
};

} // namespace

namespace eng {
// The fixture gets its application from this function as well. The caller owns the result and must
// delete it, here through the unique_ptr.
Application* createApplication(const LaunchOptions&) {
    return new TestApplication();
}
} // namespace eng

namespace {

class DriveTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::HeadlessContext> context;
    std::unique_ptr<eng::Application> app;
    // The driver writes to these streams, so they are declared before it and destroyed after it.
    std::ostringstream out, err;
    std::unique_ptr<pq::ScriptDriver> driver;
    void SetUp() override {
        // The director is shared by the whole process, so it is cleared of whatever an earlier
        // test left before the new context is attached.
        eng::Director::instance().reset();
        std::string error;
        context = eng::HeadlessContext::create(960, 640, &error);
        ASSERT_TRUE(context) << error;
        eng::Director::instance().renderer().attach(context.get());
        eng::Director::instance().renderer().setRasterizing(false);
        driver = std::make_unique<pq::ScriptDriver>(out, err);
        // Belongs to this one driver: a test that makes another has to call it again.
        driver->setWaitRealMs(0);
        // The handler looks up the driver member at the time of the call, so a driver put in later
        // by a test receives the notes. It is set before launch so that pictures missing from the
        // first scene are noted too.
        eng::setMissingResourceHandler(
            [this](eng::ResourceKind, std::string_view n) { driver->noteMissing(std::string(n)); });
        app.reset(eng::createApplication({}));
        ASSERT_TRUE(app->launch());
    }
    void TearDown() override {
        // The handler captures the fixture, so it must be gone before the fixture is.
        eng::setMissingResourceHandler(nullptr);
        // Scenes are dropped while the context is still attached, and the renderer lets go of the
        // context before the member that owns it is destroyed.
        eng::Director::instance().reset();
        eng::Director::instance().renderer().attach(nullptr);
    }
    // Runs the text as one script and returns the driver's code, 0 for success. Driver and
    // director stay the same from call to call, so the scene one script reaches is where the next
    // begins.
    int script(const std::string& text) {
        std::istringstream in(text);
        return driver->runScript(in);
    }
    /// Each line must fail with its reason in the error stream.
    void expectRefused(std::initializer_list<std::pair<const char*, const char*>> lines) {
        for (const auto& [line, reason] : lines) {
            // Cleared for each line, so that a reason printed for an earlier line cannot satisfy
            // this one.
            err.str("");
            EXPECT_NE(script(line), 0) << line;
            EXPECT_NE(err.str().find(reason), std::string::npos) << line << err.str();
        }
    }
};

TEST_F(DriveTest, TapsTextWaitsForTheSceneAndTakesAShot) {
    // Shots go into the folder the driver runs in, by plain name only.
    const auto home = std::filesystem::current_path();
    // The process number keeps test runs at the same time from writing the same file.
    const std::string name = "pq-drive-shot-" + std::to_string(::getpid()) + ".png";
    // Must come before the script, as the shot goes to the folder that is current when it is
    // taken.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    const auto shotFile = std::filesystem::temp_directory_path() / name;
    int code = script("# a journey\nframes 2\nwait-scene 3\ntap-text Start\nwait-scene 7\n"
                      "wait-text Done\nwait-node Label\nshot " +
                      name + "\ntree\nstats\n");
    // A node that shows a text is found by its kind alone, never by a part of the kind's name.
    const int partName = script("wait-node Labe\n");
    // Both refusals are tried while the working folder is still the temporary one; the codes are
    // kept and judged further down.
    const int escaping = script("shot ../" + name + "\n");
    const int absolute = script("shot " + shotFile.string() + "\n");
    // The folder is put back before the checks, since a failing ASSERT below would leave the test
    // at once.
    std::filesystem::current_path(home);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_NE(escaping, 0);
    EXPECT_NE(absolute, 0);
    EXPECT_NE(partName, 0);
    // The tree command prints a label with its text, and stats prints its figures under quoted
    // names.
    EXPECT_NE(out.str().find("Label \"Done\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"frames\":"), std::string::npos);
    EXPECT_NE(out.str().find("\"draw_calls\":"), std::string::npos);
    auto shot = eng::Image::load(shotFile.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 960);
    // Counts bright pixels, by their first channel, along the middle row from x 400 to 559, which
    // spans the centred label. More than 5 is enough to prove text without tying the test to one
    // font's exact shapes.
    int lit = 0;
    for (int x = 400; x < 560; ++x)
        lit += shot->pixel(x, 320)[0] > 128;
    EXPECT_GT(lit, 5); // the text "Done" at the centre
    std::filesystem::remove(shotFile);
}

TEST_F(DriveTest, QuickTapsStillActAndTheTextCheckFailsOnAFaultyScreen) {
    // A press and a release in one frame still take the menu item.
    EXPECT_EQ(script("frames 2\nwait-scene 3\nquick-taps on\ntap-text Start\nwait-scene 7\n"
                     "check-texts\n"),
              0)
        << err.str();
    auto over = eng::Label::create("Dome", "Helvetica", 30);
    // Ten to the right of "Done" and five off its height, in the same font and size, so the two
    // rectangles are sure to overlap.
    over->setPosition(490, 325);
    eng::Director::instance().runningScene()->addChild(over);
    // The same command passed in the script above; the added label is the one difference.
    EXPECT_NE(script("check-texts\n"), 0);
    EXPECT_NE(err.str().find("\"Done\" ("), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("overlaps \"Dome\""), std::string::npos) << err.str();
    EXPECT_NE(script("quick-taps maybe\n"), 0);
}

TEST_F(DriveTest, AFailingTextWalkRunsOnAndFailsTheJourneyNamingEveryLabelAtFault) {
    // PQ_TEXT_WALK=fail: the shots over a planted overlap are taken and listed, the script runs
    // to its end, and then it fails with each label's text, rectangle and place.
    const auto folder =
        std::filesystem::temp_directory_path() / ("pq-drive-walk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("PQ_TEXT_WALK", "fail", 1);
    // The driver is made while the variable is set, and the variable is taken away right after, so
    // this driver alone walks the texts and later ones are not touched by it.
    driver = std::make_unique<pq::ScriptDriver>(out, err);
    ::unsetenv("PQ_TEXT_WALK");
    driver->setWaitRealMs(0);
    // Shots now go here and no longer to the working folder, so this test need not change that.
    driver->setShotFolder(folder);
    // A screen without faults passes with the walk set to fail, so the failure further down comes
    // from the overlap.
    EXPECT_EQ(script("frames 2\nwait-scene 3\ntap-text Start\nwait-scene 7\nshot clean.png\n"), 0)
        << err.str();
    auto over = eng::Label::create("Dome", "Helvetica", 30);
    over->setPosition(490, 325);
    eng::Director::instance().runningScene()->addChild(over);
    // The first shot already has a fault, yet the script goes on to the second. The failure comes
    // out in the code at the end.
    EXPECT_NE(script("shot first.png\nframes 2\nshot second.png\n"), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "second.png")) << "the run went on";
    // Parts are looked for one by one, which leaves the exact coordinates and the order of the
    // lines open. Both shots must be named, along with both labels and the path to the first.
    for (const char* part : {"first.png: \"Done\" (", "overlaps \"Dome\" (",
                             "[Scene > Label \"Done\"]", "second.png: \"Done\"", "text walk: "})
        EXPECT_NE(err.str().find(part), std::string::npos) << part << "\n" << err.str();
    // The same faults are also kept in a list beside the shots.
    std::ifstream list(folder / "text-walk.txt");
    const std::string listed((std::istreambuf_iterator<char>(list)), {});
    EXPECT_NE(listed.find("second.png: \"Done\""), std::string::npos) << listed;
    std::filesystem::remove_all(folder);
}

TEST_F(DriveTest, FailsOnTimeoutsUnknownCommandsMissingTextAndMissingResources) {
    // No scene has this tag, so the wait can end only by its limit.
    EXPECT_NE(script("wait-scene 99\n"), 0);
    EXPECT_NE(err.str().find("timed out"), std::string::npos);
    EXPECT_NE(script("jump 1 2\n"), 0);
    EXPECT_NE(script("tap-text Nowhere\n"), 0);
    // The doubled backslash reaches the script as a backslash and an n within the line; the real
    // line break after it ends the command.
    EXPECT_EQ(script("tap 10 10\ndrag 0 0 100 100\ntype hello\\n\n"), 0);
    EXPECT_NE(script("pinch 1 2\n"), 0);
    // The second number is out of range at 150, while 100 is accepted two lines below. The next
    // line is refused for having two numbers instead of three.
    EXPECT_NE(script("lag 1 150 10\n"), 0);
    EXPECT_NE(script("lag 1 10\n"), 0);
    EXPECT_EQ(script("lag 7 100 1\nframes 3\nlag 0 0 0\n"), 0);
    // The picture is asked for outside any script. The handler notes it with the driver, and the
    // next script fails over it although its own command is harmless.
    eng::Sprite::create("no/such/picture.png");
    EXPECT_NE(script("frames 1\n"), 0);
    EXPECT_NE(err.str().find("no/such/picture.png"), std::string::npos);
}

TEST_F(DriveTest, ALineThatDoesNotFitItsCommandIsRefusedWithTheCommandsShape) {
    // The cases cover too few words, numbers out of range, an unknown word where a fixed one is
    // due, and an empty quoted name. The first also checks that the refused line is repeated after
    // the shape, and "tapp" shows that a command's name must match in full.
    expectRefused({
        {"tap 10\n", "tap needs X Y: tap 10"},
        {"frames -1\n", "frames needs a count"},
        {"pace 0\n", "pace needs a speed-up of 1 or more"},
        {"server latest 1.9\n", "server needs stop or start"},
        {"directory latest\n", "directory needs stop, start or latest VERSION"},
        {"pack newer\n", "pack needs newer, broken, cut or rate and a byte count"},
        {"pack shrink 10\n", "pack needs newer"},
        {"tap-until-node 1 2 \"\"\n", "tap-until-node needs X Y [X Y ...] NAME"},
        {"setting language\n", "setting needs KEY VALUE"},
        {"monkey 5\n", "monkey needs SEED FRAMES [LOG]"},
        {"ai-hero bosses\n", "ai-hero takes only \"monsters\""},
        {"tapp 1 2\n", "unknown command: tapp 1 2"},
        {"relaunch later\n", "relaunch needs nothing, or after SECONDS"},
        {"relaunch after -5\n", "relaunch needs nothing, or after SECONDS"},
    });
}

TEST_F(DriveTest, ARelaunchHandsOnTheTimeTheGameStaysClosed) {
    std::vector<int64_t> closed;
    driver->setRelauncher([&](std::string&, int64_t seconds) {
        closed.push_back(seconds);
        return true;
    });
    EXPECT_EQ(script("relaunch\nrelaunch after 660\n"), 0) << err.str();
    // A bare relaunch hands on 0 seconds; "after 660" hands on 660.
    EXPECT_EQ(closed, (std::vector<int64_t>{0, 660}));
}

TEST_F(DriveTest, StepsRunTheLinesOfAFileBesideTheScriptByPlainNameOnly) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("pq-drive-steps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the driver reads them.
    std::ofstream(folder / "to-done.steps") << "# the road to the second scene\n"
                                               "tap-text Start\nwait-scene 7\n";
    // A steps file that calls itself must be refused, or it would run for ever.
    std::ofstream(folder / "loops.steps") << "steps loops\n";
    std::ofstream(folder / "broken.steps") << "frames 1\nwait-scene 99\n";
    // The scripts here come from a string stream, which has no folder of its own, so the driver is
    // told where to look.
    driver->setScriptFolder(folder);
    // The command gives the name without ".steps"; the driver adds the ending.
    EXPECT_EQ(script("wait-scene 3\nsteps to-done\nwait-text Done\n"), 0) << err.str();
    // In turn: a path that climbs out of the folder, an absolute path, a file that does not exist,
    // no name at all, and the file that calls itself.
    for (const char* refused : {"steps ../to-done\n", "steps /tmp/to-done\n", "steps missing\n",
                                "steps\n", "steps loops\n"}) {
        err.str("");
        EXPECT_NE(script(refused), 0) << refused;
    }
    // A failing line is told by its place in the steps file and where the steps were called.
    err.str("");
    // The wait that fails is the second line of broken.steps, and the call is the second line of
    // the script, so the message has to name the file as well to be clear.
    EXPECT_NE(script("frames 1\nsteps broken\n"), 0);
    EXPECT_NE(err.str().find("line 2: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("in broken.steps, from line"), std::string::npos) << err.str();
    std::filesystem::remove_all(folder);
}

TEST_F(DriveTest, AWaitForAMarkEndsWhenItIsThereAndTimesOutWithout) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("pq-drive-marks-" + std::to_string(::getpid()));
    // A folder left by an earlier run with the same process number could hold the mark already,
    // and the first wait would then succeed.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string made = (folder / "made").string();
    EXPECT_NE(script("wait-mark " + made + "\n"), 0);
    EXPECT_NE(err.str().find("wait-mark " + made + " timed out"), std::string::npos) << err.str();
    err.str("");
    // The mark is written by the same script that waits for it, so the wait finds it at once.
    EXPECT_EQ(script("frames 1\nmark " + made + "\nwait-mark " + made + "\n"), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(made));
    // The folder "no" does not exist and mark does not make it, so the file cannot be written.
    const std::string nowhere = "mark " + (folder / "no" / "such").string() + "\n";
    // The list holds bare pointers. The string behind this one is a named variable, so it lives
    // until the call is over.
    expectRefused({{"mark\n", "mark needs FILE"},
                   {"wait-mark\n", "wait-mark needs FILE"},
                   {nowhere.c_str(), "mark cannot write"}});
    std::filesystem::remove_all(folder);
}

TEST_F(DriveTest, HeroCommandsRefuseToRunOutsideABattle) {
    // Both lines have the right shape; they are refused because the menu scene has no battle.
    for (const char* line : {"aim 120 -80\n", "hold-hero 120 0 30\n"}) {
        err.str("");
        EXPECT_NE(script(line), 0) << line;
        EXPECT_NE(err.str().find("needs the own hero in a battle"), std::string::npos) << err.str();
    }
    // With a number short, the shape is complained about first, before any battle is looked for.
    EXPECT_NE(script("hold-hero 120 0\n"), 0);
    EXPECT_NE(err.str().find("hold-hero needs DX DY FRAMES"), std::string::npos) << err.str();
}

TEST_F(DriveTest, FireUntilGameOverTakesItsArmingTapsBeforeItsAimsOnly) {
    // In turn: a complete tap without an aim after it, a tap short of a number, a misspelt word,
    // and a tap after the first aim, where a number pair is expected.
    expectRefused({
        {"fire-until-game-over tap 405 100\n", "needs DX DY pairs"},
        {"fire-until-game-over tap 405\n", "takes tap X Y before its aims"},
        {"fire-until-game-over tab 405 100 -131 -167\n", "takes tap X Y before its aims"},
        {"fire-until-game-over -131 -167 tap 405 100\n", "needs DX DY pairs"},
    });
}

TEST_F(DriveTest, PinchHoldsTwoFingersOverFramesWhileTheyMoveApart) {
    // The count is static and an earlier test may have left a value in it.
    FingerWatch::most = 0;
    EXPECT_EQ(script("pinch 300 300 80\n"), 0) << err.str();
    EXPECT_EQ(FingerWatch::most, 2);
    // The third number of the pinch is how much farther apart the fingers end than they began.
    // Small float errors from moving in steps are allowed for.
    EXPECT_NEAR(FingerWatch::spread, 80, 1e-3);
}

TEST_F(DriveTest, MonkeyFindsTheButtonLogsAReplayAndReportsAScreenThatTakesNoTouch) {
    // The menu's one button leads to a scene without any: the random touches find the button,
    // and on the scene behind it every later touch leaves the screen as it was, a finding.
    // The finding's shot lands in the working folder.
    const auto home = std::filesystem::current_path();
    const auto folder = std::filesystem::temp_directory_path();
    std::filesystem::current_path(folder);
    const std::string first = (folder / ("pq-monkey-a-" + std::to_string(::getpid()))).string();
    const std::string again = (folder / ("pq-monkey-b-" + std::to_string(::getpid()))).string();
    // A finding makes the command fail, so a code other than 0 is the wanted result here.
    EXPECT_NE(script("monkey 5 4000 " + first + "\n"), 0);
    EXPECT_NE(err.str().find("touches in a row left scene 7 as it was"), std::string::npos)
        << err.str();
    // The scene stays dead for the rest of the run, yet it is reported once.
    EXPECT_NE(out.str().find("monkey 5: 4000 frames, 1 findings, scenes 3 7, "), std::string::npos)
        << out.str();
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string log = read(first);
    // The log is itself a script: its actions are commands and its remarks start with #, which the
    // driver skips. The shot's name carries the seed, 5, and the finding's number, 1.
    for (const char* part : {"\ntap ", "\ndrag ", "\nframes ", "# frame ", "# scene 7, ",
                             "  Label \"Done\"", "\nshot monkey-5-1.png\n"})
        EXPECT_NE(log.find(part), std::string::npos) << part;

    // The same seed from the same start touches the same places; the log replays the run.
    auto restart = [&] {
        // Clearing the director and launching anew brings back scene 3, since the same seed
        // repeats its touches only from the same start.
        eng::Director::instance().reset();
        app.reset(eng::createApplication({}));
        ASSERT_TRUE(app->launch());
    };
    restart();
    script("monkey 5 4000 " + again + "\n");
    // Equal to the last character, so nothing that differs between two runs, such as the log's own
    // path, may be written to it.
    EXPECT_EQ(read(again), log);
    restart();
    std::istringstream replay(log);
    // The replay passes although the run it came from failed: it repeats the touches but does not
    // judge what they change.
    EXPECT_EQ(driver->runScript(replay), 0) << err.str();
    ASSERT_TRUE(eng::Director::instance().runningScene());
    EXPECT_EQ(eng::Director::instance().runningScene()->tag(), 7);
    EXPECT_NE(script("monkey 5\n"), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "monkey-5-1.png"));
    // Only now, because the replay contains the shot command and writes to the working folder too.
    std::filesystem::current_path(home);
    std::filesystem::remove(folder / "monkey-5-1.png");
    std::filesystem::remove(first);
    std::filesystem::remove(again);
}

TEST_F(DriveTest, MonkeyPressesThePopupThatClaimsTheTouchesNotTheBarDrawnOverIt) {
    auto scene = barScene();
    eng::Director::instance().replaceScene(scene);
    // The new scene has to be running, with the bar's menu taking touches, before the popup is
    // switched on, as the later one claims the touches.
    ASSERT_EQ(script("frames 2\n"), 0);
    addPopup(scene.get());
    // Scene 9 appears in the list only if Close was pressed. That scene takes no touch either, but
    // 600 frames are too few to make it a finding.
    EXPECT_EQ(script("monkey 9 600\n"), 0) << err.str();
    EXPECT_NE(out.str().find("monkey 9: 600 frames, 0 findings, scenes 8 9, "), std::string::npos)
        << out.str();
}

} // namespace
