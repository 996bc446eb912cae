// RuntimeException's constructor: see Errors.h.

#include "platform/base/Errors.h"

#include <utility>

// message_ is declared before utf8_, so it is moved in first and utf8_ encodes the text this
// object keeps.
RuntimeException::RuntimeException(QString message, int errorNumber)
    : message_(std::move(message)), utf8_(message_.toUtf8()), errorNumber_(errorNumber) {}
