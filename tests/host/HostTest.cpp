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

ParsedOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pelloquin");
    std::vector<const char*> argv;
    for (auto& a : args)
        argv.push_back(a.c_str());
    return parseHostOptions(int(argv.size()), argv.data(), "pelloquin");
}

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
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(parse({}).options->launch.dataDir, "/home/someone/.local/share/pelloquin");
    p = parse({"--data-dir", "/d", "--directory", "example.org:8080"});
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->launch.dataDir, "/d");
    EXPECT_EQ(p.options->launch.directory, "example.org:8080");
    EXPECT_EQ(parse({"--help"}).exitCode, 0);
    EXPECT_FALSE(parse({"--help"}).options);
}

TEST(HostOptions, BadOptionsAndBadConfigFilesGiveOneLineAndAnError) {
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
    ParsedOptions good = parse({"--config", shipped, "--data-dir", ""});
    ASSERT_TRUE(good.options) << good.message;
    EXPECT_EQ(good.options->launch.configFile, shipped);
    EXPECT_EQ(good.options->launch.dataDir, defaultDataDir()); // an empty value: the default
}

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

TEST(InputMapper, MouseIsOneFingerAndTheWheelIsAPinch) {
    eng::Director& d = eng::Director::instance();
    d.reset();
    auto scene = eng::Scene::create();
    auto recorder = eng::Ptr<Recorder>::adopt(new Recorder());
    scene->addChild(recorder);
    d.runWithScene(scene);
    d.mainLoop();
    d.renderer().setWindowSize(1920, 1280); // twice the design size
    InputMapper input(d);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 200;
    e.button.y = 280; // y down in the window: 640 * 2 - 280 = 1000 up, 500 in design points
    EXPECT_TRUE(input.handle(e));
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 220;
    e.motion.y = 280;
    input.handle(e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 220;
    e.button.y = 280;
    input.handle(e);
    e = {};
    e.type = SDL_MOUSEMOTION; // no button: not a touch
    EXPECT_FALSE(input.handle(e));
    d.mainLoop();
    EXPECT_EQ(recorder->log,
              (std::vector<std::string>{"began 0 100,500", "moved 0 110,500", "ended 0 110,500"}));
    recorder->log.clear();
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    input.handle(e);
    d.mainLoop();
    ASSERT_EQ(recorder->log.size(), 6u);
    EXPECT_EQ(recorder->log[0].rfind("began 6", 0), 0u);
    EXPECT_EQ(recorder->log[1].rfind("began 7", 0), 0u);
    d.renderer().setWindowSize(960, 640);
    recorder.reset();
    scene.reset();
    d.reset();
}

} // namespace
