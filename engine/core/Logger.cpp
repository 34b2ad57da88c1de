/*
 * Prints messages to standard error unless their level is switched off in levelEnabled. Both warn
 * and fatalError go through logLine to Logger::log.
 */
#include "core/Logger.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace gameplay {
namespace {

// Indexed by Logger::Level, so a new level needs an entry here.
std::array<bool, 3> levelEnabled = {true, true, true};

void logLine(Logger::Level level, const std::string& operation, const std::string& message) {
    // Text goes in as an argument, never as the format, so a '%' in it prints unchanged.
    Logger::log(level, "%s -- ", operation.c_str());
    Logger::log(level, "%s", message.c_str());
    Logger::log(level, "\n");
}

} // namespace

void Logger::log(Level level, const char* format, ...) {
    if (!levelEnabled[level])
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

void Logger::setEnabled(Level level, bool enabled) {
    levelEnabled[level] = enabled;
}

void warn(const std::string& operation, const std::string& message) {
    logLine(Logger::LEVEL_WARN, operation, message);
}

void fatalError(const std::string& operation, const std::string& message) {
    Logger::setEnabled(Logger::LEVEL_ERROR, true);
    logLine(Logger::LEVEL_ERROR, operation, message);
    std::exit(-1);
}

} // namespace gameplay
