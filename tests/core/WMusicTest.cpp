/*
 * Drives the shared WMusic object and its static path and config helpers against a recording sound
 * player and a private document directory. Calls on WMusic go down to the player, which turns them
 * into lines of text, while the switches go into the small file mconfig, which the tests read back
 * or overwrite to see how it is parsed. WMusic is one object for the whole process, so the player
 * has to be registered before a test body runs and taken out again after it.
 */
#include "CoreTestSupport.h"

#include "core/LocalFile.h"
#include "core/SoundPlayer.h"
#include "core/WMusic.h"

#include <gtest/gtest.h>

namespace {

// Keeps the calls as text in the order they came, so one vector comparison checks arguments, order
// and the absence of extra calls. Effects report id 7, which tells a started sound from the 0 that
// PlaySound gives when an id has no file.
class RecordingPlayer : public pq::SoundPlayer {
public:
    std::vector<std::string> calls;
    unsigned playEffect(const std::string& path, bool loop) override {
        calls.push_back("effect " + path + (loop ? " loop" : ""));
        return 7;
    }
    void stopEffect(unsigned id) override { calls.push_back("stop " + std::to_string(id)); }
    void preloadEffect(const std::string& path) override { calls.push_back("preload " + path); }
    void unloadEffect(const std::string& path) override { calls.push_back("unload " + path); }
    void playBackgroundMusic(const std::string& path, bool loop) override {
        calls.push_back("music " + path + (loop ? " loop" : ""));
    }
    void stopBackgroundMusic(bool release) override {
        calls.push_back(release ? "stop music, release" : "stop music");
    }
    void setMusicOpen(bool on) override { calls.push_back(on ? "music on" : "music off"); }
    void setEffectOpen(bool on) override { calls.push_back(on ? "effects on" : "effects off"); }
};

struct MusicFixture : testing::Test {
    coretest::CoreEnvironment env;
    RecordingPlayer player;
    WMusic& music = WMusic::shareMusic();
    MusicFixture() { pq::setSoundPlayer(&player); }
    // The registered pointer refers to a member of this fixture, so it is cleared here, before the
    // members are destroyed.
    ~MusicFixture() override { pq::setSoundPlayer(nullptr); }
    std::string config() const { return coretest::readFile(env.document("mconfig")); }
};

} // namespace

TEST_F(MusicFixture, IdsMapToFilesDownloadedCopyFirst) {
    EXPECT_EQ(WMusic::getSoundPath(13), "gameResources/music/sound/13a.mp3");
    EXPECT_EQ(WMusic::getSoundPath(14), "gameResources/music/sound/14c.mp3");
    EXPECT_EQ(WMusic::getMusicPath(2), "gameResources/music/hallbg.mp3");
    for (int id : {0, 1, 2, 9, 27, -1})
        EXPECT_EQ(WMusic::getSoundPath(id), "") << id;
    EXPECT_EQ(WMusic::getMusicPath(4), "");

    // Only 13a.mp3 exists in the download directory, so the effect plays from there while music 1
    // still uses its packaged path.
    auto dir = env.useDownloadDir({{"gameResources/music/sound/13a.mp3", "new"}});
    EXPECT_EQ(music.PlaySound(13), 7u);
    // Neither sound 9 nor music 7 may reach the player, which is why three calls are expected
    // below and not five.
    EXPECT_EQ(music.PlaySound(9), 0u);
    music.PlayBackGroundMusic(1);
    music.PlayBackGroundMusic(7);
    music.StopSound(7);
    EXPECT_EQ(player.calls, (std::vector<std::string>{
                                "effect " + (dir / "gameResources/music/sound/13a.mp3").string(),
                                "music gameResources/music/islandbg.mp3 loop", "stop 7"}));
}

TEST_F(MusicFixture, MissingConfigMeansBothOnAndIsCreated) {
    bool on = false, sound = false;
    music.LoadMusicConfig(on, sound);
    EXPECT_TRUE(on);
    EXPECT_TRUE(sound);
    std::string bytes = config();
    ASSERT_EQ(bytes.size(), WMusic::kConfigBytes);
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(bytes[9], 1);
}

TEST_F(MusicFixture, SwitchingOneKeepsTheOtherAndStartTellsBoth) {
    music.SetSoundOpen(false);
    EXPECT_TRUE(music.getIsBackGroundMusicOpen());
    EXPECT_FALSE(music.getIsSoundOpen());
    music.SetBackGroundMusicOpen(false);
    EXPECT_FALSE(music.getIsSoundOpen());
    player.calls.clear();
    music.start();
    ASSERT_GE(player.calls.size(), 2u);
    EXPECT_EQ(player.calls[0], "music off");
    EXPECT_EQ(player.calls[1], "effects off");
    EXPECT_EQ(player.calls.size(), 2u + 7u); // and the seven interface sounds preloaded
}

TEST_F(MusicFixture, CutOrDamagedConfigCountsAsAbsent) {
    // With both switches off in the good file, an answer of true can only come from the defaults
    // and not from a half-read file.
    std::string good = WMusic::buildConfig({false, false});
    for (std::string bad :
         {good.substr(0, 13), good + "x", std::string(14, '\x02'), std::string()}) {
        coretest::writeFile(env.document("mconfig"), bad);
        EXPECT_TRUE(music.getIsSoundOpen());
        // Asking for the switch has also replaced the bad bytes: the file now parses, with sound
        // on.
        EXPECT_EQ(WMusic::parseConfig(config())->sound, true);
    }
    coretest::writeFile(env.document("mconfig"), good);
    EXPECT_FALSE(music.getIsSoundOpen());
    EXPECT_FALSE(music.getIsBackGroundMusicOpen());
}

TEST_F(MusicFixture, AFailedWriteKeepsThePreviousGoodCopy) {
    ASSERT_TRUE(music.SaveMusicConfig(false, true));
    std::string before = config();
    // A directory where the temporary copy would go makes the write fail.
    std::filesystem::create_directory(WMusic::configPath() + ".tmp." + std::to_string(::getpid()));
    // Both switches are flipped here, so a partial update of either would show in the comparison.
    EXPECT_FALSE(music.SaveMusicConfig(true, false));
    EXPECT_EQ(config(), before);
    EXPECT_FALSE(music.getIsBackGroundMusicOpen());
}
