// Guarded: the wrapper that keeps exceptions thrown by event handlers out of Qt's event loop.

#pragma once

#include <exception>
#include <type_traits>
#include <utility>

// Writes an exception that escaped a handler to the debug log.
void ReportUnhandledException(const char* where, const std::exception* error);

// Runs a handler at an event boundary. An exception that escapes it is written to the
// debug log and the fallback value is returned, so no exception reaches Qt's event loop.
template <class F, class R>
R Guarded(const char* where, F&& handler, R fallback) {
    try {
        return std::forward<F>(handler)();
    } catch (const std::exception& error) {
        ReportUnhandledException(where, &error);
    } catch (...) {
        ReportUnhandledException(where, nullptr);
    }
    return fallback;
}

// The same for handlers without a result, or with a default-constructed fallback.
template <class F>
auto Guarded(const char* where, F&& handler) {
    using R = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<R>) {
        try {
            std::forward<F>(handler)();
        } catch (const std::exception& error) {
            ReportUnhandledException(where, &error);
        } catch (...) {
            ReportUnhandledException(where, nullptr);
        }
    } else {
        return Guarded(where, std::forward<F>(handler), R{});
    }
}
