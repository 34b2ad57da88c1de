#pragma once

namespace gameplay {

/// Makes every script class known to Lua, the engine's and ours. The script controller calls it before any script runs.
void lua_registerAllClasses();

void lua_GameplayColouredCubesVolume__register();
void lua_GameplayRaycasting__register();
void lua_GameplaySmoothTerrainVolume__register();
void lua_GameplaySmoothTerrainVolumeEditor__register();
void lua_GameplayVolumeSerialisation__register();

} // namespace gameplay
