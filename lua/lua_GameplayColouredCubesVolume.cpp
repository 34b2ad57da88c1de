/*
 * Binds the coloured cubes volume to Lua. The method handlers read their arguments from the Lua
 * stack and reach the volume through one check function, which the handlers shared with other
 * volume types take as a parameter. The register function sorts the handlers into methods, called
 * on a volume, and statics, called on the class.
 */
#include "ScriptClasses.h"
#include "VolumeHandlers.h"
#include "ui/Control.h"

namespace gameplay {

using namespace ScriptUtil;

namespace {

GameplayColouredCubesVolume* lua_GameplayColouredCubesVolume__check(lua_State* state) {
    return checkSelf<GameplayColouredCubesVolume>(state);
}

int lua_GameplayColouredCubesVolume_getRootNodeForLua(lua_State* state) {
    return getRootNode(state, lua_GameplayColouredCubesVolume__check);
}

int lua_GameplayColouredCubesVolume_getVolumeForLua(lua_State* state) {
    return getVolume(state, lua_GameplayColouredCubesVolume__check);
}

int lua_GameplayColouredCubesVolume_getVoxel(lua_State* state) {
    const auto [x, y, z] = methodArguments<int32_t, int32_t, int32_t>(state);
    return push(state, lua_GameplayColouredCubesVolume__check(state)->getVoxel(x, y, z));
}

int lua_GameplayColouredCubesVolume_markRegionAsModified(lua_State* state) {
    const auto [lx, ly, lz, ux, uy, uz] = methodArguments<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>(state);
    // The six numbers are the lower corner and then the upper one: 0, 0, 0, 7, 7, 7 becomes the
    // region {{0, 0, 0}, {7, 7, 7}}.
    lua_GameplayColouredCubesVolume__check(state)->markRegionAsModified({{lx, ly, lz}, {ux, uy, uz}});
    return 0;
}

int lua_GameplayColouredCubesVolume_performUpdate(lua_State* state) {
    return performUpdate(state, lua_GameplayColouredCubesVolume__check);
}

int lua_GameplayColouredCubesVolume_setVoxel(lua_State* state) {
    const auto [x, y, z, colour, markModified] =
        methodArguments<int32_t, int32_t, int32_t, const Vector4&, std::optional<bool>>(state);
    // A flag that isn't given counts as true, so a script has to pass false to set a voxel without
    // marking it.
    lua_GameplayColouredCubesVolume__check(state)->setVoxel(x, y, z, colour, markModified.value_or(true));
    return 0;
}

// A form hands out its controls as Control, and Lua has no way of its own to cast one down.
int lua_GameplayColouredCubesVolume_static_castControlToSliderHack(lua_State* state) {
    const auto [control] = staticArguments<Control*>(state);
    // The cast gives null for a control that isn't a slider, and for a null control too, so push
    // receives a null pointer in both cases.
    return push(state, dynamic_cast<Slider*>(control));
}

int lua_GameplayColouredCubesVolume_static_create(lua_State* state) {
    return createVolume<GameplayColouredCubesVolume>(state);
}

} // namespace

void lua_GameplayColouredCubesVolume__register() {
    const Functions members = {
        {"getRootNodeForLua", lua_GameplayColouredCubesVolume_getRootNodeForLua},
        {"getVolumeForLua", lua_GameplayColouredCubesVolume_getVolumeForLua},
        {"getVoxel", lua_GameplayColouredCubesVolume_getVoxel},
        {"markRegionAsModified", lua_GameplayColouredCubesVolume_markRegionAsModified},
        {"performUpdate", lua_GameplayColouredCubesVolume_performUpdate},
        {"setVoxel", lua_GameplayColouredCubesVolume_setVoxel},
    };
    const Functions statics = {
        {"castControlToSliderHack", lua_GameplayColouredCubesVolume_static_castControlToSliderHack},
        {"create", lua_GameplayColouredCubesVolume_static_create},
    };
    // The nulls stand where other classes pass their __init and __gc handlers: scripts get a
    // volume from the static create, not from a constructor.
    registerClass(scriptName<GameplayColouredCubesVolume>, members, nullptr, nullptr, statics);
}

} // namespace gameplay
