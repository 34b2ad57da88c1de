#pragma once

#include <string>

namespace gameplay {

/// Writes messages to standard error.
class Logger {
public:
    enum Level { LEVEL_INFO, LEVEL_WARN, LEVEL_ERROR };

    /// Formats as `printf` does, and adds no line break.
    [[gnu::format(printf, 2, 3)]] static void log(Level level, const char* format, ...);

    /// All levels start enabled.
    static void setEnabled(Level level, bool enabled);
};

/// Logs the line "operation -- message" as a warning.
void warn(const std::string& operation, const std::string& message);

/// Logs the line "operation -- message", even if errors have been silenced, and ends the process with status -1.
[[noreturn]] void fatalError(const std::string& operation, const std::string& message);

} // namespace gameplay
