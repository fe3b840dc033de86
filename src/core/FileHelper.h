#pragma once
/// Two small document files of the start flow. "server.dat" remembers the chosen game server:
/// its id and area code, after a fixed lead (the int 1003 and the text "server zh_china"). The
/// address directory writes it from its reply and reads it into its request, the server list
/// and the actor log-in reply read it. "teach.dat" holds one int, 1 once this device finished
/// the new-player tutorial. Big-endian, u16-length texts, not scrambled; a cut file reads as
/// missing; both are replaced atomically.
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

    static constexpr const char* kTeachFile = "teach.dat";
    /// The value of "teach.dat" once the new-player tutorial is done on this device.
    static constexpr int kTeachFinished = 1;
    /// True with the value when "teach.dat" is there and whole; otherwise false, value unchanged.
    static bool readTeachData(int& value);
    static bool writeTeachData(int value);
};
