/*
 * Loads a model's material through the game's cache, and draws the mesh with it once the model's
 * node has led up to a scene and that scene to its active camera.
 */
#include "scene/Model.h"

#include "core/Error.h"
#include "core/Logger.h"
#include "platform/Game.h"
#include "scene/Scene.h"

#include <glm/ext/matrix_transform.hpp>

namespace gameplay {

void Model::setMaterial(const std::string& path) {
    try {
        material_ = Game::getInstance()->getMaterialCache().get(path);
    } catch (const Error& error) {
        fatalError("gameplay::Model::setMaterial",
                   std::string("Failed to create material for model.\n") + error.what());
    }
}

void Model::draw() const {
    if (!material_)
        throw Error("The model has no material. Call model:setMaterial(path) first.");
    const Scene* scene = node_ ? Scene::of(*node_) : nullptr;
    if (!scene)
        throw Error(
            "The model is not in a scene. Give it to a node, and add that or its root with scene:addChild(node).");
    const Camera* camera = scene->getActiveCamera();
    if (!camera)
        throw Error("The model's scene has no camera. Call scene:setActiveCamera(camera) first.");

    // The world matrix is a pure translation, summed over the node and those above it. `node_`
    // can't be null here, because without a node there is no scene and the check above has thrown.
    material_->bind(glm::translate(Matrix(1), node_->getWorldTranslation()),
                    camera->getViewProjection(Game::getInstance()->getWindowSize()), camera->getPosition());
    mesh_->draw();
}

} // namespace gameplay
