#pragma once

#include "scene/Camera.h"
#include "scene/Node.h"

namespace gameplay {

/// The top of a tree of nodes, with the camera that their models are drawn for.
class Scene : public Node {
public:
    static RefPtr<Scene> create() { return RefPtr<Scene>::adopt(new Scene); }

    /// The nearest scene at or above `node`, or null.
    static const Scene* of(const Node& node) {
        for (const Node* above = &node; above; above = above->getParent())
            if (const auto* scene = dynamic_cast<const Scene*>(above))
                return scene;
        return nullptr;
    }

    void setActiveCamera(Camera* camera) { camera_ = camera; }
    Camera* getActiveCamera() const { return camera_.get(); }

private:
    Scene() = default;

    RefPtr<Camera> camera_;
};

} // namespace gameplay
