#pragma once

// The registration of the engine's script classes. Each reaches Lua through the current game's script controller.
namespace gameplay {

void lua_Game__register();
void lua_Keyboard__register();
void lua_Logger__register();
void lua_Mouse__register();
void lua_Properties__register();
void lua_Ref__register();
void lua_ScriptController__register();
void lua_Touch__register();

void lua_Ray__register();
void lua_Vector3__register();
void lua_Vector4__register();

void lua_Camera__register();
void lua_Material__register();
void lua_Mesh__register();
void lua_MeshPart__register();
void lua_Model__register();
void lua_Node__register();
void lua_Scene__register();
void lua_VertexFormat__register();

void lua_PhysicsCollisionObject__register();
void lua_PhysicsCollisionShape__register();
void lua_PhysicsCollisionShapeDefinition__register();
void lua_PhysicsController__register();
void lua_PhysicsRigidBody__register();
void lua_PhysicsRigidBodyParameters__register();

void lua_Control__register();
void lua_Form__register();
void lua_Label__register();
void lua_Slider__register();

/// Says which classes derive from which, and names the constants. It comes after all the classes.
void lua_registerHierarchyAndConstants();

} // namespace gameplay
