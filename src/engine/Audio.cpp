/*
 * Plays one music track and up to 32 overlapping effects through SDL_mixer, opening the device at
 * the first call that needs it. Sounds are read whole through readResource; effects then stay
 * cached by path, while the single music slot keeps its file bytes beside the handle. playEffect
 * hands out an id tied to a mixer channel, and the per-effect calls turn that id back into the
 * channel. shutdown() frees what was loaded and leaves the object ready to open again.
 */
#include "engine/Audio.h"

#include "base/Log.h"
#include "engine/FileSource.h"
#include "engine/MissingResource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace eng {

namespace {
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 2048;
} // namespace

// Owned through the raw pointers in chunks_: whoever removes an entry must free both the Mix_Chunk
// and this wrapper, as shutdown() and unloadEffect() do.
struct Audio::Chunk {
    Mix_Chunk* chunk = nullptr;
};

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::~Audio() {
    shutdown();
}

// A failed attempt is remembered too, so later calls return false at once and do not retry until
// shutdown() clears tried_.
bool Audio::available() {
    if (tried_) return open_;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        pq::logInfo("audio", "no audio: ", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        pq::logInfo("audio", "no audio device: ", Mix_GetError());
        // Undone here because shutdown() returns early while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

void Audio::shutdown() {
    if (!open_) {
        tried_ = false;
        return;
    }
    // Playback halts first, then music and chunks are freed while the mixer is still open, and the
    // device closes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = nullptr;
    musicBytes_.clear();
    musicPath_.clear();
    for (auto& [path, c] : chunks_) {
        Mix_FreeChunk(c->chunk);
        delete c;
    }
    chunks_.clear();
    channels_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = tried_ = false;
}

void Audio::preloadMusic(std::string_view path) {
    if (path.empty() || !available() || path == musicPath_) return;
    auto bytes = readResource(path);
    if (!bytes) {
        reportMissing(ResourceKind::Sound, path);
        return;
    }
    // The old music must be freed before musicBytes_ is overwritten, since it streams from that
    // buffer.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    // The music reads from these bytes while it plays: keep them with it.
    musicBytes_ = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(musicBytes_.data(), int(musicBytes_.size()));
    // The 1 makes the mixer close rw itself, even when loading fails.
    music_ = Mix_LoadMUS_RW(rw, 1);
    musicPath_ = music_ ? std::string(path) : std::string();
    if (!music_) pq::logWarn("audio", "cannot play ", path, ": ", Mix_GetError());
}

void Audio::playMusic(std::string_view path, bool loop) {
    if (path.empty() || !available()) return;
    preloadMusic(path);
    if (!music_) return;
    Mix_VolumeMusic(int(musicVolume_ * MIX_MAX_VOLUME));
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel in playEffect() counts repeats,
    // so there 0 means once.
    Mix_PlayMusic(static_cast<Mix_Music*>(music_), loop ? -1 : 1);
}

// Without `release` the track stays loaded, and playing the same path again skips the file read.
void Audio::stopMusic(bool release) {
    if (!open_) return;
    Mix_HaltMusic();
    if (release && music_) {
        Mix_FreeMusic(static_cast<Mix_Music*>(music_));
        music_ = nullptr;
        musicBytes_.clear();
        musicPath_.clear();
    }
}

void Audio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}
void Audio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}
bool Audio::isMusicPlaying() {
    // Mix_PlayingMusic stays true for paused music, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(int(musicVolume_ * MIX_MAX_VOLUME));
}

Audio::Chunk* Audio::chunkFor(std::string_view path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    auto bytes = readResource(path);
    if (!bytes) {
        reportMissing(ResourceKind::Sound, path);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    // Effects are decoded in full here, so the local bytes may go when the function returns,
    // unlike those of music.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        pq::logWarn("audio", "cannot play ", path, ": ", Mix_GetError());
        return nullptr;
    }
    auto* c = new Chunk{chunk};
    chunks_[std::string(path)] = c;
    return c;
}

// Callers must test for -1 before using the result: SDL_mixer takes channel -1 as all channels.
int Audio::channelOf(unsigned id) const {
    auto it = channels_.find(id);
    return it == channels_.end() ? -1 : it->second;
}

unsigned Audio::playEffect(std::string_view path, bool loop) {
    if (path.empty() || !available()) return 0;
    Chunk* c = chunkFor(path);
    if (!c) return 0;
    // Channel -1 asks for any free one; with all 32 busy the call fails and the caller gets id 0.
    int channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, int(effectsVolume_ * MIX_MAX_VOLUME));
    // A channel serves one effect: forget ids that it played before.
    std::erase_if(channels_, [&](const auto& e) { return e.second == channel; });
    unsigned id = nextId_++;
    channels_[id] = channel;
    return id;
}

void Audio::stopEffect(unsigned id) {
    if (int ch = channelOf(id); open_ && ch >= 0) Mix_HaltChannel(ch);
    channels_.erase(id);
}
void Audio::pauseEffect(unsigned id) {
    if (int ch = channelOf(id); open_ && ch >= 0) Mix_Pause(ch);
}
void Audio::resumeEffect(unsigned id) {
    if (int ch = channelOf(id); open_ && ch >= 0) Mix_Resume(ch);
}
void Audio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
    channels_.clear();
}
void Audio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}
void Audio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}
void Audio::preloadEffect(std::string_view path) {
    if (!path.empty() && available()) chunkFor(path);
}
void Audio::unloadEffect(std::string_view path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    if (open_) {
        // Channels are halted before the samples they play from are freed.
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second->chunk) Mix_HaltChannel(ch);
    }
    Mix_FreeChunk(it->second->chunk);
    delete it->second;
    chunks_.erase(it);
}
void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Reaches effects already playing; playEffect() sets the stored volume on each new one.
    if (open_) Mix_Volume(-1, int(effectsVolume_ * MIX_MAX_VOLUME));
}

} // namespace eng
