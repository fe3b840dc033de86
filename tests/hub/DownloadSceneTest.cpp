// The download scene's own decisions, apart from the updater (whose work the core's tests and
// the download journey cover): where the packs go, how failures are recorded, and where the
// failure box's buttons lead.
#include "HubTestDevice.h"
#include "core/BuildSettings.h"
#include "core/Decompression.h"
#include "core/IFileManager.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/UserSettings.h"
#include "hub/Scene_Download.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using hubtest::Device;

constexpr int kCloseButton = 4;

class DownloadScene : public testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        dir = fs::temp_directory_path() /
              ("pq-download-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(dir);
        device.root = dir.string();
        pq::setDeviceServices(&device);
        IFileManager::resetWriteablePath();
        IFileManager::setResourcePath("");
        eng::UserSettings::instance().open((dir / "settings.plist").string());
        WKVT_GLOBAL.initialised = false;
        drainNotices();
    }
    void TearDown() override {
        eng::Director::instance().reset();
        drainNotices();
        IFileManager::setResourcePath("");
        pq::setDeviceServices(nullptr);
        IFileManager::resetWriteablePath();
        fs::remove_all(dir);
    }
    static std::vector<NOTIFY_MSG> drainNotices() {
        std::vector<NOTIFY_MSG> out;
        while (auto notice = WNotifyManager::shareNotifyManager()->popMsg())
            out.push_back(*notice);
        return out;
    }
    /// The scene on stage, past its start delay.
    Scene_Download* start() {
        auto scene = Scene_Download::scene(178);
        eng::Director& director = eng::Director::instance();
        director.runWithScene(scene.get());
        director.mainLoop();
        for (auto& child : director.runningScene()->children())
            if (auto* layer = dynamic_cast<Scene_Download*>(child.get())) return layer;
        return nullptr;
    }
    /// A failure recorded as the updater would, and its box shown.
    void failUnpack(Scene_Download* scene) {
        scene->DecompressionFail(DecompressionDelegate::BAD_PACK_FILE);
        scene->update(Scene_Download::kStartDelay);
        scene->update(0);
    }

    fs::path dir;
    Device device;
};

} // namespace

TEST_F(DownloadScene, PacksGoBesideTheGameAndTheChoiceIsRemembered) {
    // A directory an older client chose is not used.
    IFileManager::setResourcePath("/somewhere/.pelloquin1_7_2/");
    Scene_Download* scene = start();
    ASSERT_NE(scene, nullptr);
    const std::string expected = dir.string() + "/.pelloquin1_8_0/";
    EXPECT_EQ(scene->downloadDirectory(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(IFileManager::getResourcePath(), expected);
    eng::UserSettings& settings = eng::UserSettings::instance();
    EXPECT_EQ(settings.getString("DOWNLOAD_RESOUCE_DIR", ""), expected);
    EXPECT_TRUE(settings.getBool("NEED_DOWNLOAD_MARK", false)) << "the download is for good";
}

TEST_F(DownloadScene, TheUpdaterAsksForThePackOfTheProductVersionAndLanguage) {
    WKVT_GLOBAL.language = "en";
    Scene_Download* scene = start();
    ASSERT_NE(scene, nullptr);
    scene->update(Scene_Download::kStartDelay);
    scene->update(0);
    ASSERT_NE(scene->updater(), nullptr);
    EXPECT_EQ(scene->updater()->connectVersion(), "KVTB_1_8_0_EN_ST");
    EXPECT_EQ(scene->updater()->getUrl(), pq::buildSettings().resourceBaseUrl);
}

TEST_F(DownloadScene, AnUnpackFailureIsAFailureAndTheFirstFailureStays) {
    Scene_Download* scene = start();
    ASSERT_NE(scene, nullptr);
    drainNotices();
    scene->DecompressionFail(DecompressionDelegate::BAD_PACK_FILE);
    scene->downLoadFail(0, Download::DISK_SPACE_FULL);
    EXPECT_EQ(scene->state(), 103);
    scene->update(Scene_Download::kStartDelay);
    scene->update(0);
    EXPECT_EQ(scene->state(), 400);
    const auto notices = drainNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, WNotifyManager::kMessageBox);
    // Nothing counts as unpacked: the scene never finishes on its own.
    for (int i = 0; i < 100; ++i)
        scene->update(0.1f);
    EXPECT_FALSE(WKVT_GLOBAL.initialised);
}

TEST_F(DownloadScene, ABoxButtonStartsAgainUnlessEverythingIsUnpacked) {
    Scene_Download* scene = start();
    ASSERT_NE(scene, nullptr);
    failUnpack(scene);
    // Nothing on disk: close starts the whole download again in a new scene.
    Scene_Download::NetWorkUnavailableCallback(scene, kCloseButton, 0, 0);
    eng::Director& director = eng::Director::instance();
    director.mainLoop();
    EXPECT_EQ(director.runningScene()->tag(), 0);
    EXPECT_FALSE(WKVT_GLOBAL.initialised);

    // Every pack of the stored list recorded as unpacked: close goes on to the login.
    scene = nullptr;
    for (auto& child : director.runningScene()->children())
        if (auto* layer = dynamic_cast<Scene_Download*>(child.get())) scene = layer;
    ASSERT_NE(scene, nullptr);
    const std::string downloads = scene->downloadDirectory();
    std::ofstream(downloads + "info.xml")
        << "<update><versionstamp>5</versionstamp><gameversion>1.8.0</gameversion>"
           "<packversion>5</packversion><filelist><file><filestamp>5</filestamp>"
           "<filesize>10</filesize><filename>a.pack</filename><targetdir></targetdir></file>"
           "</filelist></update>";
    ASSERT_TRUE(Decompression::unpackFile(downloads + Decompression::kRecordName, "a.pack"));
    failUnpack(scene);
    Scene_Download::NetWorkUnavailableCallback(scene, kCloseButton, 0, 0);
    EXPECT_EQ(scene->state(), Scene_Download::kUnpack);
    // The bar runs full in ten frames, the finish waits half a second.
    for (int i = 0; i < 10 && !WKVT_GLOBAL.initialised; ++i)
        scene->update(0);
    EXPECT_FALSE(WKVT_GLOBAL.initialised);
    for (int i = 0; i < 10 && !WKVT_GLOBAL.initialised; ++i)
        scene->update(0.1f);
    EXPECT_TRUE(WKVT_GLOBAL.initialised);
    director.mainLoop();
    EXPECT_EQ(director.runningScene()->tag(), 102);
}
