#pragma once

#include <QString>
#include <cstdint>
#include <map>

#include "platform/Object.h"

// The cell tooltips of one table row: column number to text. An object like any other,
// so that it can be handed where any object is taken.
class Dictionary : public Object, public std::map<std::int64_t, QString> {
  public:
    using std::map<std::int64_t, QString>::map;
};
