/*
 * Tests collision shapes made from a caller's own triangles by dropping a ball on them. A helper
 * builds the floor, with as many triangles as a test asks for, and the ball's height after some
 * simulated time tells whether the floor held it.
 */
#include "InGame.h"

#include <gtest/gtest.h>

namespace gameplay {
namespace {

/// A floor of one large triangle at y = 0. It comes last, after `triangles - 1` small ones far below, and is followed
/// by two indices that make no triangle.
RefPtr<Node> makeFloor(int32_t triangles) {
    const int32_t corners = 3 * triangles;
    // make_unique fills both arrays with zeros, so the two spare indices at the end are 0 and
    // refer to a real vertex.
    auto vertices = std::make_unique<float[]>(3 * corners);
    auto indices = std::make_unique<uint32_t[]>(corners + 2);
    for (int32_t i = 0; i < corners; ++i) {
        const bool isFloor = i >= corners - 3;
        // The floor's corners are (-50, 0, -50), (100, 0, -50) and (-50, 0, 100), which puts the
        // origin well inside. The small triangles form rows of 1500, so number 1500 starts the
        // second row.
        const Vector3 corner(i % 3 == 1 ? 2 : -1, 0, i % 3 == 2 ? 2 : -1);
        const Vector3 position = isFloor ? corner * 50.0F : corner + Vector3(i / 3 % 1500, -500, i / 3 / 1500);
        std::copy_n(&position.x, 3, &vertices[3 * i]);
        indices[i] = i;
    }
    RefPtr<Node> floor = Node::create();
    floor->setCollisionObject(
        PhysicsCollisionObject::RIGID_BODY,
        PhysicsCollisionShape::custom(std::move(vertices), corners, std::move(indices), corners + 2));
    return floor;
}

TEST(Physics, AFastBallLandsOnACustomShapeAndFollowsItWhenItsNodeMoves) {
    runInGame([] {
        const RefPtr<Node> parent = Node::create();
        const RefPtr<Node> floor = makeFloor(1);
        parent->addChild(floor.get());
        EXPECT_EQ(floor->getCollisionObject()->getCollisionShape()->getType(), PhysicsCollisionShape::SHAPE_MESH);

        const RefPtr<Node> ball = dropBall({0, 3000, 0}); // Arrives at four radii a step.
        simulate(35);
        EXPECT_NEAR(ball->getTranslation().y, 1, 0.05);
        EXPECT_TRUE(ball->getCollisionObject()->isSleeping());

        // The floor moves only because its parent does, and the sleeping ball has to wake and fall
        // from 1 to -9.
        parent->setTranslation(0, -10, 0);
        simulate(5);
        EXPECT_NEAR(ball->getTranslation().y, -9, 0.05);
    });
}

TEST(Physics, ACustomShapeMayHaveMoreTrianglesThanAQuantizedHierarchyCanNumber) {
    runInGame([] {
        // The floor triangle comes last and has the index 2097152, the first that doesn't fit in
        // 21 bits. If it were lost, the ball would fall through.
        const RefPtr<Node> floor = makeFloor((1 << 21) + 1);
        const RefPtr<Node> ball = dropBall({0, 5, 0});
        simulate(3);
        EXPECT_NEAR(ball->getTranslation().y, 1, 0.05);
    });
}

} // namespace
} // namespace gameplay
