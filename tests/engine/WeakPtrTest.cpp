// A weak node handle reads null once its node is destroyed, and never keeps it alive.
#include "EngineFixture.h"

#include "engine/WeakPtr.h"

using namespace eng;

namespace {

using WeakPtrTest = enginetest::EngineTest;

TEST_F(WeakPtrTest, ReadsNullOnceTheNodeIsGone) {
    auto scene = stage();
    WeakPtr<Node> weak;
    EXPECT_EQ(weak.get(), nullptr);
    {
        Ptr<Node> child = Node::create();
        scene->addChild(child);
        weak = child.get();
        const int32_t refs = child->refCount();
        WeakPtr<Node> copy = weak;
        EXPECT_EQ(child->refCount(), refs) << "a handle holds no reference";
        EXPECT_EQ(copy.get(), child.get());
        child->removeFromParent(true);
    }
    EXPECT_NE(weak.get(), nullptr) << "removed nodes live to the end of the frame";
    frames(1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak);
}

} // namespace
