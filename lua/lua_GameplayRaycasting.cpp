/*
 * Lets a script cast a ray into either kind of volume. The static handler first checks the types
 * of all four arguments, then callForEitherVolume hands the volume to a generic lambda that reads
 * the other three and makes the cast.
 */
#include "GameplayRaycasting.h"
#include "ScriptClasses.h"
#include "VolumeHandlers.h"

namespace gameplay {

using namespace ScriptUtil;
using orvalis::GameplayRaycasting;

template <>
inline constexpr const char* scriptName<GameplayRaycasting> = "GameplayRaycasting";

namespace {

int lua_GameplayRaycasting__init(lua_State* state) {
    staticArguments<>(state);
    return push(state, GameplayRaycasting());
}

int lua_GameplayRaycasting__gc(lua_State* state) {
    return collect<GameplayRaycasting>(state);
}

int lua_GameplayRaycasting_static_gameplayRaycast(lua_State* state) {
    checkSignature<AnyVolume*, Ray&, float, Vector3&>(state, false);
    // The 1 is the volume's place on the stack; the ray, the distance and the result vector follow
    // at 2, 3 and 4.
    return callForEitherVolume(state, 1, [state](auto* volume) -> std::optional<int> {
        const std::optional<Ray*> ray = getObjectPointer<Ray>(state, 2, true);
        const std::optional<Vector3*> result = ray ? getObjectPointer<Vector3>(state, 4, true) : std::nullopt;
        // An empty optional, unlike a count of 0, tells callForEitherVolume that the arguments
        // couldn't be read.
        if (!result)
            return std::nullopt;
        const auto distance = static_cast<float>(luaL_checknumber(state, 3));
        return push(state, GameplayRaycasting::gameplayRaycast(volume, **ray, distance, **result));
    });
}

} // namespace

void lua_GameplayRaycasting__register() {
    registerClass(scriptName<GameplayRaycasting>, {}, lua_GameplayRaycasting__init, lua_GameplayRaycasting__gc,
                  {{"gameplayRaycast", lua_GameplayRaycasting_static_gameplayRaycast}});
}

} // namespace gameplay
