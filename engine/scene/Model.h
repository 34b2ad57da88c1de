#pragma once

#include "graphics/Material.h"
#include "graphics/Mesh.h"

#include <string>

namespace gameplay {

class Node;

/// A mesh with a material, at the place of one node. Several models may share a mesh.
class Model : public Ref {
public:
    static RefPtr<Model> create(Mesh* mesh) { return RefPtr<Model>::adopt(new Model(mesh)); }

    Mesh* getMesh() const { return mesh_.get(); }
    Material* getMaterial() const { return material_.get(); }

    /// Gives all parts of the mesh the material in that file. It is a fatal error if that can't be loaded.
    void setMaterial(const std::string& path);

    /// Draws the model as the active camera of its node's scene sees it. Throws `Error` if one of those is missing.
    void draw() const;

private:
    friend class Node;

    explicit Model(Mesh* mesh) : mesh_(mesh) {}

    RefPtr<Mesh> mesh_;
    RefPtr<Material> material_;
    Node* node_ = nullptr; ///< Set and cleared by the node that holds the model.
};

} // namespace gameplay
