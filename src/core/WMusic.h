#pragma once
/// Sound effects and background music by small ids. Ids map to files under
/// "gameResources/music/", resolved download-directory-first, and play through the installed
/// `pq::SoundPlayer`. The player's two switches live in the document file "mconfig" (14 bytes:
/// a random i32, music on, a random i32, effects on, a random i32; big-endian, one-byte
/// booleans), read on every query; a missing, cut or damaged file counts as both on.
#include <optional>
#include <string>

class WMusic {
public:
    static constexpr const char* kConfigFile = "mconfig";
    static constexpr size_t kConfigBytes = 14;

    struct Switches {
        bool music = true;
        bool sound = true;
    };

    static WMusic& shareMusic();

    static std::string getSoundPath(int id);
    static std::string getMusicPath(int id);

    /// Plays an effect once (the flag has no effect); the player's effect id, 0 for none.
    unsigned PlaySound(int id, bool flag = false);
    void StopSound(unsigned effectId);
    void PlayBackGroundMusic(int id);
    void StopBackGroundMusic();
    void PreLoadUISounds();
    void unLoadUISounds();
    void PreLoadBattleSounds();
    void unLoadBattleSounds();

    /// Reads "mconfig"; when it is missing or unusable, writes it with both on.
    void LoadMusicConfig(bool& music, bool& sound);
    /// Writes "mconfig" anew with fresh fillers; false (old file kept) when writing fails.
    bool SaveMusicConfig(bool music, bool sound);
    bool getIsBackGroundMusicOpen();
    bool getIsSoundOpen();
    void SetBackGroundMusicOpen(bool on);
    void SetSoundOpen(bool on);
    /// Tells the player both stored switches and preloads the interface sounds.
    void start();

    /// The switches in the 14 bytes of "mconfig"; nullopt when they are not such a file.
    static std::optional<Switches> parseConfig(const std::string& bytes);
    static std::string buildConfig(Switches switches);
    static std::string configPath();
};
