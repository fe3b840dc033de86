/*
 * Checks the rules of the start flow as plain calls, without scene, server or files. They decide
 * what follows the actor list, which scene opens after a login or after creating an actor, and
 * which actor names may be sent. A decision comes back as one value that holds the step or scene
 * together with what should be stored, and flags such as setStage tell whether a field counts.
 * Most rules are checked by tables, one row a case.
 */
#include "hub/StartFlowRules.h"

#include <gtest/gtest.h>

using namespace pq::startflow;

namespace {

// Goes with a count of 3 in the calls below, so that names and count agree.
const std::vector<std::string> kThree{"ann", "bob", "cid"};

} // namespace

TEST(ActorListDecision, NoActorCreatesAndRemembersCountOne) {
    for (int count : {0, 1}) {
        // A count of one with no name is the server's fault; the player may still create.
        auto d = decideActorList(count, {}, "bob", 3, "bob");
        EXPECT_EQ(d.step, ActorListStep::Create) << count;
        // The remembered "bob" and 3 give way to an empty name and a count of 1, which is right
        // once the new actor has been made.
        EXPECT_EQ(d.configName, "");
        EXPECT_EQ(d.configCount, 1);
    }
}

TEST(ActorListDecision, OneActorLogsInDirectly) {
    // With a single actor the remembered values do not matter: "someone" and 7 are replaced by
    // "ann" and 1, and the empty default name does not prevent the login.
    auto d = decideActorList(1, {"ann"}, "someone", 7, "");
    EXPECT_EQ(d.step, ActorListStep::LogIn);
    EXPECT_EQ(d.actorName, "ann");
    EXPECT_EQ(d.configName, "ann");
    EXPECT_EQ(d.configCount, 1);
    EXPECT_TRUE(d.storeDefaultName);
}

TEST(ActorListDecision, SeveralActors) {
    struct Case {
        const char* what;
        std::string configName;
        int configCount;
        std::string defaultName;
        ActorListStep step;
    } cases[] = {
        {"remembered and fitting", "bob", 3, "bob", ActorListStep::LogIn},
        {"an actor made elsewhere", "bob", 2, "bob", ActorListStep::Choose},
        {"no default name", "bob", 3, "", ActorListStep::Choose},
        {"no remembered name", "", 3, "bob", ActorListStep::Choose},
        // The remembered name of another account is never sent.
        {"remembered name not listed", "zed", 3, "bob", ActorListStep::Choose},
    };
    for (const Case& c : cases) {
        // A direct login needs three things at once: a remembered name that is in the list, a
        // remembered count equal to the new one, and a default name. A remembered 2 against 3
        // listed actors leads to the choice even though "bob" is listed.
        auto d = decideActorList(3, kThree, c.configName, c.configCount, c.defaultName);
        EXPECT_EQ(d.step, c.step) << c.what;
        // The remembered name is handed back unchanged, even "zed", which is not listed. The count
        // becomes the new one, so a remembered 2 turns into 3.
        EXPECT_EQ(d.configName, c.configName) << c.what;
        EXPECT_EQ(d.configCount, 3) << c.what;
        // The actor name is checked just for the rows that log in.
        if (d.step == ActorListStep::LogIn) EXPECT_EQ(d.actorName, c.configName);
    }
}

TEST(FirstSceneAfterLogin, NoTutorialRowOpensTheIslandUntouched) {
    // Without a tutorial row the numbers are not used, and both flags are off, so neither the
    // teaching state nor the stage is to be changed.
    auto d = decideLoginFirstScene(false, 0, 0, 0, "en");
    EXPECT_EQ(d.scene, FirstScene::Island);
    EXPECT_FALSE(d.touchTeaching);
    EXPECT_FALSE(d.setStage);
}

// The rows sit on the edges of the ranges. On route 0 in English with variant 0, step 25 still
// opens the tutorial battle and step 26 the island. On route 2 the steps 26, 27 and 28 give the
// stages 9, 12 and 14. Variant 1 on route 0 leads to the island with stage 3, and the Japanese
// rows do not open the battle.
TEST(FirstSceneAfterLogin, TutorialTable) {
    struct Case {
        int step, variant, route;
        const char* language;
        FirstScene scene;
        int stage;
    } cases[] = {
        {25, 0, 0, "en", FirstScene::TutorialBattle, 40},
        {26, 0, 0, "en", FirstScene::Island, 20},
        {1, 0, 0, "ja", FirstScene::Island, 20},
        {25, 2, 0, "en", FirstScene::TutorialBattle, 40},
        {25, 1, 0, "en", FirstScene::Island, 3},
        {25, 2, 0, "ja", FirstScene::Island, 3},
        {1, 1, 1, "en", FirstScene::Hall, 4},
        {26, 1, 2, "en", FirstScene::CreatedRoom, 9},
        {27, 1, 2, "en", FirstScene::CreatedRoom, 12},
        {27, 1, 3, "en", FirstScene::CreatedRoom, 12},
        {28, 1, 2, "en", FirstScene::Island, 14},
        {28, 1, 3, "en", FirstScene::Island, 14},
        {35, 1, 3, "en", FirstScene::Island, 15},
        // An unknown route is taken as route 0 rather than leaving the player stranded.
        {25, 2, 7, "en", FirstScene::TutorialBattle, 40},
        {25, 1, -1, "en", FirstScene::Island, 3},
    };
    for (const Case& c : cases) {
        auto d = decideLoginFirstScene(true, c.step, c.variant, c.route, c.language);
        // Adds the row's inputs to each failure below, as the checks themselves do not name the
        // row.
        SCOPED_TRACE(testing::Message() << "step " << c.step << " variant " << c.variant
                                        << " route " << c.route << " " << c.language);
        EXPECT_EQ(d.scene, c.scene);
        EXPECT_TRUE(d.teaching);
        EXPECT_TRUE(d.setStage);
        EXPECT_EQ(d.stage, c.stage);
    }
}

TEST(FirstSceneAfterCreation, TeachFileAndVariantDecide) {
    // A first argument of 1 means the teaching is finished. The teaching state is then to be
    // written, and written as off: touchTeaching says whether, teaching says which value.
    auto done = decideCreationFirstScene(1, 0, "en");
    EXPECT_EQ(done.scene, FirstScene::Island);
    EXPECT_TRUE(done.finishTutorialRow);
    EXPECT_TRUE(done.touchTeaching);
    EXPECT_FALSE(done.teaching);
    EXPECT_FALSE(done.setStage);

    struct Case {
        int variant;
        const char* language;
        FirstScene scene;
        int stage;
    } cases[] = {{0, "en", FirstScene::TutorialBattle, 40},
                 {2, "en", FirstScene::TutorialBattle, 40},
                 {1, "en", FirstScene::Island, 3},
                 {0, "ja", FirstScene::Island, 3}};
    // With the teaching unfinished, variants 0 and 2 open the battle in English. Japanese goes to
    // the island with stage 3 even for variant 0.
    for (const Case& c : cases) {
        auto d = decideCreationFirstScene(0, c.variant, c.language);
        EXPECT_EQ(d.scene, c.scene) << c.variant << c.language;
        EXPECT_EQ(d.stage, c.stage);
        EXPECT_TRUE(d.teaching);
        EXPECT_FALSE(d.finishTutorialRow);
    }
}

TEST(ActorName, LengthAndSendable) {
    // English names may be twice as long as Chinese or Japanese ones.
    EXPECT_EQ(maxActorNameLength("en"), 16);
    EXPECT_EQ(maxActorNameLength("zh-Hans"), 8);
    EXPECT_EQ(maxActorNameLength("ja"), 8);
    EXPECT_FALSE(isSendableActorName(""));
    // Just the whole text "-1" is refused, not every name that begins with it, as "-12" shows.
    EXPECT_FALSE(isSendableActorName("-1"));
    EXPECT_TRUE(isSendableActorName("-12"));
}
