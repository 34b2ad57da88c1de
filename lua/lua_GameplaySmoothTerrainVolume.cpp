/*
 * Binds the smooth terrain volume to Lua. The handlers only forward to templates shared with the
 * other volume type and pass along the check function that finds the volume on the stack. Scripts
 * change the terrain through a separate editor class, so there are no voxel methods here.
 */
#include "ScriptClasses.h"
#include "VolumeHandlers.h"

namespace gameplay {

using namespace ScriptUtil;

namespace {

GameplaySmoothTerrainVolume* lua_GameplaySmoothTerrainVolume__check(lua_State* state) {
    return checkSelf<GameplaySmoothTerrainVolume>(state);
}

int lua_GameplaySmoothTerrainVolume_getRootNodeForLua(lua_State* state) {
    return getRootNode(state, lua_GameplaySmoothTerrainVolume__check);
}

int lua_GameplaySmoothTerrainVolume_getVolumeForLua(lua_State* state) {
    return getVolume(state, lua_GameplaySmoothTerrainVolume__check);
}

int lua_GameplaySmoothTerrainVolume_performUpdate(lua_State* state) {
    return performUpdate(state, lua_GameplaySmoothTerrainVolume__check);
}

int lua_GameplaySmoothTerrainVolume_static_create(lua_State* state) {
    return createVolume<GameplaySmoothTerrainVolume>(state);
}

} // namespace

void lua_GameplaySmoothTerrainVolume__register() {
    const Functions members = {
        {"getRootNodeForLua", lua_GameplaySmoothTerrainVolume_getRootNodeForLua},
        {"getVolumeForLua", lua_GameplaySmoothTerrainVolume_getVolumeForLua},
        {"performUpdate", lua_GameplaySmoothTerrainVolume_performUpdate},
    };
    // There is no __init or __gc handler to pass, because a script makes a volume with the static
    // create.
    registerClass(scriptName<GameplaySmoothTerrainVolume>, members, nullptr, nullptr,
                  {{"create", lua_GameplaySmoothTerrainVolume_static_create}});
}

} // namespace gameplay
