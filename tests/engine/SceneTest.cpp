/*
 * Tests the node tree and the camera without running a game. The node tests cover the order of
 * children, moves between parents, and what is released when a tree goes away. The camera test
 * sends window points through a pick ray and back.
 */
#include "scene/Scene.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace gameplay {
namespace {

// Joins the ids in sibling order, so a single comparison checks both which children there are and
// their order.
std::string childIds(const Node& node) {
    std::string ids;
    for (const Node* child = node.getFirstChild(); child; child = child->getNextSibling())
        ids += child->getId();
    return ids;
}

TEST(Node, ChildrenKeepTheirOrderAndCanMoveButNeverFormALoop) {
    const RefPtr<Node> root = Node::create();
    for (const char* id : {"a", "b", "c", "d"})
        root->addChild(Node::create(id).get());
    Node* a = root->getFirstChild();
    Node* b = a->getNextSibling();
    root->setTranslation(1, 0, 0);
    a->setTranslation(0, 2, 0);
    b->setTranslation(0, 0, 3);

    a->addChild(b);
    // The translations of root, a and b add up: (1, 0, 0) + (0, 2, 0) + (0, 0, 3).
    EXPECT_EQ(b->getWorldTranslation(), Vector3(1, 2, 3));
    // Adding a child again moves it to the end, hence "cda" below.
    root->addChild(a);
    root->removeChild(b); // No longer its child.
    EXPECT_EQ(childIds(*root), "cda");
    EXPECT_EQ(childIds(*a), "b");
    // The root is above b by way of a, so this would close a loop.
    EXPECT_THROW(b->addChild(root.get()), Error);
}

TEST(Node, ATreeOfAnyDepthCleansUpEachUserPointerOnceAndSparesNodesThatAreHeld) {
    constexpr int depth = 1 << 18;
    int cleanUps = 0;
    int replaced = 0;
    const auto count = [](void* counter) { ++*static_cast<int*>(counter); };
    std::vector<RefPtr<Node>> chain(depth);
    for (RefPtr<Node>& node : chain) {
        node = Node::create();
        // The second call replaces the pointer and so cleans up the first. The third sets the same
        // pointer again and must not clean it up, or cleanUps would end above depth.
        node->setUserPointer(&replaced, count);
        node->setUserPointer(&cleanUps, count);
        node->setUserPointer(&cleanUps, count);
    }
    // With four nodes, the first pass hangs 1 under 0 and 3 under 2, and the second hangs 2 under
    // 1.
    for (int length = 1; length < depth; length *= 2) // Joining short chains first is far quicker.
        for (int i = length; i < depth; i += 2 * length)
            chain[i - 1]->addChild(chain[i].get());
    const RefPtr<Node> held = Node::create();
    held->addChild(Node::create("kept").get());
    chain.back()->addChild(held.get());

    // The nodes now live only through their parents, so dropping the first one releases the whole
    // chain at once. At this depth, a clean-up that called itself for each child could use up the
    // stack.
    chain.resize(1);
    chain.clear();
    EXPECT_EQ(replaced, depth);
    EXPECT_EQ(cleanUps, depth);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(childIds(*held), "kept");
}

TEST(Camera, APickRayIsDrawnAtThePointThatItWasPickedThrough) {
    const Vector2 window(800, 450);
    const RefPtr<Camera> camera = Camera::createPerspective(50, 0.5F, 1000);
    for (const Vector3 target : {Vector3(40, 2, -7), Vector3(5, -10, 9)}) { // The second is straight down.
        camera->lookAt({5, 30, 9}, target);
        for (const Vector2 point : {Vector2(400, 225), Vector2(0, 0), Vector2(710, 390)}) {
            const Ray ray = camera->pickRay(window, point);
            const Vector4 clip =
                camera->getViewProjection(window) * Vector4(ray.getOrigin() + ray.getDirection() * 50.0F, 1);
            // Dividing by w gives -1 to 1 across the window, so 0 lands on 400 of 800. The y axis
            // is flipped because window points count downwards.
            EXPECT_NEAR((1 + clip.x / clip.w) / 2 * window.x, point.x, 0.01);
            EXPECT_NEAR((1 - clip.y / clip.w) / 2 * window.y, point.y, 0.01);
        }
    }
}

} // namespace
} // namespace gameplay
