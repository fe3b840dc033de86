#pragma once
/// The thin layer over the engine's sound player: two in-memory switches (music, effects), the
/// last background music remembered so that switching music back on resumes it, and an optional
/// replacement of every sound file's extension. The sound-by-id service stores the player's
/// choices and calls this layer through `pq::kitSoundPlayer()`. UI thread only.
#include "core/SoundPlayer.h"

#include <string>
#include <string_view>

class zrQoxAudio {
public:
    /// The operations the switches act on; the engine's sound player unless one is installed.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void playMusic(const std::string& path, bool loop) = 0;
        virtual void stopMusic(bool release) = 0;
        virtual unsigned playEffect(const std::string& path, bool loop) = 0;
        virtual void stopAllEffects() = 0;
    };
    /// Installs a backend (not owned; null goes back to the engine's player).
    static void setBackend(Backend* backend);

    static zrQoxAudio& sharedEngine();

    static void playBackgroundMusic(std::string_view file, bool loop);
    static void setMusicOpen(bool on);
    static bool isMusicOpen();
    /// The effect's id, 0 while effects are off.
    static unsigned playEffect(std::string_view file, bool loop = false);
    static void setEffectOpen(bool on);
    static bool isEffectOpen();

    static void preloadBackgroundMusic(std::string_view file);
    static void preloadEffect(std::string_view file);
    static void unloadEffect(std::string_view file);
    /// Every file is played with this extension instead of its own (empty: as named).
    static void replaceSuffix(std::string_view suffix);
    static std::string getTrueFilePath(std::string_view file);

    static void end();
    static void stopBackgroundMusic(bool release = false);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static float getBackgroundMusicVolume();
    static void setBackgroundMusicVolume(float volume);
    static void stopEffect(unsigned id);
    static void stopAllEffects();
    static void pauseEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeEffect(unsigned id);
    static void resumeAllEffects();
    static float getEffectsVolume();
    static void setEffectsVolume(float volume);

    /// Back to the state at start: both on, nothing remembered, no suffix (tests).
    static void reset();

private:
    zrQoxAudio() = default;
};

namespace pq {

/// The sound-by-id service's player backed by `zrQoxAudio`; install it with `setSoundPlayer`.
SoundPlayer& kitSoundPlayer();

} // namespace pq
