#pragma once

#include "core/Error.h"
#include "script/Arguments.h"
#include "script/Results.h"

// Ready-made handlers.
namespace gameplay::ScriptUtil {

/// The collector of a `T`. Scripts can call it too: a second call does nothing, and any other use afterwards raises.
template <typename T>
int collect(lua_State* state) {
    checkSignature<>(state, true);
    auto* record = static_cast<ScriptObjectRecord*>(luaL_checkudata(state, 1, scriptName<T>));
    record->object = nullptr;
    if (record->owns)
        ScriptController::current().releaseObjectOf(record);
    return 0;
}

/// Calls `operation` with a tuple of arguments and pushes what it returns. An `Error` becomes a Lua error.
template <typename Operation, typename Tuple>
int callAndPush(lua_State* state, Operation operation, Tuple arguments) {
    try {
        if constexpr (std::is_void_v<decltype(std::apply(operation, arguments))>) {
            std::apply(operation, arguments);
            return 0;
        } else {
            return push(state, std::apply(operation, arguments));
        }
    } catch (const Error& error) {
        return luaL_error(state, "%s", error.what());
    }
}

template <typename Result, typename... Types>
int callFunction(lua_State* state, Result (*operation)(Types...)) {
    return callAndPush(state, operation, staticArguments<Types...>(state));
}

template <typename Result, typename Self, typename... Types>
int callMethod(lua_State* state, Result (*operation)(Self&, Types...)) {
    auto arguments = methodArguments<Types...>(state);
    Self& self = *checkSelf<std::remove_const_t<Self>>(state);
    return callAndPush(state, operation, std::tuple_cat(std::tie(self), std::move(arguments)));
}

/// The handler of a static function or a constructor, from a lambda without captures. Its signature gives the rules.
template <typename Lambda>
lua_CFunction function(Lambda /*operation*/) {
    return [](lua_State* state) { return callFunction(state, +Lambda{}); };
}

/// The same for a method. The lambda's first parameter is the object.
template <typename Lambda>
lua_CFunction method(Lambda /*operation*/) {
    return [](lua_State* state) { return callMethod(state, +Lambda{}); };
}

} // namespace gameplay::ScriptUtil
