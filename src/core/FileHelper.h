#pragma once
/// The small document file "server.dat" that remembers the chosen game server: its id and name,
/// after a fixed lead (the int 1003 and the text "server zh_china"). The address directory
/// writes it from its reply and reads it into its request, the server list and the actor log-in
/// reply read it. Big-endian, u16-length texts, not scrambled; replaced atomically.
#include <cstdint>
#include <span>
#include <string>

class FileHelper {
public:
    static constexpr const char* kServerFile = "server.dat";
    static constexpr int32_t kLeadNumber = 1003;
    static constexpr const char* kLeadText = "server zh_china";

    /// 1 with the id and name when the file is there and whole; otherwise 0, both unchanged.
    static int readServerData(int32_t& serverId, std::string& serverName);
    /// Writes the file anew; false (the old file kept) when it cannot be written.
    static bool writeServerData(int32_t serverId, const std::string& serverName);

    /// The id and name in the file's bytes; false, both unchanged, when they are not such a file.
    static bool parseServerData(std::span<const uint8_t> bytes, int32_t& serverId,
                                std::string& serverName);
    static std::string serverFilePath();
};
