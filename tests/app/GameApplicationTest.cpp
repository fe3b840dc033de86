// The application object and its start-up wiring: the writable directories, the launch with a
// real settings file and package, the background and foreground handlers, where the settings
// and the package are found and how the engine reads resources.
#include "app/GameApplication.h"
#include "app/CoreServices.h"
#include "core/CoreTestSupport.h"
#include "core/GameStateHooks.h"
#include "core/IFileManager.h"
#include "core/LogCapture.h"
#include "core/Navigation.h"
#include "core/SoundPlayer.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "net/NetSocketConnection.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A silent player that counts how often the background music is paused and resumed.
class SoundLog : public pq::SoundPlayer {
public:
    int paused = 0, resumed = 0;
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void stopEffect(unsigned) override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic(bool) override {}
    void pauseBackgroundMusic() override { ++paused; }
    void resumeBackgroundMusic() override { ++resumed; }
    void setMusicOpen(bool) override {}
    void setEffectOpen(bool) override {}
};

// A node that is a resumable battle layer as well, so it can hang in a scene and count the calls
// that reach it.
struct BattleLayer : eng::Node, pq::ResumableBattleLayer {
    int resumed = 0;
    void resume() override { ++resumed; }
};

// Gives each test a directory tree of its own with a settings file and a small package, and resets
// the process-wide state before and after. The options are only prepared here, so a test can still
// change them before it builds the application.
class GameApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        // The process id keeps parallel runs apart and the serial number the tests of one run: the
        // second test of process 321 works in pq-app-321-2.
        root = fs::temp_directory_path() /
               ("pq-app-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        coretest::writeFile(root / "resources" / "config" / "pelloquin.json",
                            R"({ "language": "en", "directoryPort": 18999 })");
        // Each test has its own package name: archive indexes are kept for the process.
        coretest::writeZip(
            (root / "resources" / "pelloquin.apk").string(),
            {{"assets/gameResources/clientText_en.plist",
              "<plist><dict><key>E_HELLO</key><string>hello</string></dict></plist>"},
             {"assets/gameResources/a.txt", "from the package"}});
        options.dataDir = (root / "data").string();
        options.resourceDir = (root / "resources").string();
        options.headless = true;
        eng::Director::instance().reset();
        pq::navigation().reset();
        // The global state outlives a test, so the mark an earlier launch may have left is
        // cleared.
        WKVT_GLOBAL.initialised = false;
    }
    void TearDown() override {
        pq::navigation().reset();
        eng::Director::instance().reset();
        // A test may have registered a player that lives on its own stack; the pointer must not
        // reach the next test. The build settings and the resource path are process-wide too and
        // are put back for the same reason.
        pq::setSoundPlayer(nullptr);
        pq::setBuildSettings(pq::BuildSettings{});
        IFileManager::setResourcePath("");
        fs::remove_all(root);
    }
    // Fills the splash entry with a bare scene that carries the tag it was asked for, so a test
    // can read from the running scene which tag the launch passed.
    void fillSplash() {
        pq::navigation().splash.fill([](int tag) {
            auto scene = eng::Scene::create();
            scene->setTag(tag);
            return scene;
        });
    }

    fs::path root;
    eng::LaunchOptions options;
};

TEST_F(GameApplicationTest, MakesTheWritableDirectoriesAndASecondStartChangesNothing) {
    // The first application is gone at the end of its pass, so the second one starts over the
    // directories it left behind.
    for (int run = 0; run < 2; ++run) {
        GameApplication app(options);
        EXPECT_TRUE(fs::is_directory(root / "data" / "document")) << run;
        EXPECT_TRUE(fs::is_directory(root / "data" / "cache" / "map")) << run;
        EXPECT_EQ(IFileManager::getWriteablePath(), (root / "data").string() + "/");
        EXPECT_TRUE(app.instanceCheck());
        EXPECT_FALSE(GameApplication::IsInBackground());
    }
}

TEST_F(GameApplicationTest, LaunchSetsTheEngineUpFillsTheStateAndRunsTheSplash) {
    fillSplash();
    // Goes through the engine's factory function instead of the constructor, so the cast below
    // also checks which application class the factory makes.
    std::unique_ptr<eng::Application> app(eng::createApplication(options));
    ASSERT_NE(dynamic_cast<GameApplication*>(app.get()), nullptr);
    eng::Director& director = eng::Director::instance();
    // A different interval is set first; otherwise the check for 1/60 could pass without the
    // launch having set anything.
    director.setAnimationInterval(1.0 / 30);
    ASSERT_TRUE(app->launch());
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
    EXPECT_EQ(eng::Texture::defaultPixelFormat(), eng::PixelFormat::RGBA4444);
    EXPECT_EQ(WKVT_GLOBAL.language, "en") << "from the settings file";
    EXPECT_EQ(pq::buildSettings().directoryPort, 18999);
    EXPECT_EQ(WKVT_GLOBAL.getClientText("E_HELLO"), "hello") << "read from the package";
    // The splash is looked for only after one pass of the main loop, which is where the director
    // takes up a new scene.
    director.mainLoop();
    ASSERT_NE(director.runningScene(), nullptr);
    EXPECT_EQ(director.runningScene()->tag(), 104);
    // The default format is process-wide and TearDown() does not restore it, so the test does.
    eng::Texture::setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
}

TEST_F(GameApplicationTest, LaunchWithoutTheSplashShowsNothing) {
    // SetUp() has reset the navigation table and nothing fills the splash entry. The launch still
    // reports success; there is just no scene to run.
    GameApplication app(options);
    EXPECT_TRUE(app.launch());
    eng::Director::instance().mainLoop();
    EXPECT_EQ(eng::Director::instance().runningScene(), nullptr);
}

TEST_F(GameApplicationTest, BackgroundPausesAndForegroundResumesTheBattleLayer) {
    fillSplash();
    GameApplication app(options);
    ASSERT_TRUE(app.launch());
    // Registered after the launch, so calls made during the launch are not in the counts.
    SoundLog sound;
    pq::setSoundPlayer(&sound);
    eng::Director& director = eng::Director::instance();
    // Makes the splash the running scene, to which the battle layer is added further down.
    director.mainLoop();

    app.enterBackground();
    EXPECT_TRUE(director.isPaused());
    EXPECT_TRUE(GameApplication::IsInBackground());
    EXPECT_EQ(sound.paused, 1);
    app.enterForeground(); // no battle on screen: director and music only
    EXPECT_FALSE(director.isPaused());
    EXPECT_FALSE(GameApplication::IsInBackground());
    EXPECT_EQ(sound.resumed, 1);

    auto battle = eng::Ptr<BattleLayer>::adopt(new BattleLayer());
    // Hung directly on the running scene under the battle layer's tag, which is how the foreground
    // handler can come across it.
    director.runningScene()->addChild(battle.get(), 0, pq::ResumableBattleLayer::kNodeTag);
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(battle->resumed, 1);
    // The count runs on: one resume from the round without a battle and one from this round, so
    // the music comes back in both.
    EXPECT_EQ(sound.resumed, 2);
}

TEST_F(GameApplicationTest, TheEngineReadsTheDownloadDirectoryFirstThenThePackage) {
    // Building the application is enough to set up how files are read; this test never launches
    // it.
    GameApplication app(options);
    eng::FileSource& files = eng::files();
    // Resolves and reads in one go. A file that cannot be read gives a marker text, which keeps it
    // apart from an empty file.
    auto text = [&](std::string_view name) {
        auto bytes = files.read(files.resolve(name));
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
    };
    EXPECT_EQ(text("gameResources/a.txt"), "from the package");
    // The same name as in the package but with other content, so the text read tells which of the
    // two places was used.
    coretest::writeFile(root / "dl" / "gameResources" / "a.txt", "downloaded");
    IFileManager::setResourcePath((root / "dl").string() + "/");
    EXPECT_EQ(files.resolve("gameResources/a.txt"),
              (root / "dl" / "gameResources" / "a.txt").string());
    EXPECT_EQ(text("gameResources/a.txt"), "downloaded");
    EXPECT_EQ(text("gameResources/../a.txt"), "(none)");
    EXPECT_EQ(text("gameResources/none.txt"), "(none)");
}

TEST_F(GameApplicationTest, DirectoryOptionReplacesBothEndpoints) {
    // Set before the application is built, because the checks below follow its construction
    // without a launch.
    options.directory = "10.1.2.3:4321";
    GameApplication app(options);
    const pq::BuildSettings& settings = pq::buildSettings();
    EXPECT_EQ(settings.directoryHosts[0], "10.1.2.3");
    EXPECT_EQ(settings.directoryHosts[1], "10.1.2.3");
    EXPECT_EQ(settings.directoryPort, 4321);
    EXPECT_EQ(settings.language, "en") << "the rest comes from the file";

    std::string host;
    int port = 0;
    // Covers an empty text, a missing colon, a missing host, a missing port, a port below and one
    // above the range 1 to 65535, and a letter after the digits.
    for (const char* bad : {"", "host", ":80", "host:", "host:0", "host:65536", "host:8x"})
        EXPECT_FALSE(pq::parseDirectoryOption(bad, host, port)) << bad;
    // The length of the host is limited as well: 64 characters are already too many.
    EXPECT_FALSE(pq::parseDirectoryOption(std::string(64, 'h') + ":80", host, port));
    // The highest port that passes, next to 65536, which is refused above.
    ASSERT_TRUE(pq::parseDirectoryOption("localhost:65535", host, port));
    EXPECT_EQ(host, "localhost");
    EXPECT_EQ(port, 65535);
}

TEST_F(GameApplicationTest, ResourceServiceBesideTheDirectoryMovesWithIt) {
    const fs::path file = root / "placed.json";
    options.directory = "10.1.2.3:4321";
    coretest::writeFile(file, R"({"directoryHosts": ["dir.example", "dir2.example"],
        "directoryPort": 8080, "resourceBaseUrl": "http://dir.example:8080/jovresource/"})");
    EXPECT_EQ(pq::launchSettings(options, file.string()).resourceBaseUrl,
              "http://10.1.2.3:4321/jovresource/");
    // A resource service of its own stays where the file puts it.
    coretest::writeFile(file, R"({"directoryHosts": ["dir.example", "dir2.example"],
        "directoryPort": 8080, "resourceBaseUrl": "http://res.example:8080/jovresource/"})");
    // The same port is not enough to count as the same service: 8080 matches, but the host
    // differs.
    EXPECT_EQ(pq::launchSettings(options, file.string()).resourceBaseUrl,
              "http://res.example:8080/jovresource/");
}

TEST_F(GameApplicationTest, SettingsAndPackageAreFoundBesideTheResources) {
    pq::LaunchPaths paths = pq::findLaunchPaths(options);
    EXPECT_EQ(paths.settingsFile, (root / "resources" / "config" / "pelloquin.json").string());
    EXPECT_EQ(paths.packageFile, (root / "resources" / "pelloquin.apk").string());

    coretest::writeFile(root / "mine.json", "{}");
    // A settings file named in the options wins as long as it exists; a name that leads nowhere
    // falls back to the file beside the resources.
    options.configFile = (root / "mine.json").string();
    EXPECT_EQ(pq::findLaunchPaths(options).settingsFile, options.configFile);
    options.configFile = (root / "missing.json").string();
    EXPECT_EQ(pq::findLaunchPaths(options).settingsFile, paths.settingsFile);
    // Cleared so that the steps below depend only on the search beside the resources.
    options.configFile.clear();

    // Without the copy in config the file directly in the resource directory is found; once that
    // is gone too, the path comes back empty.
    fs::remove(root / "resources" / "config" / "pelloquin.json");
    coretest::writeFile(root / "resources" / "pelloquin.json", "{}");
    EXPECT_EQ(pq::findLaunchPaths(options).settingsFile,
              (root / "resources" / "pelloquin.json").string());
    fs::remove(root / "resources" / "pelloquin.json");
    EXPECT_EQ(pq::findLaunchPaths(options).settingsFile, "");

    // The resource option may also name the package file itself, which is then taken as it is.
    options.resourceDir = (root / "resources" / "pelloquin.apk").string();
    EXPECT_EQ(pq::findLaunchPaths(options).packageFile, options.resourceDir);
    // Without a package among the resources: the one the builder wrote beside this program.
    options.resourceDir = (root / "nothing").string();
    // Two levels up from the program: /out/bin/tests leads to /out/package/pelloquin.apk. The link
    // under /proc is how Linux names the running program.
    auto program = fs::read_symlink("/proc/self/exe");
    auto built = program.parent_path().parent_path() / "package" / "pelloquin.apk";
    // The expected path depends on whether a package has been built there. If not, the path in the
    // resource directory is returned even though no file exists at it.
    EXPECT_EQ(pq::findLaunchPaths(options).packageFile,
              fs::exists(built) ? built.string() : (root / "nothing" / "pelloquin.apk").string());
}

TEST_F(GameApplicationTest, TheApplicationEndsTheConnectionAndItsThreads) {
    // Held by a pointer so that the application can be ended in the middle of the test and the
    // global state looked at afterwards.
    auto app = std::make_unique<GameApplication>(options);
    // A connection to nowhere still owns its threads; they end with the application.
    WKVT_GLOBAL.openGameConnection("127.0.0.1", 1);
    EXPECT_NE(WKVT_GLOBAL.getConnection(), nullptr);
    app.reset();
    EXPECT_EQ(WKVT_GLOBAL.getConnection(), nullptr);
}

} // namespace

// A package damaged in any of eight ways stops the start with one line that names the file
// and the remedy, instead of a game that runs with holes; the sound package starts.
TEST_F(GameApplicationTest, ADamagedPackageStopsTheStartWithItsNameAndTheRemedy) {
    const fs::path apk = root / "resources" / "pelloquin.apk";
    const std::string sound = coretest::readFile(apk);
    // In the ZIP format these bytes open a central directory entry, and the ones below the end
    // record. The search stops at the first match, so this is the start of the directory.
    const size_t directory = sound.find("PK\x01\x02");
    const size_t end = sound.find("PK\x05\x06");
    ASSERT_NE(directory, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    auto flipped = [&](size_t at) {
        std::string bytes = sound;
        // An exclusive or with a value other than zero always changes the byte, so no damage can
        // turn out to be none.
        bytes[at] = char(bytes[at] ^ 0x5A);
        return bytes;
    };
    // As long as the sound package and the same on every run: it begins with the bytes 1 and 223.
    // Its size alone does not give it away.
    std::string garbage(sound.size(), '\0');
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919u + 13u) >> 3);
    // Reads a little-endian 16-bit number: the bytes 0x34 0x12 give 0x1234. The casts to uint8_t
    // keep bytes from 0x80 up from turning negative.
    auto le16 = [&](size_t at) {
        return size_t(uint8_t(sound[at])) | size_t(uint8_t(sound[at + 1])) << 8;
    };
    // A local header has 30 fixed bytes, then the name and the extra field, whose lengths stand at
    // 26 and 28. A name of 40 characters without an extra field puts the data at 70.
    const size_t firstData = 30 + le16(26) + le16(28);
    std::string zeroed = sound;
    // The first 20 bytes, which include the opening signature, and the whole central directory
    // stay as they were; what lies between them is wiped.
    std::fill(zeroed.begin() + 20, zeroed.begin() + long(directory), '\0');
    // Each damage hits another part. Flipping the third data byte leaves the headers intact, and
    // end + 10 is the low byte of the total entry count, where 2 would become 88.
    const std::pair<const char*, std::string> damages[] = {
        {"empty", ""},
        {"cut in half", sound.substr(0, sound.size() / 2)},
        {"last byte cut", sound.substr(0, sound.size() - 1)},
        {"entry data flipped", flipped(firstData + 2)},
        {"local header flipped", flipped(0)},
        {"central directory flipped", flipped(directory)},
        {"entry count wrong", flipped(end + 10)},
        {"entries zeroed", zeroed},
        {"garbage", garbage},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        coretest::writeFile(apk, bytes);
        // Created before the start so that it catches the message, and anew for each damage so
        // that an earlier message cannot satisfy the check.
        LogCapture log("files");
        std::unique_ptr<eng::Application> app(eng::createApplication(options));
        // The refusal shows already in the factory, which returns null, so there is no application
        // left to launch.
        EXPECT_FALSE(app);
        EXPECT_TRUE(log.contains("the resource package " + apk.string() + " is damaged"));
        EXPECT_TRUE(log.contains("./play rebuilds it"));
    }
    // Written to the same path after all the damaged ones, so this also checks that an earlier
    // refusal does not stick to the file's name.
    coretest::writeFile(apk, sound);
    EXPECT_TRUE(std::unique_ptr<eng::Application>(eng::createApplication(options)));
}
