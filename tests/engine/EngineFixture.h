#pragma once
// A fresh director for each test, and one headless GL context per test program for the tests
// that look at pixels.
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>
#include <memory>

namespace enginetest {

inline eng::GLContext* sharedContext() {
    static std::unique_ptr<eng::HeadlessContext> context = [] {
        std::string error;
        auto c = eng::HeadlessContext::create(960, 640, &error);
        if (!c) ADD_FAILURE() << "no headless GL: " << error;
        return c;
    }();
    return context.get();
}

class EngineTest : public ::testing::Test {
protected:
    eng::Director& director = eng::Director::instance();

    void SetUp() override {
        director.reset();
        director.renderer().attach(nullptr);
    }
    void TearDown() override {
        director.reset();
        eng::TextureCache::instance().reset();
        director.renderer().attach(nullptr);
    }
    /// Runs a scene and steps one frame so it is on stage.
    eng::Ptr<eng::Scene> stage() {
        auto scene = eng::Scene::create();
        director.runWithScene(scene);
        director.mainLoop();
        return scene;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            director.mainLoop();
    }
    void useGL() {
        if (auto* c = sharedContext()) director.renderer().attach(c);
    }
    /// A texture of one colour (straight alpha in, premultiplied on the card).
    static eng::Ptr<eng::Texture> solid(int w, int h, eng::Color4B c) {
        eng::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = image.pixel(x, y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        return eng::Texture::create(std::move(image));
    }
    /// The colour at design point (x, y), y up, after the last frame.
    eng::Color4B pixelAt(const eng::Image& shot, int x, int y) {
        const uint8_t* p = shot.pixel(x, shot.height() - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }
};

} // namespace enginetest
