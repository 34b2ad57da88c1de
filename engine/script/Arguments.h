#pragma once

#include "script/ScriptUtil.h"

#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>

// Reads the arguments of a script call as C++ types. The rules are the same for every handler: first the count is
// checked, then the Lua type of each argument, and then they are read in order. Each failure has one fixed text.
namespace gameplay::ScriptUtil {

/// Where an argument is. Error texts count the operation's parameters, so a method's object is left out of `number`.
struct Argument {
    lua_State* state;
    int index;
    int number;
};

/// Raises unless the call has from `fewest` to `most` arguments.
void checkCount(lua_State* state, int fewest, int most);
[[noreturn]] void raiseNoMatch(lua_State* state);
[[noreturn]] void raiseFailedConversion(const Argument& argument, const char* className);

/// How one C++ type is passed: `accepts(luaType)` says whether an argument may match it, and `read(argument)`
/// converts the argument or raises.
template <typename T>
struct Parameter;

template <int... LuaTypes>
struct Accepts {
    static bool accepts(int luaType) { return ((luaType == LuaTypes) || ...); }
};

template <>
struct Parameter<float> : Accepts<LUA_TNUMBER> {
    static float read(const Argument& a) { return static_cast<float>(luaL_checknumber(a.state, a.index)); }
};

/// Drops the fraction. NaN and numbers out of range are argument errors, where a cast would make another number.
template <>
struct Parameter<int32_t> : Accepts<LUA_TNUMBER> {
    static int32_t read(const Argument& argument);
};

/// Rounds as `luaL_checkunsigned` does. NaN and numbers out of range are argument errors.
template <>
struct Parameter<uint32_t> : Accepts<LUA_TNUMBER> {
    static uint32_t read(const Argument& argument);
};

template <>
struct Parameter<bool> : Accepts<LUA_TBOOLEAN> {
    static bool read(const Argument& a) { return lua_toboolean(a.state, a.index); }
};

template <>
struct Parameter<const std::string&> : Accepts<LUA_TSTRING> {
    static std::string read(const Argument& a) { return lua_tostring(a.state, a.index); }
};

/// Text, or null for nil.
template <>
struct Parameter<const char*> : Accepts<LUA_TSTRING, LUA_TNIL> {
    static const char* read(const Argument& a) { return lua_tostring(a.state, a.index); }
};

template <typename Enum>
requires std::is_enum_v<Enum>
struct Parameter<Enum> : Accepts<LUA_TSTRING> {
    static Enum read(const Argument& a) {
        const std::string_view name = lua_tostring(a.state, a.index);
        for (size_t value = 0; value < scriptConstants<Enum>.size(); ++value)
            if (name == scriptConstants<Enum>[value])
                return static_cast<Enum>(value);
        raiseFailedConversion(a, scriptName<Enum>);
    }
};

/// An object that must be there.
template <typename T>
struct Parameter<T&> : Accepts<LUA_TUSERDATA, LUA_TNIL> {
    static T& read(const Argument& a) {
        using Class = std::remove_const_t<T>;
        const std::optional<Class*> object = getObjectPointer<Class>(a.state, a.index, true);
        if (!object)
            raiseFailedConversion(a, scriptName<Class>);
        return **object;
    }
};

template <typename T>
struct Parameter<std::reference_wrapper<T>> : Parameter<T&> {};

/// An object, a table that holds one, or nothing. A table's metamethod can run any script, and that could collect an
/// object that has already been read, so this must be a call's first object.
template <typename T>
struct Parameter<T*> : Accepts<LUA_TUSERDATA, LUA_TTABLE, LUA_TNIL> {
    static T* read(const Argument& a) {
        const std::optional<T*> object = getObjectPointer<T>(a.state, a.index, false);
        if (!object)
            raiseFailedConversion(a, scriptName<T>);
        return *object;
    }
};

/// An argument at the end that may be left out. Nil does not count as left out.
template <typename T>
struct Parameter<std::optional<T>> {
    static bool accepts(int luaType) { return luaType == LUA_TNONE || Parameter<T>::accepts(luaType); }
    static std::optional<T> read(const Argument& a) {
        return lua_isnone(a.state, a.index) ? std::nullopt : std::optional<T>(Parameter<T>::read(a));
    }
};

/// An object at the end that may be left out.
template <typename T>
using OptionalObject = std::optional<std::reference_wrapper<const T>>;

/// Raises unless the count and the Lua types fit `Types`, after the object of a method if `isMethod`.
template <typename... Types>
void checkSignature(lua_State* state, bool isMethod) {
    int index = isMethod ? 1 : 0;
    checkCount(state, (index + ... + !Parameter<Types>::accepts(LUA_TNONE)),
               index + static_cast<int>(sizeof...(Types)));
    if ((isMethod && lua_type(state, 1) != LUA_TUSERDATA) ||
        !(Parameter<Types>::accepts(lua_type(state, ++index)) && ...))
        raiseNoMatch(state);
}

template <typename... Types>
auto readArguments(lua_State* state, bool isMethod) {
    checkSignature<Types...>(state, isMethod);
    int number = 0;
    [[maybe_unused]] const auto next = [&] {
        ++number;
        return Argument{state, isMethod ? number + 1 : number, number};
    };
    // The braces make the reads happen from left to right.
    return std::tuple<decltype(Parameter<Types>::read(next()))...>{Parameter<Types>::read(next())...};
}

/// The arguments of a static function or a constructor, as a tuple.
template <typename... Types>
auto staticArguments(lua_State* state) {
    return readArguments<Types...>(state, false);
}

/// The arguments after a method's object, as a tuple. Fetch the object afterwards, with `checkSelf`.
template <typename... Types>
auto methodArguments(lua_State* state) {
    return readArguments<Types...>(state, true);
}

} // namespace gameplay::ScriptUtil
