/*
 * Registers the scene graph and what hangs on it: cameras, materials, meshes, models, nodes and
 * vertex formats. None has a `new`; Camera, Material, Mesh, Model, Node and Scene offer statics,
 * while a MeshPart or VertexFormat is reached through a mesh. Window size and the material cache
 * come from the Game instance at the time of the call, so it must exist by then. A scene gets the
 * members of Node only when lua_registerHierarchyAndConstants links the two.
 */
#include "graphics/MeshPart.h"
#include "platform/Game.h"
#include "scene/Scene.h"
#include "script/EngineClasses.h"
#include "script/EngineTypes.h"
#include "script/Handlers.h"

namespace gameplay {

using namespace ScriptUtil;

void lua_Camera__register() {
    const auto create = [](float fieldOfView, float nearPlane, float farPlane) {
        return Camera::createPerspective(fieldOfView, nearPlane, farPlane);
    };
    // The window size is read at each call, so a pick after a resize uses the new size.
    const auto pickRay = [](Camera& camera, float x, float y) {
        return camera.pickRay(Game::getInstance()->getWindowSize(), {x, y});
    };
    const Functions members = {
        {"getPosition", method([](Camera& camera) { return camera.getPosition(); })},
        {"lookAt", method([](Camera& camera, const Vector3& from, const Vector3& to) { camera.lookAt(from, to); })},
        {"pickRay", method(pickRay)},
    };
    registerClass("Camera", members, nullptr, collect<Camera>, {{"createPerspective", function(create)}});
}

void lua_Material__register() {
    // Goes through the game's material cache instead of creating a material here, so what a
    // repeated path gives is up to that cache.
    const auto load = [](const std::string& path) { return Game::getInstance()->getMaterialCache().get(path); };
    const auto setVector4 = [](Material& material, const std::string& name, const Vector4& value) {
        material.setVector4(name, value);
    };
    registerClass("Material", {{"setVector4", method(setVector4)}}, nullptr, collect<Material>,
                  {{"load", function(load)}});
}

void lua_Mesh__register() {
    const auto createSphere = [](float radius) { return Mesh::createSphere(radius); };
    const Functions members = {
        {"getPart", method([](Mesh& mesh, uint32_t index) { return mesh.getPart(index); })},
        {"getVertexCount", method([](Mesh& mesh) { return mesh.getVertexCount(); })},
        {"getVertexFormat", method([](Mesh& mesh) { return mesh.getVertexFormat(); })},
    };
    registerClass("Mesh", members, nullptr, collect<Mesh>, {{"createSphere", function(createSphere)}});
}

void lua_MeshPart__register() {
    const Functions members = {
        {"getIndexCount", method([](MeshPart& part) { return part.getIndexCount(); })},
    };
    registerClass("MeshPart", members, nullptr, collect<MeshPart>, {});
}

void lua_Model__register() {
    const auto create = [](Mesh& mesh) { return Model::create(&mesh); };
    // setMaterial takes the path of a material, not a Material object, although getMaterial gives
    // the object.
    const Functions members = {
        {"draw", method([](Model& model) { model.draw(); })},
        {"getMaterial", method([](Model& model) { return model.getMaterial(); })},
        {"getMesh", method([](Model& model) { return model.getMesh(); })},
        {"setMaterial", method([](Model& model, const std::string& path) { model.setMaterial(path); })},
    };
    registerClass("Model", members, nullptr, collect<Model>, {{"create", function(create)}});
}

void lua_Node__register() {
    // The id is an optional C string, not a std::string, so that leaving it out can reach
    // Node::create as a null pointer.
    const auto create = [](std::optional<const char*> id) { return Node::create(id.value_or(nullptr)); };
    // getTag gives a pointer that is null for an unknown tag. A tag that exists is copied, so the
    // result doesn't depend on the node's own string.
    const auto getTag = [](Node& node, const std::string& name) {
        const std::string* value = node.getTag(name);
        return value ? std::optional(*value) : std::nullopt;
    };
    const auto setTag = [](Node& node, const std::string& name, const std::string& value) { node.setTag(name, value); };
    // The type decides what else is needed. With NONE, shape and parameters are ignored, even if
    // given. Any other type needs a shape, while missing parameters become the defaults. The
    // engine gets a new sphere built from the radius, so one definition can serve several nodes.
    const auto setCollisionObject = [](Node& node, PhysicsCollisionObject::Type type,
                                       OptionalObject<PhysicsCollisionShape::Definition> shape,
                                       OptionalObject<PhysicsRigidBody::Parameters> parameters) {
        if (type == PhysicsCollisionObject::NONE)
            return node.setCollisionObject(type);
        // This throws before the node is touched, so a call without a shape leaves its collision
        // object as it was.
        if (!shape)
            throw Error("A rigid body needs a shape. Pass one made by PhysicsCollisionShape.sphere(radius).");
        // The script keeps its definition, and can only have made a sphere.
        return node.setCollisionObject(type, PhysicsCollisionShape::sphere(shape->get().radius),
                                       parameters ? parameters->get() : PhysicsRigidBody::Parameters());
    };
    // Children come in as references, whereas setModel takes a pointer and so can pass a null
    // model on to the node. Scene has been linked to Node, so a scene is accepted wherever a node
    // is, also as the object of these calls.
    const Functions members = {
        {"addChild", method([](Node& node, Node& child) { node.addChild(&child); })},
        {"getCollisionObject", method([](Node& node) { return node.getCollisionObject(); })},
        {"getFirstChild", method([](Node& node) { return node.getFirstChild(); })},
        {"getId", method([](Node& node) { return node.getId(); })},
        {"getModel", method([](Node& node) { return node.getModel(); })},
        {"getNextSibling", method([](Node& node) { return node.getNextSibling(); })},
        {"getParent", method([](Node& node) { return node.getParent(); })},
        {"getTag", method(getTag)},
        {"getTranslation", method([](Node& node) { return node.getTranslation(); })},
        {"getWorldTranslation", method([](Node& node) { return node.getWorldTranslation(); })},
        {"removeChild", method([](Node& node, Node& child) { node.removeChild(&child); })},
        {"setCollisionObject", method(setCollisionObject)},
        {"setModel", method([](Node& node, Model* model) { node.setModel(model); })},
        {"setTag", method(setTag)},
        {"setTranslation", method([](Node& node, float x, float y, float z) { node.setTranslation(x, y, z); })},
    };
    registerClass("Node", members, nullptr, collect<Node>, {{"create", function(create)}});
}

void lua_Scene__register() {
    // A node doesn't hold its parent, so a script that keeps only its nodes would lose their scene at some later frame.
    const auto create = [] {
        // The local pointer holds the scene while keepUntilShutdown adds a second reference. That
        // one is not given up when the script's record is collected, so each scene made here lives
        // at least until Lua has been closed.
        RefPtr<Scene> scene = Scene::create();
        ScriptController::current().keepUntilShutdown(scene.get());
        return scene;
    };
    // The camera is taken by reference, so setActiveCamera always hands the scene an actual
    // camera; this binding has no way to clear it.
    const Functions members = {
        {"getActiveCamera", method([](Scene& scene) { return scene.getActiveCamera(); })},
        {"setActiveCamera", method([](Scene& scene, Camera& camera) { scene.setActiveCamera(&camera); })},
    };
    registerClass("Scene", members, nullptr, collect<Scene>, {{"create", function(create)}});
}

void lua_VertexFormat__register() {
    // There is no constructor or static, so a script gets its formats from Mesh's getVertexFormat.
    const Functions members = {
        {"getVertexSize", method([](VertexFormat& format) { return format.getVertexSize(); })},
    };
    registerClass("VertexFormat", members, nullptr, collect<VertexFormat>, {});
}

} // namespace gameplay
