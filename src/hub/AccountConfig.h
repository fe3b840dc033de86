#pragma once
/// The account configuration, a small document file of the start flow: the actor name last
/// used on this device and how many actors the account had then. Big-endian, u16-length texts;
/// a kept file (`pq::writeKeptFile`): a cut or over-long one gives way to the copy before the
/// last save, and without that one reads as missing.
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
    /// Reads the file; a missing file, or a broken one without a good previous copy, is written
    /// anew with "" and 0, which are given.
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
