#pragma once

#include "core/Ref.h"

#include <lua.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

// Classes and objects as Lua sees them. `Arguments.h` and `Results.h` build on this to convert whole calls.
//
// Lua is compiled as C++, so its errors are exceptions: they unwind the stack and run destructors.
namespace gameplay {

/// The full userdata that stands for an object in a script. Its metatable tells its class.
struct ScriptObjectRecord {
    void* object; ///< Null once it has been collected, which a script can do by hand.
    bool owns;    ///< Whether the collector deletes the object, or for a `Ref` releases it.
};

/// Specialise with the Lua name of each script class.
template <typename T>
inline constexpr const char* scriptName = nullptr;

/// Specialise with an array of the names of an enumeration's values, from 0 up. Scripts see a value as its name.
template <typename Enum>
inline constexpr std::nullptr_t scriptConstants = nullptr;

namespace ScriptUtil {

using Functions = std::initializer_list<luaL_Reg>;

/// Makes a global table with the statics and, as `new`, the constructor; and a metatable, kept in the registry under
/// the same name, with the members and the collector. The constructor and the collector may be null.
void registerClass(const char* name, Functions members, lua_CFunction constructor, lua_CFunction collector,
                   Functions statics);

/// Makes a global on which any use raises an error that says so.
void registerUnavailableClass(const char* name);

/// Lets a `derived` be passed as a `base`, and gives it the members of `base`. Both must have been registered.
void registerDerivedClass(const char* base, const char* derived);

/// Sets `className.constant` to the text `constant`.
void registerConstant(const char* className, const char* constant);

/// The name of the running handler, made from its registration: "lua_Node_getId", "lua_Node_static_create".
std::string handlerName(lua_State* state);

/// Raises exactly `message`, with no position before it.
[[noreturn]] void raise(lua_State* state, const std::string& message);

/// The untyped forms of the templates below.
std::optional<void*> getObjectPointer(lua_State* state, int index, const char* className, bool nonNull);
void* checkSelf(lua_State* state, const char* className);

/// A record holds a `Ref` by that base, so it can be read back as any class in its hierarchy.
template <typename T>
using Stored = std::conditional_t<std::is_base_of_v<Ref, T>, Ref, T>;

template <typename T>
T* fromRecord(void* object) {
    return static_cast<T*>(static_cast<Stored<T>*>(object));
}

/// Converts an argument to a `T`, or gives nothing if it is not one. Nil is a null pointer, unless `nonNull` is set.
/// A table stands for its first entry; that is a null pointer if it is not an object at all, and the conversion fails
/// with a warning if any entry is an object of another class. The object is borrowed from its record.
template <typename T>
std::optional<T*> getObjectPointer(lua_State* state, int index, bool nonNull) {
    const std::optional<void*> object = getObjectPointer(state, index, scriptName<T>, nonNull);
    return object ? std::optional(fromRecord<T>(*object)) : std::nullopt;
}

/// The object of a method call. Raises Lua's own argument error if that is of another class.
template <typename T>
T* checkSelf(lua_State* state) {
    return fromRecord<T>(checkSelf(state, scriptName<T>));
}

} // namespace ScriptUtil
} // namespace gameplay
