/*
 * Turns wrong counts, types and ranges of script arguments into Lua errors, with the number checks
 * done before any conversion.
 */
#include "script/Arguments.h"

#include <limits>

namespace gameplay::ScriptUtil {

void checkCount(lua_State* state, int fewest, int most) {
    const int count = lua_gettop(state);
    if (count >= fewest && count <= most)
        return;
    // Bounds 1 and 1 give "1", 1 and 2 give "1 or 2", and 1 and 3 give "1 to 3".
    std::string expected = std::to_string(fewest);
    if (most > fewest)
        expected += (most == fewest + 1 ? " or " : " to ") + std::to_string(most);
    raise(state, "Invalid number of parameters (expected " + expected + ").");
}

void raiseNoMatch(lua_State* state) {
    raise(state, handlerName(state) + " - Failed to match the given parameters to a valid function signature.");
}

void raiseFailedConversion(const Argument& argument, const char* className) {
    raise(argument.state,
          "Failed to convert parameter " + std::to_string(argument.number) + " to type '" + className + "'.");
}

int32_t Parameter<int32_t>::read(const Argument& argument) {
    using Limits = std::numeric_limits<int32_t>;
    const lua_Number number = luaL_checknumber(argument.state, argument.index);
    // The fraction is dropped later, so 2147483647.5 passes and 2147483648 doesn't. NaN fails, as
    // its comparisons are false.
    luaL_argcheck(argument.state, number > Limits::min() - 1.0 && number < Limits::max() + 1.0, argument.index,
                  "expected a number from -2147483648 to 2147483647");
    return static_cast<int32_t>(luaL_checkinteger(argument.state, argument.index));
}

uint32_t Parameter<uint32_t>::read(const Argument& argument) {
    const lua_Number number = luaL_checknumber(argument.state, argument.index);
    // The limits themselves are the bounds here, because rounding could carry 4294967295.6 past
    // the largest value.
    luaL_argcheck(argument.state, number >= 0 && number <= std::numeric_limits<uint32_t>::max(), argument.index,
                  "expected a number from 0 to 4294967295");
    return luaL_checkunsigned(argument.state, argument.index);
}

} // namespace gameplay::ScriptUtil
