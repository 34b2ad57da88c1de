#pragma once

#include "GameplayColouredCubesVolume.h"
#include "GameplaySmoothTerrainVolume.h"
#include "script/EngineTypes.h"
#include "script/Handlers.h"

// What the handlers that deal with volumes have in common.
namespace gameplay {

using orvalis::GameplayColouredCubesVolume;
using orvalis::GameplaySmoothTerrainVolume;

template <>
inline constexpr const char* scriptName<GameplayColouredCubesVolume> = "GameplayColouredCubesVolume";
template <>
inline constexpr const char* scriptName<GameplaySmoothTerrainVolume> = "GameplaySmoothTerrainVolume";

/// A number that must be passed but plays no part, so any will do.
struct IgnoredNumber {};

template <>
struct ScriptUtil::Parameter<IgnoredNumber> : Accepts<LUA_TNUMBER> {
    static IgnoredNumber read(const Argument& /*argument*/) { return {}; }
};

/// Fetches the object of a method.
template <typename V>
using SelfFetch = V* (*)(lua_State*);

template <typename V>
int createVolume(lua_State* state) {
    const auto [lowerX, lowerY, lowerZ, upperX, upperY, upperZ, ignored, baseNodeSize] =
        ScriptUtil::staticArguments<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, IgnoredNumber, uint32_t>(
            state);
    const RefPtr<V> volume = V::create(lowerX, lowerY, lowerZ, upperX, upperY, upperZ, baseNodeSize);
    // Volumes have no collector, which is what lets editors and root nodes borrow from them.
    ScriptController::current().keepUntilShutdown(volume.get());
    return ScriptUtil::pushRecord(state, volume.get(), true);
}

template <typename V>
int getRootNode(lua_State* state, SelfFetch<V> self) {
    ScriptUtil::methodArguments<IgnoredNumber>(state);
    return ScriptUtil::pushRecord(state, self(state)->rootNode.get(), false);
}

template <typename V>
int getVolume(lua_State* state, SelfFetch<V> self) {
    ScriptUtil::methodArguments<IgnoredNumber>(state);
    lua_pushlightuserdata(state, self(state)->volume.get());
    return 1;
}

template <typename V>
int performUpdate(lua_State* state, SelfFetch<V> self) {
    const auto [viewPosition, lodThreshold] = ScriptUtil::methodArguments<const Vector3&, float>(state);
    self(state)->performUpdate(viewPosition, lodThreshold);
    return 0;
}

/// In a signature, stands for both kinds of volume.
struct AnyVolume;

/// For a function with an overload for each kind of volume: tries the argument at `index` as coloured cubes, then as
/// smooth terrain. `overload(volume)` returns its number of results, or nothing if its other arguments don't convert.
template <typename Overload>
int callForEitherVolume(lua_State* state, int index, Overload overload) {
    const auto attempt = [&](auto converted) -> std::optional<int> {
        return converted && *converted ? overload(*converted) : std::nullopt;
    };
    std::optional<int> results =
        attempt(ScriptUtil::getObjectPointer<GameplayColouredCubesVolume>(state, index, false));
    if (!results)
        results = attempt(ScriptUtil::getObjectPointer<GameplaySmoothTerrainVolume>(state, index, false));
    if (!results)
        ScriptUtil::raiseNoMatch(state);
    return *results;
}

} // namespace gameplay
