#pragma once
/// The small document files of the start flow beside "server.dat": the account configuration
/// (the actor name last used on this device and how many actors the account had then) and
/// "teach.dat" (whether this device finished the new-player tutorial). Big-endian, u16-length
/// texts; a missing, cut or over-long file reads as missing; files are replaced atomically.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class AccountConfig {
public:
    static constexpr const char* kStartFlowFile = "mergeServer_account_config.arc";
    static constexpr const char* kDefaultFile = "fb_account_config.arc";

    AccountConfig() : name_(kDefaultFile) {}
    explicit AccountConfig(std::string fileName) : name_(std::move(fileName)) {}

    void SetPath(const std::string& fileName) { name_ = fileName; }
    /// Writes the file whole; false (the old file kept) when it cannot be written.
    bool SaveConfig(const std::string& actorName, int count);
    /// Reads the file; a missing or broken file is written anew with "" and 0, which are given.
    void LoadConfig(std::string& actorName, int& count);
    std::string getID();
    int getLoginStatus();

    std::string path() const;
    static std::vector<uint8_t> build(const std::string& actorName, int count, int32_t noise);
    /// False, both unchanged, when the bytes are not a whole configuration.
    static bool parse(std::span<const uint8_t> bytes, std::string& actorName, int& count);

private:
    std::string name_;
};

namespace pq {

inline constexpr const char* kTeachFile = "teach.dat";
/// The value of "teach.dat" once the new-player tutorial is done on this device.
inline constexpr int kTeachFinished = 1;

/// True with the value when "teach.dat" is there and whole; otherwise false, value unchanged.
bool readTeachData(int& value);
bool writeTeachData(int value);

} // namespace pq
