/*
 * Gives engine types the names by which Lua knows them, and enums the texts that stand for their
 * values. The argument readers and result pushers pick these up by type at compile time, so a
 * specialisation has to be visible before a handler for its type is instantiated. A class name is
 * also the key of the metatable that marks its objects, so registration, pushing and checking must
 * agree on it.
 */
#pragma once

#include "core/Logger.h"
#include "core/Math.h"
#include "physics/PhysicsRigidBody.h"
#include "platform/Input.h"
#include "script/ScriptUtil.h"

#include <array>

// What scripts call the engine's types.
namespace gameplay {

// A name needs no more than a declaration of its class, which spares the users of this header the
// full definitions. Nested types can't be declared this way, so their headers are included.
class Camera;
class Control;
class Form;
class Game;
class Label;
class Material;
class Mesh;
class MeshPart;
class Model;
class Properties;
class Ray;
class Scene;
class ScriptController;
class Slider;
class VertexFormat;

// clang-format off
template <> inline constexpr const char* scriptName<Camera> = "Camera";
template <> inline constexpr const char* scriptName<Control> = "Control";
template <> inline constexpr const char* scriptName<Form> = "Form";
template <> inline constexpr const char* scriptName<Game> = "Game";
template <> inline constexpr const char* scriptName<Label> = "Label";
template <> inline constexpr const char* scriptName<Material> = "Material";
template <> inline constexpr const char* scriptName<Mesh> = "Mesh";
template <> inline constexpr const char* scriptName<MeshPart> = "MeshPart";
template <> inline constexpr const char* scriptName<Model> = "Model";
template <> inline constexpr const char* scriptName<Node> = "Node";
// A nested class gets one flat name, since the name is a single metatable key.
template <> inline constexpr const char* scriptName<PhysicsCollisionShape::Definition> = "PhysicsCollisionShapeDefinition";
template <> inline constexpr const char* scriptName<PhysicsController> = "PhysicsController";
template <> inline constexpr const char* scriptName<PhysicsRigidBody> = "PhysicsRigidBody";
template <> inline constexpr const char* scriptName<PhysicsRigidBody::Parameters> = "PhysicsRigidBodyParameters";
template <> inline constexpr const char* scriptName<Properties> = "Properties";
template <> inline constexpr const char* scriptName<Ray> = "Ray";
template <> inline constexpr const char* scriptName<Ref> = "Ref";
template <> inline constexpr const char* scriptName<Scene> = "Scene";
template <> inline constexpr const char* scriptName<ScriptController> = "ScriptController";
template <> inline constexpr const char* scriptName<Slider> = "Slider";
template <> inline constexpr const char* scriptName<Vector3> = "Vector3";
template <> inline constexpr const char* scriptName<Vector4> = "Vector4";
template <> inline constexpr const char* scriptName<VertexFormat> = "VertexFormat";

// An enum's name is used when an argument matches none of its constants, as in "Failed to convert
// parameter 1 to type 'Logger level'." An enum that is just pushed needs its constants alone.
template <> inline constexpr const char* scriptName<Logger::Level> = "Logger level";
template <> inline constexpr const char* scriptName<PhysicsCollisionObject::Type> = "PhysicsCollisionObject type";

// A text's position is the value of its enumerator: reading casts the index to the enum, and
// pushing uses the value as an index. "KEY_RELEASE" therefore stands for 1, and a change in the
// enum's order must be repeated here.
template <> inline constexpr auto scriptConstants<Keyboard::KeyEvent> = std::array{"KEY_PRESS", "KEY_RELEASE"};
template <> inline constexpr auto scriptConstants<Logger::Level> = std::array{
    "LEVEL_INFO", "LEVEL_WARN", "LEVEL_ERROR"};
// "MOUSE_MOVE" is at index 6, after three pairs of press and release.
template <> inline constexpr auto scriptConstants<Mouse::MouseEvent> = std::array{
    "MOUSE_PRESS_LEFT_BUTTON", "MOUSE_RELEASE_LEFT_BUTTON", "MOUSE_PRESS_RIGHT_BUTTON", "MOUSE_RELEASE_RIGHT_BUTTON",
    "MOUSE_PRESS_MIDDLE_BUTTON", "MOUSE_RELEASE_MIDDLE_BUTTON", "MOUSE_MOVE", "MOUSE_WHEEL"};
template <> inline constexpr auto scriptConstants<PhysicsCollisionObject::Type> = std::array{"NONE", "RIGID_BODY"};
// Texts are compared exactly, case included, and the array's size bounds the search.
template <> inline constexpr auto scriptConstants<PhysicsCollisionShape::Type> = std::array{
    "SHAPE_NONE", "SHAPE_BOX", "SHAPE_SPHERE", "SHAPE_CAPSULE", "SHAPE_MESH", "SHAPE_HEIGHTFIELD", "SHAPE_CUSTOM"};
template <> inline constexpr auto scriptConstants<Touch::TouchEvent> = std::array{
    "TOUCH_PRESS", "TOUCH_RELEASE", "TOUCH_MOVE"};
// clang-format on

} // namespace gameplay
