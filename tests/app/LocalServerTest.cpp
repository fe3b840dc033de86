// The start-up against the real local server: the application wired with the host's directory
// option asks the server's address directory, goes on to the login and opens the game
// connection the reply names.
#include "server/LocalServer.h"
#include "app/GameApplication.h"
#include "core/FileHelper.h"
#include "core/GameIPDConnect.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

TEST(LocalServerStart, DirectoryLookupLeadsToTheLoginAndTheGameConnection) {
    fs::path root = fs::temp_directory_path() / ("pq-app-server-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    pq::server::ServerOptions serverOptions;
    serverOptions.dataDir = (root / "server").string();
    pq::server::LocalServer server(serverOptions);
    ASSERT_TRUE(server.start());

    eng::Director::instance().reset();
    std::vector<int> scenes;
    pq::navigation().reset();
    WNotifyManager::shareNotifyManager()->clearAllNotify();
    // The application starts on the splash; the directory's answer leads to the login.
    for (pq::ScreenEntry* entry : {&pq::navigation().splash, &pq::navigation().login})
        entry->fill([&](int tag) {
            scenes.push_back(tag);
            auto scene = eng::Scene::create();
            scene->setTag(tag);
            return scene;
        });
    eng::LaunchOptions options;
    options.dataDir = (root / "data").string();
    options.resourceDir = (root / "resources").string();
    options.directory = server.directoryAddress();
    WKVT_GLOBAL.initialised = false;
    {
        GameApplication app(options);
        ASSERT_TRUE(app.launch());

        GameIPDConnect& directory = *GameIPDConnect::shareInstant();
        directory.connectToIPD();
        directory.update(0);
        EXPECT_EQ(scenes, (std::vector<int>{104, 102}));
        EXPECT_TRUE(WKVT_GLOBAL.initialised);
        // The game port of the client's language (without settings it reads Chinese).
        EXPECT_EQ(directory.serverPort, std::to_string(server.gamePort(WKVT_GLOBAL.language)));
        int32_t id = 0;
        std::string name;
        EXPECT_EQ(FileHelper::readServerData(id, name), 1) << "the reply names the server";

        NetSocketConnection* connection =
            WKVT_GLOBAL.openGameConnection(directory.serverHost, std::stoi(directory.serverPort));
        for (int i = 0; i < 20; ++i) {
            connection->receiveListener();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(connection->getIsConnectionEnable());
        EXPECT_EQ(WNotifyManager::shareNotifyManager()->frontMsg(), nullptr);
        directory.connectclose();
    }
    pq::navigation().reset();
    eng::Director::instance().reset();
    server.stop();
    fs::remove_all(root);
}

} // namespace
