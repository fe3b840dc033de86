/*
 * Static calls turn a sound file name into a path and hand it to the player, steered by two
 * switches and the last background music, which sit in one process-wide record. Starting music or
 * effects, and stopping the music or every effect, goes through a replaceable backend; pausing,
 * volumes, preloading and stopping a single effect go straight to the engine even while another
 * backend is installed. The sound service's adapter calls the same static methods, so the switches
 * and the suffix apply to its sounds too.
 */
#include "spritekit/zrQoxAudio.h"

#include "engine/Audio.h"

namespace {

// The music name is kept as the caller gave it, before the suffix is applied, so a suffix changed
// in between counts when the music is resumed.
struct AudioState {
    bool musicOff = false;
    bool effectsOff = false;
    std::string music;
    bool musicLoop = false;
    std::string suffix;
};

AudioState& state() {
    static AudioState s;
    return s;
}

eng::Audio& audio() {
    return eng::Audio::instance();
}

class EngineBackend final : public zrQoxAudio::Backend {
public:
    void playMusic(const std::string& path, bool loop) override { audio().playMusic(path, loop); }
    void stopMusic(bool release) override { audio().stopMusic(release); }
    unsigned playEffect(const std::string& path, bool loop) override {
        return audio().playEffect(path, loop);
    }
    void stopAllEffects() override { audio().stopAllEffects(); }
};

zrQoxAudio::Backend* installedBackend = nullptr;

zrQoxAudio::Backend& backend() {
    static EngineBackend engine;
    // Chosen afresh on each call, so a newly installed backend serves the next operation. Just the
    // pointer is kept, so the backend must outlive its installation.
    return installedBackend ? *installedBackend : engine;
}

class KitSoundPlayer final : public pq::SoundPlayer {
public:
    unsigned playEffect(const std::string& path, bool loop) override {
        return zrQoxAudio::playEffect(path, loop);
    }
    void stopEffect(unsigned id) override { zrQoxAudio::stopEffect(id); }
    void preloadEffect(const std::string& path) override { zrQoxAudio::preloadEffect(path); }
    void unloadEffect(const std::string& path) override { zrQoxAudio::unloadEffect(path); }
    void playBackgroundMusic(const std::string& path, bool loop) override {
        zrQoxAudio::playBackgroundMusic(path, loop);
    }
    void stopBackgroundMusic(bool release) override { zrQoxAudio::stopBackgroundMusic(release); }
    void setMusicOpen(bool on) override { zrQoxAudio::setMusicOpen(on); }
    void setEffectOpen(bool on) override { zrQoxAudio::setEffectOpen(on); }
};

} // namespace

void zrQoxAudio::setBackend(Backend* b) {
    installedBackend = b;
}

zrQoxAudio& zrQoxAudio::sharedEngine() {
    static zrQoxAudio engine;
    return engine;
}

// With the suffix "ogg", "snd/hit.mp3" has its last dot at 7, keeps the 8 characters "snd/hit."
// and becomes "snd/hit.ogg"; the suffix is therefore given without a dot. A name with no dot comes
// back unchanged.
std::string zrQoxAudio::getTrueFilePath(std::string_view file) {
    const std::string& suffix = state().suffix;
    size_t dot = file.rfind('.');
    if (suffix.empty() || dot == std::string_view::npos) return std::string(file);
    return std::string(file.substr(0, dot + 1)) + suffix;
}

void zrQoxAudio::playBackgroundMusic(std::string_view file, bool loop) {
    AudioState& s = state();
    s.music = std::string(file);
    s.musicLoop = loop;
    // The request is recorded before this check, so music asked for while the switch is off starts
    // once it goes on.
    if (s.musicOff) return;
    backend().playMusic(getTrueFilePath(file), loop);
}

void zrQoxAudio::setMusicOpen(bool on) {
    AudioState& s = state();
    // Without this return, switching on twice would start the remembered music a second time.
    if (s.musicOff == !on) return;
    s.musicOff = !on;
    if (!on)
        backend().stopMusic(true);
    else if (!s.music.empty())
        backend().playMusic(getTrueFilePath(s.music), s.musicLoop);
}

bool zrQoxAudio::isMusicOpen() {
    return !state().musicOff;
}

unsigned zrQoxAudio::playEffect(std::string_view file, bool loop) {
    if (state().effectsOff) return 0;
    return backend().playEffect(getTrueFilePath(file), loop);
}

void zrQoxAudio::setEffectOpen(bool on) {
    AudioState& s = state();
    if (s.effectsOff == !on) return;
    s.effectsOff = !on;
    // Unlike music, stopped effects are not remembered, so switching on again brings none back.
    if (!on) backend().stopAllEffects();
}

bool zrQoxAudio::isEffectOpen() {
    return !state().effectsOff;
}

void zrQoxAudio::preloadBackgroundMusic(std::string_view file) {
    audio().preloadMusic(getTrueFilePath(file));
}
void zrQoxAudio::preloadEffect(std::string_view file) {
    // Uses the same path mapping as playEffect, so that the preloaded file is the one played
    // later; changing the suffix in between breaks that match.
    audio().preloadEffect(getTrueFilePath(file));
}
void zrQoxAudio::unloadEffect(std::string_view file) {
    audio().unloadEffect(getTrueFilePath(file));
}
void zrQoxAudio::replaceSuffix(std::string_view suffix) {
    state().suffix = std::string(suffix);
}

void zrQoxAudio::end() {
    audio().shutdown();
}
void zrQoxAudio::stopBackgroundMusic(bool release) {
    backend().stopMusic(release);
}
void zrQoxAudio::pauseBackgroundMusic() {
    audio().pauseMusic();
}
void zrQoxAudio::resumeBackgroundMusic() {
    audio().resumeMusic();
}
bool zrQoxAudio::isBackgroundMusicPlaying() {
    return audio().isMusicPlaying();
}
float zrQoxAudio::getBackgroundMusicVolume() {
    return audio().musicVolume();
}
void zrQoxAudio::setBackgroundMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}
void zrQoxAudio::stopEffect(unsigned id) {
    audio().stopEffect(id);
}
void zrQoxAudio::stopAllEffects() {
    backend().stopAllEffects();
}
void zrQoxAudio::pauseEffect(unsigned id) {
    audio().pauseEffect(id);
}
void zrQoxAudio::pauseAllEffects() {
    audio().pauseAllEffects();
}
void zrQoxAudio::resumeEffect(unsigned id) {
    audio().resumeEffect(id);
}
void zrQoxAudio::resumeAllEffects() {
    audio().resumeAllEffects();
}
float zrQoxAudio::getEffectsVolume() {
    return audio().effectsVolume();
}
void zrQoxAudio::setEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}

void zrQoxAudio::reset() {
    // The installed backend stays in place, and sounds already playing are not stopped.
    state() = AudioState();
}

namespace pq {

SoundPlayer& kitSoundPlayer() {
    static KitSoundPlayer player;
    return player;
}

} // namespace pq
