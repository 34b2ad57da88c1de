#pragma once

#include "script/ScriptUtil.h"

#include <memory>

// Pushes C++ values as the results of a script call. Every function returns 1, so a handler can end in
// `return push(state, result);`.
//
// Lua may run finalizers whenever it allocates, and they can collect any object. So each value is copied, or a
// reference to it taken, before Lua is touched.
namespace gameplay::ScriptUtil {

/// Pushes a record for `object`, which must not be null.
template <typename T>
int pushRecord(lua_State* state, T* object, bool owns) {
    new (lua_newuserdata(state, sizeof(ScriptObjectRecord))) ScriptObjectRecord{static_cast<Stored<T>*>(object), owns};
    luaL_setmetatable(state, scriptName<T>);
    return 1;
}

inline int pushNil(lua_State* state) {
    lua_pushnil(state);
    return 1;
}

/// A boolean, a number, a text, a constant, or an object that becomes the script's own.
template <typename T>
int push(lua_State* state, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        lua_pushboolean(state, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        lua_pushnumber(state, static_cast<lua_Number>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        lua_pushlstring(state, value.data(), value.size());
    } else if constexpr (std::is_enum_v<T>) {
        lua_pushstring(state, scriptConstants<T>[value]);
    } else {
        auto object = std::make_unique<T>(std::move(value));
        pushRecord(state, object.get(), true);
        static_cast<void>(object.release()); // Only now, in case Lua had no memory for the record.
    }
    return 1;
}

/// The record takes a reference of its own. Null is nil.
template <typename T>
int push(lua_State* state, RefPtr<T> object) { // NOLINT(performance-unnecessary-value-param)
    if (!object)
        return pushNil(state);
    pushRecord(state, object.get(), true);
    object->addRef();
    return 1;
}

/// A `Ref` is shared as above. Any other object is borrowed, and must outlive the Lua state.
template <typename T>
int push(lua_State* state, T* object) {
    if constexpr (std::is_base_of_v<Ref, T>)
        return push(state, RefPtr<T>(object));
    else
        return object ? pushRecord(state, object, false) : pushNil(state);
}

template <typename T>
int push(lua_State* state, std::optional<T> value) {
    return value ? push(state, std::move(*value)) : pushNil(state);
}

} // namespace gameplay::ScriptUtil
