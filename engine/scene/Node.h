#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "physics/PhysicsRigidBody.h"
#include "scene/Model.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

/// A place in a scene, relative to its parent, that can hold a model and a collision object.
class Node : public Ref {
public:
    /// A null id is an empty one.
    static RefPtr<Node> create(const char* id = nullptr);

    const std::string& getId() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    /// Null if the node has no such tag.
    const std::string* getTag(std::string_view name) const;
    void setTag(std::string_view name, std::string_view value);

    void* getUserPointer() const { return userPointer_.get(); }
    /// `cleanUp` is called with the pointer when a different one replaces it, or when the node is destroyed.
    void setUserPointer(void* pointer, void (*cleanUp)(void*));

    /// Makes `child` the last child, and holds a reference to it. It leaves any parent that it had.
    /// Throws `Error` if that would make a node its own ancestor.
    void addChild(Node* child);
    /// Does nothing if `child` is not a child of this node.
    void removeChild(Node* child);
    Node* getParent() const { return parent_; }
    Node* getFirstChild() const { return childAt(0); }
    Node* getNextSibling() const { return parent_ ? parent_->childAt(indexInParent_ + 1) : nullptr; }

    const Vector3& getTranslation() const { return translation_; }
    Vector3 getWorldTranslation() const;
    /// The bodies at and below the node move with it. Throws `Error` unless the translation is finite.
    void setTranslation(float x, float y, float z);

    Model* getModel() const { return model_.get(); }
    /// Releases the previous model; null leaves the node without one. Throws `Error` for another node's model.
    void setModel(Model* model);

    PhysicsRigidBody* getCollisionObject() const { return body_.get(); }
    /// Takes the previous object out of the world, then makes a new one where the node is, unless `type` is `NONE`.
    PhysicsRigidBody* setCollisionObject(PhysicsCollisionObject::Type type,
                                         PhysicsCollisionShape::Definition shape = {},
                                         const PhysicsRigidBody::Parameters& parameters = {});

protected:
    Node() = default;
    ~Node() override;

private:
    friend class PhysicsRigidBody;

    Node* childAt(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    /// The caller must hold a reference, since the parent's is released.
    void leaveParent();
    void releaseModel();
    /// Puts the bodies at and below the node where their nodes now are.
    void moveBodies();
    /// Goes where the node's own body has gone. The bodies below it are their own masters, and stay.
    void followBody(const Vector3& worldTranslation);

    std::string id_;
    std::map<std::string, std::string, std::less<>> tags_;
    std::unique_ptr<void, void (*)(void*)> userPointer_{nullptr, nullptr};
    Node* parent_ = nullptr;
    size_t indexInParent_ = 0;
    std::vector<RefPtr<Node>> children_;
    Vector3 translation_{0};
    RefPtr<Model> model_;
    RefPtr<PhysicsRigidBody> body_;
};

} // namespace gameplay
