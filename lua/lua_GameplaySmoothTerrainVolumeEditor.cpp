/*
 * Binds the terrain editor to Lua, so that scripts can construct one for a volume and use its four
 * brushes. The two brushes that take a material share one handler, which receives the brush as a
 * member pointer. Materials have a parameter type of their own, so that reading one checks its
 * range and logs a warning.
 */
#include "GameplaySmoothTerrainVolumeEditor.h"
#include "ScriptClasses.h"
#include "VolumeHandlers.h"

namespace gameplay {

using namespace ScriptUtil;
using Editor = orvalis::GameplaySmoothTerrainVolumeEditor;

template <>
inline constexpr const char* scriptName<Editor> = "GameplaySmoothTerrainVolumeEditor";

/// The number of one of a voxel's four weights.
struct MaterialIndex {};

template <>
struct ScriptUtil::Parameter<MaterialIndex> : Accepts<LUA_TNUMBER> {
    // The warning comes before the checks, so a call whose material is then refused logs it as
    // well. Its fixed "parameter 3" fits because both brushes that take a material have it third,
    // after the centre and the radius.
    static uint32_t read(const Argument& a) {
        // Harmless, and logged on every call. A script that paints can silence warnings.
        warn("gameplay::" + handlerName(a.state),
             "Attempting to get parameter 3 with unrecognized type uint32_t as an unsigned integer.");
        constexpr unsigned count = orvalis::TerrainVoxel::weightCount;
        const lua_Number number = luaL_checknumber(a.state, a.index);
        // The number is compared before it is converted, so -1 or a huge value never gets as far
        // as the conversion. The converted value is compared again, since 3.7 is below 4 but would
        // be out of range if the conversion rounded it up.
        luaL_argcheck(a.state, number >= 0 && number < count && luaL_checkunsigned(a.state, a.index) < count, a.index,
                      "expected a material from 0 to 3");
        return luaL_checkunsigned(a.state, a.index);
    }
};

namespace {

Editor* lua_GameplaySmoothTerrainVolumeEditor__check(lua_State* state) {
    return checkSelf<Editor>(state);
}

int lua_GameplaySmoothTerrainVolumeEditor__init(lua_State* state) {
    const auto [volume] = staticArguments<GameplaySmoothTerrainVolume*>(state);
    // A null volume is reported here as a failed conversion, before an editor is built around it.
    if (!volume)
        raiseFailedConversion({state, 1, 1}, scriptName<GameplaySmoothTerrainVolume>);
    return push(state, Editor(volume));
}

int lua_GameplaySmoothTerrainVolumeEditor__gc(lua_State* state) {
    return collect<Editor>(state);
}

/// The handler of either brush that takes a material.
int strokeWithMaterial(lua_State* state, decltype(&Editor::addMaterial) brush) {
    // The type of the member pointer comes from addMaterial, so applyPaint must keep the same
    // signature or its handler no longer compiles.
    const auto [centre, radius, material, strength, intensity] =
        methodArguments<const Vector3&, float, MaterialIndex, float, float>(state);
    (lua_GameplaySmoothTerrainVolumeEditor__check(state)->*brush)(centre, radius, material, strength, intensity);
    return 0;
}

int lua_GameplaySmoothTerrainVolumeEditor_addMaterial(lua_State* state) {
    return strokeWithMaterial(state, &Editor::addMaterial);
}

int lua_GameplaySmoothTerrainVolumeEditor_applyPaint(lua_State* state) {
    return strokeWithMaterial(state, &Editor::applyPaint);
}

int lua_GameplaySmoothTerrainVolumeEditor_smooth(lua_State* state) {
    // The last four are all floats, so the compiler can't notice a swap: their order here and in
    // the call must match the brush.
    const auto [centre, radius, strength, intensity, offset] =
        methodArguments<const Vector3&, float, float, float, float>(state);
    lua_GameplaySmoothTerrainVolumeEditor__check(state)->smooth(centre, radius, strength, intensity, offset);
    return 0;
}

int lua_GameplaySmoothTerrainVolumeEditor_subtractMaterial(lua_State* state) {
    // With no material to pass, strength comes third here, not fourth as in addMaterial and
    // applyPaint.
    const auto [centre, radius, strength, intensity] = methodArguments<const Vector3&, float, float, float>(state);
    lua_GameplaySmoothTerrainVolumeEditor__check(state)->subtractMaterial(centre, radius, strength, intensity);
    return 0;
}

} // namespace

void lua_GameplaySmoothTerrainVolumeEditor__register() {
    const Functions members = {
        {"addMaterial", lua_GameplaySmoothTerrainVolumeEditor_addMaterial},
        {"applyPaint", lua_GameplaySmoothTerrainVolumeEditor_applyPaint},
        {"smooth", lua_GameplaySmoothTerrainVolumeEditor_smooth},
        {"subtractMaterial", lua_GameplaySmoothTerrainVolumeEditor_subtractMaterial},
    };
    registerClass(scriptName<Editor>, members, lua_GameplaySmoothTerrainVolumeEditor__init,
                  lua_GameplaySmoothTerrainVolumeEditor__gc, {});
}

} // namespace gameplay
