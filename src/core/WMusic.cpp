/*
 * Turns small ids into file paths, hands them to the installed player, and keeps the music and
 * effect switches in a file. The switches are not cached here: queries and changes go through
 * LoadMusicConfig(), and SaveMusicConfig() writes both at once, so a change to one first reads the
 * other. start() passes the stored switches to the player; setSoundPlayer() does not, so install
 * the player before calling start(). buildConfig() and parseConfig() share one byte layout and
 * must be changed together.
 */
#include "core/WMusic.h"

#include "base/Log.h"
#include "base/Random.h"
#include "core/IFileManager.h"
#include "core/LocalFile.h"
#include "core/ServiceSlot.h"
#include "core/SoundPlayer.h"
#include "core/WUtil.h"

#include <array>

namespace pq {

namespace {

// Accepts every operation and does nothing. Its effect id 0 is also what PlaySound() returns for
// an unknown id, so callers need no separate case for silence.
class SilentPlayer final : public SoundPlayer {
public:
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void stopEffect(unsigned) override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic(bool) override {}
    void setMusicOpen(bool) override {}
    void setEffectOpen(bool) override {}
};

ServiceSlot<SoundPlayer, SilentPlayer> slot;

} // namespace

// Callers here fetch the player anew for each operation instead of keeping the reference, so a
// change of player reaches the next call.
SoundPlayer& soundPlayer() {
    return slot.get();
}

void setSoundPlayer(SoundPlayer* player) {
    slot.install(player);
}

} // namespace pq

namespace {

constexpr const char* kSoundDir = "gameResources/music/sound/";
// Each id in the two groups needs a case in soundFile(): forGroup() does not test for an empty
// path and would pass it to the player. Ids 13, 14, 21, 22, 24 and 25 have files but are in
// neither group, so no preload covers them.
constexpr std::array kUiSounds{3, 4, 5, 6, 7, 8, 23};
constexpr std::array kBattleSounds{10, 11, 12, 15, 16, 17, 18, 19, 20, 26};
// A four-byte filler fills bytes 0 to 3, so the music flag is byte 4; the next filler fills 5 to
// 8, so the sound flag is byte 9.
constexpr size_t kMusicOffset = 4;
constexpr size_t kSoundOffset = 9;

// A table rather than a number formatted into a name, because ids 13 and 14 map to "13a.mp3" and
// "14c.mp3", and 9 has no file.
const char* soundFile(int id) {
    switch (id) {
    case 3: return "03.mp3";
    case 4: return "04.mp3";
    case 5: return "05.mp3";
    case 6: return "06.mp3";
    case 7: return "07.mp3";
    case 8: return "08.mp3";
    case 10: return "10.mp3";
    case 11: return "11.mp3";
    case 12: return "12.mp3";
    case 13: return "13a.mp3";
    case 14: return "14c.mp3";
    case 15: return "15.mp3";
    case 16: return "16.mp3";
    case 17: return "17.mp3";
    case 18: return "18.mp3";
    case 19: return "19.mp3";
    case 20: return "20.mp3";
    case 21: return "21.mp3";
    case 22: return "22.mp3";
    case 23: return "23.mp3";
    case 24: return "24.mp3";
    case 25: return "25.mp3";
    case 26: return "26.mp3";
    default: return nullptr;
    }
}

const char* musicFile(int id) {
    switch (id) {
    case 1: return "gameResources/music/islandbg.mp3";
    case 2: return "gameResources/music/hallbg.mp3";
    case 3: return "gameResources/music/battlebg.mp3";
    default: return nullptr;
    }
}

// Appends the highest byte first: 0x01020304 becomes the bytes 01 02 03 04.
void putInt(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

} // namespace

WMusic& WMusic::shareMusic() {
    static WMusic instance;
    return instance;
}

std::string WMusic::getSoundPath(int id) {
    const char* file = soundFile(id);
    // The null test comes first because a std::string cannot be built from a null pointer. An
    // unknown id gives an empty path, which the play methods take as nothing to play.
    return file ? IFileManager::GetAllFilePathFirstInDocument(std::string(kSoundDir) + file) : "";
}

std::string WMusic::getMusicPath(int id) {
    const char* file = musicFile(id);
    return file ? IFileManager::GetAllFilePathFirstInDocument(file) : "";
}

unsigned WMusic::PlaySound(int id, bool) {
    std::string path = getSoundPath(id);
    if (path.empty()) return 0;
    return pq::soundPlayer().playEffect(path, false);
}

void WMusic::StopSound(unsigned effectId) {
    pq::soundPlayer().stopEffect(effectId);
}

void WMusic::PlayBackGroundMusic(int id) {
    std::string path = getMusicPath(id);
    if (path.empty()) return;
    pq::soundPlayer().playBackgroundMusic(path, true);
}

void WMusic::StopBackGroundMusic() {
    pq::soundPlayer().stopBackgroundMusic(true);
}

namespace {
// Hands the resolved path of every sound of a group to one of the player's operations.
template <size_t N>
void forGroup(const std::array<int, N>& ids,
              void (pq::SoundPlayer::*operation)(const std::string&)) {
    for (int id : ids)
        (pq::soundPlayer().*operation)(WMusic::getSoundPath(id));
}
} // namespace

void WMusic::PreLoadUISounds() {
    forGroup(kUiSounds, &pq::SoundPlayer::preloadEffect);
}
void WMusic::unLoadUISounds() {
    forGroup(kUiSounds, &pq::SoundPlayer::unloadEffect);
}
void WMusic::PreLoadBattleSounds() {
    forGroup(kBattleSounds, &pq::SoundPlayer::preloadEffect);
}
void WMusic::unLoadBattleSounds() {
    forGroup(kBattleSounds, &pq::SoundPlayer::unloadEffect);
}

std::string WMusic::configPath() {
    return WUtil::GetAllFilePathInDocument(kConfigFile);
}

std::optional<WMusic::Switches> WMusic::parseConfig(const std::string& bytes) {
    // The exact length is checked first, which keeps both flag offsets inside the string.
    if (bytes.size() != kConfigBytes) return std::nullopt;
    auto flag = [&bytes](size_t at) -> std::optional<bool> {
        unsigned char b = static_cast<unsigned char>(bytes[at]);
        // A flag byte such as 7 marks the file as damaged, and then neither switch is taken from
        // it. The fillers are not checked, as any value is valid there.
        if (b > 1) return std::nullopt;
        return b == 1;
    };
    auto music = flag(kMusicOffset);
    auto sound = flag(kSoundOffset);
    if (!music || !sound) return std::nullopt;
    return Switches{*music, *sound};
}

std::string WMusic::buildConfig(Switches switches) {
    std::string out;
    // The order and sizes of these appends produce the offsets above: 4 + 1 + 4 + 1 + 4 = 14
    // bytes, the length parseConfig() insists on.
    putInt(out, static_cast<uint32_t>(pq::random().lrand48()));
    out += static_cast<char>(switches.music ? 1 : 0);
    putInt(out, static_cast<uint32_t>(pq::random().lrand48()));
    out += static_cast<char>(switches.sound ? 1 : 0);
    putInt(out, static_cast<uint32_t>(pq::random().lrand48()));
    return out;
}

void WMusic::LoadMusicConfig(bool& music, bool& sound) {
    std::string path = configPath();
    std::optional<Switches> switches;
    auto usable = [](std::span<const uint8_t> bytes) {
        return parseConfig(std::string(bytes.begin(), bytes.end())).has_value();
    };
    // The same parser judges the bytes for readKeptFile() and decodes them afterwards, so both
    // agree on what a usable file is.
    if (auto bytes = pq::readKeptFile(path, kConfigBytes, usable))
        switches = parseConfig(std::string(bytes->begin(), bytes->end()));
    if (!switches) {
        switches = Switches{};
        // The result is not needed: the caller gets both switches on even if this write fails, and
        // the next query tries again.
        SaveMusicConfig(true, true);
    }
    music = switches->music;
    sound = switches->sound;
}

bool WMusic::SaveMusicConfig(bool music, bool sound) {
    // The span only borrows these bytes, so the string has to live until the write returns.
    const std::string config = buildConfig({music, sound});
    return pq::writeKeptFile(
        configPath(), std::span(reinterpret_cast<const uint8_t*>(config.data()), config.size()));
}

bool WMusic::getIsBackGroundMusicOpen() {
    bool music = true, sound = true;
    LoadMusicConfig(music, sound);
    return music;
}

bool WMusic::getIsSoundOpen() {
    bool music = true, sound = true;
    LoadMusicConfig(music, sound);
    return sound;
}

void WMusic::SetBackGroundMusicOpen(bool on) {
    bool music = true, sound = true;
    // The sound switch is read so that it can be written back unchanged: with music on and sound
    // off, turning music off stores off and off. The player is told whether or not the save
    // succeeds.
    LoadMusicConfig(music, sound);
    pq::soundPlayer().setMusicOpen(on);
    SaveMusicConfig(on, sound);
}

void WMusic::SetSoundOpen(bool on) {
    bool music = true, sound = true;
    LoadMusicConfig(music, sound);
    pq::soundPlayer().setEffectOpen(on);
    SaveMusicConfig(music, on);
}

void WMusic::start() {
    bool music = true, sound = true;
    LoadMusicConfig(music, sound);
    // Both switches are set before the preload, so the player knows them when the first files
    // arrive.
    pq::soundPlayer().setMusicOpen(music);
    pq::soundPlayer().setEffectOpen(sound);
    PreLoadUISounds();
}
