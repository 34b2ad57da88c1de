#pragma once

#include <exception>
#include <string>

namespace orvalis {

using ThrowHandler = void(std::exception& error, const char* file, int line);

/// Receives every error of the voxel code, which throws no exceptions. A handler may return; the code that raised
/// the error then carries on in a safe state.
extern ThrowHandler* throwHandler;

/// Writes a report to standard error and ends the process with status -1.
[[noreturn]] void defaultThrowHandler(std::exception& error, const char* file, int line);

/// Hands a `std::invalid_argument` to `throwHandler`.
void raiseInvalidArgument(const std::string& message, const char* file, int line);

} // namespace orvalis
