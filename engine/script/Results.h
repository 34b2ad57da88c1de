#pragma once

#include "script/ScriptController.h"
#include "script/ScriptUtil.h"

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

/// Pushes a record that owns `object`, or for a `Ref` one reference to it.
template <typename T>
int pushOwned(lua_State* state, T* object) {
    ScriptController::OwnedObject owned(object, [](void* pointer) {
        if constexpr (std::is_base_of_v<Ref, T>)
            static_cast<T*>(pointer)->release();
        else
            delete static_cast<T*>(pointer);
    });
    pushRecord(state, object, true);
    ScriptController::current().holdObjectOf(lua_touserdata(state, -1), std::move(owned));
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
        pushOwned(state, new T(std::move(value)));
    }
    return 1;
}

/// The record of a `Ref` takes a reference of its own. Any other object is borrowed, and must outlive the Lua state.
/// Null is nil.
template <typename T>
int push(lua_State* state, T* object) {
    if (!object)
        return pushNil(state);
    if constexpr (std::is_base_of_v<Ref, T>) {
        object->addRef();
        return pushOwned(state, object);
    } else {
        return pushRecord(state, object, false);
    }
}

template <typename T>
int push(lua_State* state, const RefPtr<T>& object) {
    return push(state, object.get());
}

template <typename T>
int push(lua_State* state, std::optional<T> value) {
    return value ? push(state, std::move(*value)) : pushNil(state);
}

} // namespace gameplay::ScriptUtil
