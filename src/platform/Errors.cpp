/*
 * Builds a runtime exception that keeps its message together with a UTF-8 copy of it.
 */
#include "platform/Errors.h"

#include <utility>

RuntimeException::RuntimeException(QString message)
    : message_(std::move(message)), utf8_(message_.toUtf8()) {}
