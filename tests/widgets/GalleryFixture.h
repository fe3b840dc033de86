/*
 * Renders widgets in a headless GL context with the built package's resources and saves the frames
 * as PNG files. SetUp points process-wide state (director, file source, language, client texts,
 * missing-resource handler) at the package and the test's language, then puts a scene on stage. A
 * test adds its nodes to that scene and calls shoot, which runs frames and saves the last one.
 * Lookups that fail meanwhile collect in a list for the test to check, and TearDown detaches what
 * points into the fixture.
 */
#pragma once
// A bench that renders with the real resource package, in English and Chinese, to PNG files (in
// the temporary folder, printed), and records every picture, animation or text that was asked
// for and that the package lacks.
#include "widgets/GuideFixture.h"

#include "core/BuildSettings.h"
#include "core/ClientTexts.h"
#include "core/FileData.h"
#include "core/WGameCmUtil.h"
#include "engine/GLContext.h"
#include "engine/MissingResource.h"
#include "spritekit/WAnimationManager.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace gallery {

namespace fs = std::filesystem;
using namespace eng;

/// The package the build made beside this program (bin/../package/assets).
inline fs::path packageAssets() {
    // The error code overload keeps a failed link read from throwing: the path is then empty and
    // the result is the relative package/assets, which SetUp checks before use.
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "package" / "assets";
}

inline GLContext* glContext() {
    // Made on the first call and kept for the whole process, so callers borrow the pointer and
    // must not delete it.
    static std::unique_ptr<HeadlessContext> context = [] {
        std::string error;
        return HeadlessContext::create(960, 640, &error);
    }();
    return context.get();
}

class Gallery : public ::testing::TestWithParam<const char*> {
protected:
    Director& director = Director::instance();
    pq::ClientTextMap texts;
    std::vector<std::string> missing;
    Ptr<Scene> scene;
    fs::path out;
    pq::BuildSettings saved;

    void SetUp() override {
        const fs::path assets = packageAssets();
        // Without a built package the test is skipped, not failed, before any context is made.
        if (!fs::exists(assets / "gameResources")) GTEST_SKIP() << "no package at " << assets;
        ASSERT_NE(glContext(), nullptr);
        director.reset();
        director.renderer().attach(glContext());
        TextureCache::instance().reset();
        setFiles(std::make_shared<DirectoryFileSource>(assets.string()));
        // The sprite kit reads its animation sets from the package itself.
        jovcommon::FileData::setResourcePath((assets.parent_path() / "pelloquin.apk").string());
        WKVT_GLOBAL.language = GetParam();
        WGameCmUtil::lockLanguage(GetParam());
        saved = pq::buildSettings();
        pq::BuildSettings settings = saved;
        settings.language = GetParam();
        pq::setBuildSettings(settings);
        std::ifstream file(assets /
                               ("gameResources/clientText_" + std::string(GetParam()) + ".plist"),
                           std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        texts = pq::readClientTexts(bytes);
        pq::setClientTexts(&texts);
        WAnimationManager::BuildIWcoManagerList();
        // The handler captures the fixture, so TearDown must remove it. It is installed before the
        // backdrop is loaded, so a missing backdrop is recorded too.
        setMissingResourceHandler([this](ResourceKind kind, std::string_view name) {
            missing.push_back(std::string(resourceKindName(kind)) + " " + std::string(name));
        });
        out = fs::temp_directory_path() / ("pq-guides-gallery-" + std::to_string(getpid()));
        fs::create_directories(out);
        scene = Scene::create();
        director.runWithScene(scene);
        director.mainLoop();
        // The centre of the 960 x 640 surface.
        if (auto backdrop = pq::plistSprite("gameResources/ui/kit/backdrop_island.png")) {
            backdrop->setPosition(Vec2(480, 320));
            backdrop->setScale(2); // shipped at half size
            scene->addChild(backdrop, -10);
        }
    }
    void TearDown() override {
        setMissingResourceHandler(nullptr);
        WKVT_GLOBAL.optionalTeach.reset();
        scene.reset();
        director.reset();
        director.renderer().attach(nullptr);
        pq::setClientTexts(nullptr);
        WGameCmUtil::lockLanguage("");
        pq::setBuildSettings(saved);
        TextureCache::instance().reset();
        setFiles(nullptr);
        jovcommon::FileData::setResourcePath("");
    }
    void shoot(const std::string& name, int frameCount) {
        for (int i = 0; i < frameCount; ++i)
            director.mainLoop();
        const fs::path file = out / (name + "_" + GetParam() + ".png");
        eng::Image image = director.renderer().readPixels();
        image.makeOpaque();
        // A failed save leaves only this helper: the test goes on to its next picture.
        ASSERT_TRUE(image.savePng(file.string()));
        std::cout << "shot " << file.string() << "\n";
    }
};

// Test names cannot hold the hyphen of "zh-Hans", so the first letter picks a short name. Any
// value not starting with 'e' becomes "zh", so a third language needs its own case.
inline std::string languageName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param[0] == 'e' ? "en" : "zh";
}

} // namespace gallery
