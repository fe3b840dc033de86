#pragma once
// What the tests of the gem, merge, star, recast and transfer screens share: a hall screen on
// stage against the built package, fed the replies it asks for, and read back through what it
// sent and what it shows.
#include "ui/PackageFixture.h"

#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "equipment/hall/StrengthenFrame.h"
#include "net/ProtocolReader.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/TouchableSprite.h"
#include "widgets/RechargeTipLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace gemtest {

inline pq::StrengthenItemRow row(int32_t id, int32_t kind, int32_t subKind, int32_t count) {
    pq::StrengthenItemRow r;
    r.itemId = id;
    r.name = "item " + std::to_string(id);
    r.icon = "shopitems/gold.png";
    r.kind = kind;
    r.subKind = subKind;
    r.count = count;
    return r;
}

template <typename Screen>
class ScreenTest : public hubtest::PackageTest {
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
        WNotifyManager::shareNotifyManager()->clearAllNotify();
        PackageTest::TearDown();
    }
    void deliver(AbstractData&& message) {
        serve({message.peerDataToBytes()});
        frames(3);
    }
    /// The price table with a rate of `rate` gold a diamond; the screen builds itself on it.
    void prices(int32_t rate = 100) {
        SystemGetItemPriceAndVipOk table;
        table.priceJson = "{\"26\": " + std::to_string(rate) + "}";
        deliver(std::move(table));
    }
    void list(const std::vector<pq::StrengthenItemRow>& rows) {
        StrengthenGetItemListOk reply;
        for (const pq::StrengthenItemRow& r : rows)
            reply.appendRow(r);
        deliver(std::move(reply));
    }
    void refuse(int main, int sub) {
        ErrorProtocol error;
        error.main = static_cast<uint8_t>(main);
        error.sub = static_cast<uint8_t>(sub);
        error.status = kErrorStatus;
        error.errorText = "refused";
        deliver(std::move(error));
    }
    void tab(int which) {
        screen->onChangeItemSheet(which);
        frames(2);
    }
    /// Taps the grid cell of a list row on the current tab, as the player would.
    void tapRow(int r) {
        TouchableSprite* cell = screen->gridCell(r);
        ASSERT_NE(cell, nullptr) << "row " << r << " has no cell on this tab";
        screen->onItemClick(cell);
        frames(1);
    }
    /// Whether a queued notice says the text of the key; the queue is emptied.
    bool noticed(const char* key) {
        bool found = false;
        const std::string text = lookupClientText(key);
        while (std::unique_ptr<NOTIFY_MSG> notice = WNotifyManager::shareNotifyManager()->popMsg())
            found = found || notice->text == text;
        return found;
    }
    /// The requests of one class the client sent since the last look.
    template <typename Request>
    std::vector<Request> sent() {
        std::vector<Request> found;
        for (const Sent& s : sentMessages()) {
            if (s.main != Request::kMain || s.sub != Request::kSub) continue;
            Request request;
            ProtocolReader reader(s.plain);
            reader.readProtocolHead(&request);
            request.readPeerData(&reader);
            found.push_back(request);
        }
        return found;
    }
    /// A child of the stage of that class, or null.
    template <typename T>
    T* onStage() {
        for (const auto& child : scene->children())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }
    int count(int r) { return screen->itemList().counts.at(static_cast<size_t>(r)); }
    /// The hall's feature hint played into the screen: entered at step `entered`, the screen's
    /// own hint leaves `shown`; then a list finishes the novice row of interface `finished` (of
    /// the rows 171 for task 5 and 172 for task 6) and leaves the step at `after`.
    void playFeatureSteps(int entered, int shown, const pq::StrengthenItemRow& item, int finished,
                          int after) {
        kvt_global& g = WKVT_GLOBAL;
        novice({{5, 1, 171}, {6, 1, 172}});
        g.equipmentOrigin = entered;
        prices();
        EXPECT_EQ(g.equipmentOrigin, shown) << "the screen's own hint";
        sentMessages();
        list({item});
        const std::vector<TaskTiroFinish> done = sent<TaskTiroFinish>();
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0].taskId, finished == 171 ? 5 : 6);
        const std::vector<int32_t>& rows = g.account.noviceTasks->interfaceIds;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), finished), 0) << "its row is marked done";
        EXPECT_EQ(rows.size(), 2u);
        EXPECT_EQ(g.equipmentOrigin, after);
    }
    static std::string text(eng::Label* label) { return label ? label->string() : "<none>"; }
};

} // namespace gemtest
