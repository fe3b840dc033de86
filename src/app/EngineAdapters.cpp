#include "app/EngineAdapters.h"

#include "core/IFileManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Label.h"

namespace pq {

double DirectorDisplay::animationInterval() const {
    return eng::Director::instance().animationInterval();
}

void DirectorDisplay::setAnimationInterval(double seconds) {
    eng::Director::instance().setAnimationInterval(seconds);
}

float DirectorDisplay::contentScaleFactor() const {
    return eng::Director::instance().contentScaleFactor();
}

void DirectorDisplay::drawLabelOnce(const std::string& text, const std::string& font, float size,
                                    float x, float y) {
    eng::Ptr<eng::Label> label = eng::Label::create(text, font, size);
    if (!label) return;
    label->setColor(eng::colors::white);
    label->setPosition(x, y);
    label->visit(eng::Director::instance().renderer());
}

unsigned EngineSoundPlayer::playEffect(const std::string& path, bool loop) {
    if (!effectOpen_ || path.empty()) return 0;
    return eng::Audio::instance().playEffect(path, loop);
}

void EngineSoundPlayer::stopEffect(unsigned effectId) {
    eng::Audio::instance().stopEffect(effectId);
}

void EngineSoundPlayer::preloadEffect(const std::string& path) {
    if (!path.empty()) eng::Audio::instance().preloadEffect(path);
}

void EngineSoundPlayer::unloadEffect(const std::string& path) {
    eng::Audio::instance().unloadEffect(path);
}

void EngineSoundPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    if (!musicOpen_ || path.empty()) return;
    eng::Audio::instance().playMusic(path, loop);
}

void EngineSoundPlayer::stopBackgroundMusic(bool releaseData) {
    eng::Audio::instance().stopMusic(releaseData);
}

void EngineSoundPlayer::pauseBackgroundMusic() {
    eng::Audio::instance().pauseMusic();
}

void EngineSoundPlayer::resumeBackgroundMusic() {
    eng::Audio::instance().resumeMusic();
}

void EngineSoundPlayer::setMusicOpen(bool on) {
    if (on == musicOpen_) return;
    musicOpen_ = on;
    if (!on) eng::Audio::instance().stopMusic(true);
}

void EngineSoundPlayer::setEffectOpen(bool on) {
    if (on == effectOpen_) return;
    effectOpen_ = on;
    if (!on) eng::Audio::instance().stopAllEffects();
}

std::string ClientFileSource::resolve(std::string_view name) const {
    return IFileManager::GetAllFilePathFirstInDocument(name);
}

bool ClientFileSource::exists(std::string_view path) const {
    return IFileManager::IsFileExist(path);
}

std::optional<std::vector<uint8_t>> ClientFileSource::read(std::string_view path) const {
    return readResolvedResource(path);
}

} // namespace pq
