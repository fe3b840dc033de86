#pragma once
/// Sound: one music stream and any number of effects, through SDL_mixer. Without an audio
/// device (or with SDL_AUDIODRIVER=dummy) everything still answers but nothing plays; an empty
/// path is silence. Files are found through the installed file source. Volumes run from 0 to 1.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Audio {
public:
    static Audio& instance();
    ~Audio();

    /// Whether a device was opened (tried at the first use).
    bool available();

    void preloadMusic(std::string_view path);
    void playMusic(std::string_view path, bool loop);
    /// `release` also drops the loaded music.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying();
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    /// An effect id (0 when nothing plays).
    unsigned playEffect(std::string_view path, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(std::string_view path);
    void unloadEffect(std::string_view path);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    /// Closes the device and drops every sound.
    void shutdown();

private:
    Audio() = default;
    struct Chunk;
    Chunk* chunkFor(std::string_view path);
    int channelOf(unsigned id) const;

    bool tried_ = false, open_ = false;
    void* music_ = nullptr;
    std::vector<uint8_t> musicBytes_;
    std::string musicPath_;
    float musicVolume_ = 1, effectsVolume_ = 1;
    std::map<std::string, Chunk*, std::less<>> chunks_;
    std::map<unsigned, int> channels_;
    unsigned nextId_ = 1;
};

} // namespace eng
