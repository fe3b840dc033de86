#pragma once
/// Family 72: the server fetches the client error log. None of these pairs is in the factory: the
/// error log handles main 72 itself.
#include "protocol/Message.h"

/// Decoded when it arrives, with no further effect.
struct ERRORLOG_GetLogList : Message<ERRORLOG_GetLogList, Family::ErrorLog, 1> {};

/// Nothing creates it.
struct ERRORLOG_SendLogList : Message<ERRORLOG_SendLogList, Family::ErrorLog, 2> {};

/// Asks for the error log; `control` becomes the log control.
struct ERRORLOG_GetLog : Message<ERRORLOG_GetLog, Family::ErrorLog, 3> {
    std::string control;
    void fields(auto& io) { io(control); }
};

/// One record of the backup log file, scrambled and as text, or the scrambled end mark "logEnd"
/// in the last message of a run.
struct ERRORLOG_SendLog : Message<ERRORLOG_SendLog, Family::ErrorLog, 4> {
    std::string fileName;
    std::vector<std::string> records;
    void fields(auto& io) { io(fileName, records); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::ErrorLog> {
    using type = pq::MessageList<>;
};
