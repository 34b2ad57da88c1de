/*
 * Registers the script classes with Lua from one sorted table. An entry with a function is
 * registered by calling it, and an entry without one goes to registerUnavailableClass under its
 * name. The class hierarchy and the constants follow once the whole table is done. To add a class
 * to the engine, give its entry a register function; the order of the table is checked at compile
 * time.
 */
#include "ScriptClasses.h"
#include "script/EngineClasses.h"
#include "script/ScriptUtil.h"

#include <algorithm>
#include <string_view>

namespace gameplay {
namespace {

// One row of the table. A row with just a name leaves the function pointer null, and that null is
// what the loop below tests.
struct ScriptClass {
    // The view lets the names be compared at compile time. The loop passes on name.data() without
    // the length, so a name must be a literal that ends with a zero byte and not a part of a
    // longer string.
    std::string_view name;
    void (*registerClass)() = nullptr; ///< Null for a class that this engine doesn't have.
};

// This order is also the order of registration, because the loop runs from front to back.
constexpr ScriptClass scriptClasses[] = {
    {"AIAgent"},
    {"AIAgentListener"},
    {"AIController"},
    {"AIMessage"},
    {"AIState"},
    {"AIStateListener"},
    {"AIStateMachine"},
    {"AbsoluteLayout"},
    {"Animation"},
    {"AnimationClip"},
    {"AnimationClipListener"},
    {"AnimationController"},
    {"AnimationTarget"},
    {"AnimationValue"},
    {"AudioBuffer"},
    {"AudioController"},
    {"AudioListener"},
    {"AudioSource"},
    {"BoundingBox"},
    {"BoundingSphere"},
    {"Bundle"},
    {"Button"},
    {"Camera", lua_Camera__register},
    {"CheckBox"},
    {"Container"},
    {"Control", lua_Control__register},
    {"ControlListener"},
    {"Curve"},
    {"DepthStencilTarget"},
    {"Effect"},
    {"FileSystem"},
    {"FlowLayout"},
    {"Font"},
    {"FontText"},
    {"Form", lua_Form__register},
    {"FrameBuffer"},
    {"Frustum"},
    {"Game", lua_Game__register},
    {"Gamepad"},
    {"GameplayColouredCubesVolume", lua_GameplayColouredCubesVolume__register},
    {"GameplayRaycasting", lua_GameplayRaycasting__register},
    {"GameplaySmoothTerrainVolume", lua_GameplaySmoothTerrainVolume__register},
    {"GameplaySmoothTerrainVolumeEditor", lua_GameplaySmoothTerrainVolumeEditor__register},
    {"GameplayVolumeSerialisation", lua_GameplayVolumeSerialisation__register},
    {"Gesture"},
    {"HeightField"},
    {"Image"},
    {"Joint"},
    {"Joystick"},
    {"Keyboard", lua_Keyboard__register},
    {"Label", lua_Label__register},
    {"Layout"},
    {"Light"},
    {"Logger", lua_Logger__register},
    {"Material", lua_Material__register},
    {"MaterialParameter"},
    {"MathUtil"},
    {"Matrix"},
    {"Mesh", lua_Mesh__register},
    {"MeshBatch"},
    {"MeshPart", lua_MeshPart__register},
    {"MeshSkin"},
    {"Model", lua_Model__register},
    {"Mouse", lua_Mouse__register},
    {"Node", lua_Node__register},
    {"NodeCloneContext"},
    {"ParticleEmitter"},
    {"Pass"},
    {"PhysicsCharacter"},
    {"PhysicsCollisionObject", lua_PhysicsCollisionObject__register},
    {"PhysicsCollisionObjectCollisionListener"},
    {"PhysicsCollisionObjectCollisionPair"},
    {"PhysicsCollisionShape", lua_PhysicsCollisionShape__register},
    {"PhysicsCollisionShapeDefinition", lua_PhysicsCollisionShapeDefinition__register},
    {"PhysicsConstraint"},
    {"PhysicsController", lua_PhysicsController__register},
    {"PhysicsControllerHitFilter"},
    {"PhysicsControllerHitResult"},
    {"PhysicsControllerListener"},
    {"PhysicsFixedConstraint"},
    {"PhysicsGenericConstraint"},
    {"PhysicsGhostObject"},
    {"PhysicsHingeConstraint"},
    {"PhysicsRigidBody", lua_PhysicsRigidBody__register},
    {"PhysicsRigidBodyParameters", lua_PhysicsRigidBodyParameters__register},
    {"PhysicsSocketConstraint"},
    {"PhysicsSpringConstraint"},
    {"PhysicsVehicle"},
    {"PhysicsVehicleWheel"},
    {"Plane"},
    {"Platform"},
    {"Properties", lua_Properties__register},
    {"Quaternion"},
    {"RadioButton"},
    {"Ray", lua_Ray__register},
    {"Rectangle"},
    {"Ref", lua_Ref__register},
    {"RenderState"},
    {"RenderStateStateBlock"},
    {"RenderTarget"},
    {"Scene", lua_Scene__register},
    {"ScreenDisplayer"},
    {"ScriptController", lua_ScriptController__register},
    {"ScriptTarget"},
    {"Slider", lua_Slider__register},
    {"SpriteBatch"},
    {"Technique"},
    {"Terrain"},
    {"TextBox"},
    {"Texture"},
    {"TextureSampler"},
    {"Theme"},
    {"ThemeSideRegions"},
    {"ThemeStyle"},
    {"ThemeThemeImage"},
    {"ThemeUVs"},
    {"Touch", lua_Touch__register},
    {"Transform"},
    {"TransformListener"},
    {"Uniform"},
    {"Vector2"},
    {"Vector3", lua_Vector3__register},
    {"Vector4", lua_Vector4__register},
    {"VertexAttributeBinding"},
    {"VertexFormat", lua_VertexFormat__register},
    {"VertexFormatElement"},
    {"VerticalLayout"},
};

// Byte order puts capitals before small letters: "AIStateMachine" comes before "AbsoluteLayout"
// because 'I' is 73 and 'b' is 98. In the same way a name comes before a longer one that starts
// with it, as "Mesh" does before "MeshBatch". A row in the wrong place stops the build.
static_assert(std::is_sorted(std::begin(scriptClasses), std::end(scriptClasses),
                             [](const ScriptClass& a, const ScriptClass& b) { return a.name < b.name; }),
              "classes are registered in the byte order of their names");

} // namespace

void lua_registerAllClasses() {
    // The binding hides the type's member of the same name: registerClass here is the pointer from
    // the row, called without arguments.
    for (const auto& [name, registerClass] : scriptClasses) {
        if (registerClass)
            registerClass();
        else
            ScriptUtil::registerUnavailableClass(name.data());
    }
    // Stays after the loop, so that each class in the table has been registered, as available or
    // not, before the hierarchy and the constants are set up.
    lua_registerHierarchyAndConstants();
}

} // namespace gameplay
