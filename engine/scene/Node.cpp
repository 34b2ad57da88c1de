/*
 * Keeps a tree in which a parent holds references to its children, while a child has a plain
 * pointer back and its index among its siblings. A node stores its translation relative to its
 * parent, and the world position is summed up whenever it is needed. Changes of parent or
 * translation made by scripts end in `moveBodies`, which carries the physics bodies along.
 * `followBody` is the opposite path, from a body to its node.
 */
#include "scene/Node.h"

#include "core/Error.h"

#include <utility>

// Scripts can build trees of any depth, so nothing here recurses.
namespace gameplay {

RefPtr<Node> Node::create(const char* id) {
    auto node = RefPtr<Node>::adopt(new Node);
    node->setId(id ? id : "");
    return node;
}

Node::~Node() {
    releaseModel();
    setCollisionObject(PhysicsCollisionObject::NONE);
    // Grandchildren join this list, so a chain of 100000 nodes is freed by one loop and not by as
    // many nested destructors, which could exhaust the stack.
    while (!children_.empty()) {
        const RefPtr<Node> child = std::move(children_.back());
        children_.pop_back();
        child->parent_ = nullptr;
        // The local reference counts as one, so a higher count means that something else holds the
        // child. It lives on as a root, and its bodies must move since its world position no
        // longer includes this node's.
        if (child->getRefCount() > 1) {
            child->moveBodies();
            continue;
        }
        // It is about to go too, so take over the release of its children.
        for (RefPtr<Node>& grandchild : std::exchange(child->children_, {}))
            children_.push_back(std::move(grandchild));
    }
}

const std::string* Node::getTag(std::string_view name) const {
    const auto tag = tags_.find(name);
    return tag == tags_.end() ? nullptr : &tag->second;
}

void Node::setTag(std::string_view name, std::string_view value) {
    if (const auto tag = tags_.find(name); tag != tags_.end())
        tag->second = value;
    else
        tags_.emplace(name, value);
}

void Node::setUserPointer(void* pointer, void (*cleanUp)(void*)) {
    // Resetting to the same pointer would clean up an object that is still in use.
    if (pointer != userPointer_.get())
        userPointer_.reset(pointer);
    // This comes after the reset, which must call the old clean-up for the old pointer.
    userPointer_.get_deleter() = cleanUp;
}

void Node::addChild(Node* child) {
    for (const Node* above = this; above; above = above->parent_)
        if (above == child)
            throw Error("A node can't be a child of itself or of one of its descendants.");
    // Leaving the old parent may drop the last other reference, so one is held until the new
    // parent has its own.
    const RefPtr<Node> held(child);
    child->leaveParent();
    child->parent_ = this;
    // Read after leaving, because the old parent may be this same node: adding the first of three
    // children again leaves two, so it gets index 2.
    child->indexInParent_ = children_.size();
    children_.push_back(held);
    child->moveBodies();
}

void Node::removeChild(Node* child) {
    if (child->parent_ != this)
        return;
    const RefPtr<Node> held(child);
    child->leaveParent();
    child->moveBodies();
}

void Node::leaveParent() {
    if (!parent_)
        return;
    std::vector<RefPtr<Node>>& siblings = std::exchange(parent_, nullptr)->children_;
    siblings.erase(siblings.begin() + static_cast<ptrdiff_t>(indexInParent_));
    // Later siblings have moved down a place. If index 1 of four leaves, those that were at 2 and
    // 3 become 1 and 2.
    for (size_t i = indexInParent_; i < siblings.size(); ++i)
        siblings[i]->indexInParent_ = i;
}

Vector3 Node::getWorldTranslation() const {
    Vector3 sum(0);
    for (const Node* above = this; above; above = above->parent_)
        sum += above->translation_;
    return sum;
}

void Node::setTranslation(float x, float y, float z) {
    if (!isFinite({x, y, z}))
        throw Error("A node's translation must be finite.");
    translation_ = {x, y, z};
    moveBodies();
}

void Node::moveBodies() {
    for (std::vector<Node*> pending{this}; !pending.empty();) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node->body_)
            node->body_->moveTo(node->getWorldTranslation());
        // A child's world position includes this node's, so its body has to move even though its
        // own translation is unchanged.
        for (const RefPtr<Node>& child : node->children_)
            pending.push_back(child.get());
    }
}

void Node::followBody(const Vector3& worldTranslation) {
    // With the parent at (2, 0, 0) in the world, a body at (5, 0, 0) gives the translation (3, 0,
    // 0).
    if (isFinite(worldTranslation)) // An absurd mass or size makes Bullet overflow.
        translation_ = parent_ ? worldTranslation - parent_->getWorldTranslation() : worldTranslation;
}

void Node::setModel(Model* model) {
    if (model && model->node_ && model->node_ != this)
        throw Error("The model belongs to another node. Make a second one with Model.create(model:getMesh()).");
    RefPtr<Model> held(model); // It may be the one that is released.
    releaseModel();
    model_ = std::move(held);
    if (model_)
        model_->node_ = this;
}

void Node::releaseModel() {
    // A script may keep the model after this, and its plain pointer must not outlive the node.
    if (model_)
        model_->node_ = nullptr;
    model_ = nullptr;
}

PhysicsRigidBody* Node::setCollisionObject(PhysicsCollisionObject::Type type, PhysicsCollisionShape::Definition shape,
                                           const PhysicsRigidBody::Parameters& parameters) {
    if (body_)
        body_->leaveWorld(); // A script may still hold it.
    // Cleared before the new body is made, so if that throws, the node is left without one.
    body_ = nullptr;
    if (type == PhysicsCollisionObject::RIGID_BODY)
        body_ = RefPtr<PhysicsRigidBody>::adopt(new PhysicsRigidBody(*this, std::move(shape), parameters));
    return body_.get();
}

} // namespace gameplay
