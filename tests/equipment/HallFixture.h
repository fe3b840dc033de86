#pragma once
// What the tests of the hall's screens share: a screen of the hall on a staged scene with a
// loopback server, rows of the hall's list, and the notices the screen queued.
#include "ui/PackageFixture.h"

#include "core/WNotifyManager.h"
#include "engine/Scene.h"
#include "protocol/strengthen/StrengthenMessages.h"

#include <gtest/gtest.h>

namespace halltest {

/// A row of the hall's list: one of its own picture, with a base and current attack of 40.
inline pq::StrengthenItemRow row(int32_t id, int32_t kind, int32_t subKind, int32_t count,
                                 int32_t level = 0) {
    pq::StrengthenItemRow r;
    r.itemId = id;
    r.name = "item " + std::to_string(id);
    r.icon = "shopitems/gold.png";
    r.kind = kind;
    r.subKind = subKind;
    r.count = count;
    r.strengthenLevel = level;
    r.attack = 40;
    r.extraAttack = 40;
    return r;
}

template <typename Screen>
class HallScreenTest : public hubtest::PackageTest {
protected:
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<Screen> screen;
    void SetUp() override {
        PackageTest::SetUp();
        role();
        connect();
        scene = stage();
        screen = Screen::node();
        scene->addChild(screen);
        frames(2);
    }
    void TearDown() override {
        screen.reset();
        scene.reset();
        PackageTest::TearDown();
    }
    void deliver(AbstractData&& message) {
        serve({message.peerDataToBytes()});
        frames(3);
    }
    /// Whether a queued notice says the text; the queue is emptied.
    static bool noticeSays(const std::string& text) {
        bool found = false;
        while (std::unique_ptr<NOTIFY_MSG> notice = WNotifyManager::shareNotifyManager()->popMsg())
            found = found || notice->text == text;
        return found;
    }
};

} // namespace halltest
