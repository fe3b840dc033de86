#pragma once
#include "net/AbstractData.h"
#include <memory>
namespace wb {
inline void sendReport(std::unique_ptr<AbstractData>) {}
}
