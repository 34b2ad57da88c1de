/*
 * Lets a script load saved data into either kind of volume. The static handler checks both
 * argument types, then callForEitherVolume picks the volume type for the generic lambda that
 * starts the load.
 */
#include "GameplayVolumeSerialisation.h"
#include "ScriptClasses.h"
#include "VolumeHandlers.h"

namespace gameplay {

using namespace ScriptUtil;
using orvalis::GameplayVolumeSerialisation;

template <>
inline constexpr const char* scriptName<GameplayVolumeSerialisation> = "GameplayVolumeSerialisation";

namespace {

int lua_GameplayVolumeSerialisation__init(lua_State* state) {
    staticArguments<>(state);
    return push(state, GameplayVolumeSerialisation());
}

int lua_GameplayVolumeSerialisation__gc(lua_State* state) {
    return collect<GameplayVolumeSerialisation>(state);
}

int lua_GameplayVolumeSerialisation_static_gameplayLoadData(lua_State* state) {
    checkSignature<const char*, AnyVolume*>(state, false);
    // The volume is the second argument here, after the string.
    return callForEitherVolume(state, 2, [state](auto* volume) -> std::optional<int> {
        // The string belongs to Lua and stays valid while it is on the stack, which covers this
        // call.
        GameplayVolumeSerialisation::gameplayLoadData(lua_tostring(state, 1), volume);
        return 0;
    });
}

} // namespace

void lua_GameplayVolumeSerialisation__register() {
    registerClass(scriptName<GameplayVolumeSerialisation>, {}, lua_GameplayVolumeSerialisation__init,
                  lua_GameplayVolumeSerialisation__gc,
                  {{"gameplayLoadData", lua_GameplayVolumeSerialisation_static_gameplayLoadData}});
}

} // namespace gameplay
