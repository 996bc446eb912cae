#pragma once

#include <QString>
#include <cstdint>
#include <map>

// The cell tooltips of one table row: column number to text.
using Dictionary = std::map<std::int64_t, QString>;
