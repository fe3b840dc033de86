#pragma once
/// The audio layer that the sound-by-id service plays through: effects by path with an id
/// back, looping background music, preloading, and the two switches. The engine's sound
/// service is installed here; until then a silent player stands in (it keeps the switches and
/// plays nothing).
#include <string>

namespace pq {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    /// Plays an effect; the id to stop it with, 0 when effects are off or nothing played.
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned effectId) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    /// Holds the background music while the application is in the background, and lets it go
    /// on afterwards.
    virtual void pauseBackgroundMusic() {}
    virtual void resumeBackgroundMusic() {}
    virtual void setMusicOpen(bool on) = 0;
    virtual void setEffectOpen(bool on) = 0;
};

/// The installed player, else the silent stand-in.
SoundPlayer& soundPlayer();
/// Installs a player (not owned; uninstall with nullptr before it goes away).
void setSoundPlayer(SoundPlayer* player);

} // namespace pq
