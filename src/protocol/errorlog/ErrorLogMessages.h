#pragma once
/// Messages of the client error log.
#include "protocol/Message.h"

/// ERRORLOG_GetLogList 72/1, sent by server.
struct ERRORLOG_GetLogList : Message<ERRORLOG_GetLogList, Family::ErrorLog, 1> {};

/// ERRORLOG_SendLogList 72/2, sent by client.
struct ERRORLOG_SendLogList : Message<ERRORLOG_SendLogList, Family::ErrorLog, 2> {};

/// ERRORLOG_GetLog 72/3, sent by server.
struct ERRORLOG_GetLog : Message<ERRORLOG_GetLog, Family::ErrorLog, 3> {
    std::string control;
    void fields(auto& io) { io(control); }
};

/// ERRORLOG_SendLog 72/4, sent by client.
struct ERRORLOG_SendLog : Message<ERRORLOG_SendLog, Family::ErrorLog, 4> {
    std::string fileName;
    std::vector<std::string> records;
    void fields(auto& io) { io(fileName, records); }
};
