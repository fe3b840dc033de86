// The host's options and configuration file, and the desktop input mapping.
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "host/InputMapper.h"
#include "host/Options.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace pq;

namespace {

// Builds a command line with the program name in front, where argv[0] belongs. The pointers are
// collected only after the insert, which moves the strings, and they stay valid because args lives
// until the call returns.
ParsedOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pelloquin");
    std::vector<const char*> argv;
    for (auto& a : args)
        argv.push_back(a.c_str());
    return parseHostOptions(int(argv.size()), argv.data(), "pelloquin");
}

// The path depends only on the process id, so each call overwrites the file of the call before;
// use a returned path before writing the next one. The temporary stream closes at the end of its
// statement, so the text is on disk when the path is returned.
std::string writeConfig(const std::string& text) {
    auto path =
        std::filesystem::temp_directory_path() / ("pq-host-" + std::to_string(::getpid()) + ".cfg");
    std::ofstream(path) << text;
    return path.string();
}

TEST(HostOptions, CommandLineAndDefaults) {
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    ParsedOptions p = parse({});
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->launch.dataDir, "/tmp/xdg/pelloquin");
    // XDG_DATA_HOME has to be gone here, as the fallback under HOME is what the next case checks.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(parse({}).options->launch.dataDir, "/home/someone/.local/share/pelloquin");
    p = parse({"--data-dir", "/d", "--directory", "example.org:8080"});
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->launch.dataDir, "/d");
    EXPECT_EQ(p.options->launch.directory, "example.org:8080");
    p = parse({"--data-dir", "players/one"});
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->launch.dataDir, (std::filesystem::current_path() / "players/one").string())
        << "a relative folder is taken from where the game starts";
    const std::string seed = writeConfig("{}");
    p = parse({"--seed", seed, "--latest-version", "1.9.0"});
    ASSERT_TRUE(p.options) << p.message;
    EXPECT_EQ(p.options->server.seedFile, seed);
    EXPECT_EQ(p.options->server.latestVersion, "1.9.0");
    // Help yields no options, just as an error does; the exit code of 0 tells the two apart.
    EXPECT_EQ(parse({"--help"}).exitCode, 0);
    EXPECT_FALSE(parse({"--help"}).options);
}

TEST(HostOptions, BadOptionsAndBadConfigFilesGiveOneLineAndAnError) {
    // An empty config means that no file is written and no --config is added. The expect text need
    // only occur somewhere in the message.
    struct Case {
        std::vector<std::string> args;
        std::string config;
        std::string expect;
    };
    const Case cases[] = {
        {{"--nonsense"}, "", "nonsense"},
        {{"--directory", "nohost"}, "", "HOST:PORT"},
        {{"--directory", "h:99999"}, "", "HOST:PORT"},
        {{"--config", "/nonexistent/file.cfg"}, "", "cannot read"},
        {{"--seed", "/nonexistent/seed.json"}, "", "cannot read the seed"},
        {{}, "just words\n", "bad JSON"},
        {{}, "[1, 2]\n", "not a JSON object"},
        {{}, "{\"a\": 1,,}\n", "bad JSON"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        if (!c.config.empty()) {
            args.push_back("--config");
            args.push_back(writeConfig(c.config));
        }
        ParsedOptions p = parse(args);
        EXPECT_FALSE(p.options) << c.expect;
        EXPECT_NE(p.exitCode, 0);
        EXPECT_NE(p.message.find(c.expect), std::string::npos) << p.message;
        EXPECT_EQ(p.message.find('\n'), std::string::npos) << p.message;
    }
    std::string shipped =
        writeConfig("// the game's settings\n{\n  \"directoryPort\": 1 // ok\n}\n");
    // The same parser that refused a doubled comma above accepts whole-line and trailing //
    // comments.
    ParsedOptions good = parse({"--config", shipped, "--data-dir", ""});
    ASSERT_TRUE(good.options) << good.message;
    EXPECT_EQ(good.options->launch.configFile, shipped);
    EXPECT_EQ(good.options->launch.dataDir, defaultDataDir()); // an empty value: the default
}

// Logs each touch as phase, id and whole-number position, such as "began 0 100,500". The cast to
// int drops fractions, which keeps the expected strings exact.
struct Recorder : eng::Layer {
    std::vector<std::string> log;
    Recorder() { touchEnabled_ = true; }
    void touchesBegan(const eng::TouchSet& t) override { note("began", t); }
    void touchesMoved(const eng::TouchSet& t) override { note("moved", t); }
    void touchesEnded(const eng::TouchSet& t) override { note("ended", t); }
    void note(const char* what, const eng::TouchSet& t) {
        for (auto* touch : t)
            log.push_back(std::string(what) + " " + std::to_string(touch->id()) + " " +
                          std::to_string(int(touch->location().x)) + "," +
                          std::to_string(int(touch->location().y)));
    }
};

// The Director is one shared instance, so it is reset both before and after each test, and the
// window size is put back to 960 by 640 for whatever runs next.
class InputMapperTest : public ::testing::Test {
protected:
    eng::Director& d = eng::Director::instance();
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<Recorder> recorder;
    void SetUp() override {
        d.reset();
        scene = eng::Scene::create();
        // adopt takes over the reference that new created; the scene holds its own once the
        // recorder is added.
        recorder = eng::Ptr<Recorder>::adopt(new Recorder());
        scene->addChild(recorder);
        d.runWithScene(scene);
        d.mainLoop();
        d.renderer().setWindowSize(1920, 1280); // twice the design size
    }
    void TearDown() override {
        d.renderer().setWindowSize(960, 640);
        recorder.reset();
        scene.reset();
        d.reset();
    }
    // SDL_Event is a union, so the coordinates must go into the member that fits the type: motion
    // for a move, button for a press or release.
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
};

TEST_F(InputMapperTest, MouseIsOneFingerInWindowCoordinates) {
    InputMapper input(d);
    input.setPointScale(2, 2); // a high-density screen: the window reports half the pixels
    // (100, 140) in window units is (200, 280) in pixels, y down: 500 up in design points.
    EXPECT_TRUE(input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 140)));
    input.handle(mouse(SDL_MOUSEMOTION, 110, 140));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 110, 140));
    // The button went up in the line before, so this move is refused and must leave no fourth
    // entry in the log.
    EXPECT_FALSE(input.handle(mouse(SDL_MOUSEMOTION, 0, 0))); // no button: not a touch
    d.mainLoop();
    EXPECT_EQ(recorder->log,
              (std::vector<std::string>{"began 0 100,500", "moved 0 110,500", "ended 0 110,500"}));
}

TEST_F(InputMapperTest, TheWheelIsAPinchThatLastsSeveralFrames) {
    InputMapper input(d);
    // No point scale is set here, so window units are pixels: 960,640 becomes 480,320 in design
    // points, and the fingers land 50 to either side, at 430 and 530.
    input.handle(mouse(SDL_MOUSEMOTION, 960, 640)); // the pointer at the window's centre
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    EXPECT_TRUE(input.handle(wheel));
    // Runs one frame, input first and then the loop, and returns only what that frame logged,
    // since the log is emptied each time.
    auto step = [&] {
        input.beginFrame();
        d.mainLoop();
        std::vector<std::string> seen = recorder->log;
        recorder->log.clear();
        return seen;
    };
    // Both fingers press 100 pixels (50 points) beside the pointer, and stay still a while, so
    // that code polling the touches sees them pressed, then held.
    EXPECT_EQ(step(), (std::vector<std::string>{"began 6 430,320", "began 7 530,320"}));
    // The frame that pressed the fingers counts as the first settling frame, hence one less here;
    // the move comes in the frame right after these silent ones.
    for (int i = 0; i < InputMapper::kPinchSettleFrames - 1; ++i)
        EXPECT_TRUE(step().empty());
    // One notch moves each finger 10 points outward, widening the gap from 100 to 120.
    EXPECT_EQ(step(), (std::vector<std::string>{"moved 6 420,320", "moved 7 540,320"}));
    wheel.wheel.y = -1; // a notch back: they close again, still down
    input.handle(wheel);
    EXPECT_EQ(step(), (std::vector<std::string>{"moved 6 430,320", "moved 7 530,320"}));
    int quiet = 0;
    std::vector<std::string> seen;
    // The limit of 100 ends the loop even if the pinch never does. seen is overwritten each time,
    // so afterwards it holds just the last frame, the one in which the fingers lift.
    while (input.pinching() && quiet < 100) {
        seen = step();
        ++quiet;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"ended 6 430,320", "ended 7 530,320"}));
    // The count starts after the frame that closed the fingers and includes the one that lifts
    // them.
    EXPECT_EQ(quiet, InputMapper::kPinchIdleFrames);
}

} // namespace
