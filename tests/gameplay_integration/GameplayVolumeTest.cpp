/*
 * Tests how the volumes appear in the engine: as scene nodes, as models on the GPU and as bodies
 * in the physics world. Most tests fill a small terrain, call performUpdate with a threshold that
 * picks one level of the octree, and inspect each node. A change to the voxels shows in models and
 * bodies after the next update, so the tests update before they look.
 */
#include "GameplayColouredCubesVolume.h"
#include "GameplaySmoothTerrainVolumeEditor.h"
#include "InGame.h"
#include "MeshConversion.h"
#include "VectorConversion.h"
#include "VolumeTesting.h"
#include "graphics/MeshPart.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

namespace orvalis {
namespace {

using namespace gameplay;

// From here, these thresholds choose the nodes of height 0, 1 and 2 of a volume with a base node size of 8.
constexpr Vector3 farAway(0, 1000, 0);
constexpr std::array<float, 3> thresholdFor = {0, 0.04F, 1};

template <typename T>
std::vector<T> download(const GpuBuffer& buffer) {
    // Reads a whole buffer back from the GPU, which needs a current OpenGL context. The copy
    // target leaves the bindings for vertices and indices alone.
    GLint bytes = 0;
    glBindBuffer(GL_COPY_READ_BUFFER, buffer.handle());
    glGetBufferParameteriv(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &bytes);
    std::vector<T> contents(bytes / sizeof(T));
    glGetBufferSubData(GL_COPY_READ_BUFFER, 0, bytes, contents.data());
    return contents;
}

/// Ground up to y = 10.
RefPtr<GameplaySmoothTerrainVolume> makePlain() {
    auto terrain = GameplaySmoothTerrainVolume::create(-20, 0, -20, 10, 30, 10, 8);
    // The first weight falls by 30 a voxel, from 137 at y = 10 to 107 at y = 11. The clamp holds
    // it at 255 from y = 6 down and at 0 from y = 15 up.
    fill(*terrain->volume->store,
         [](Vector3i p) { return weights(std::clamp(137 + 30 * (10 - p.y), 0, 255), 0, 0, 0); });
    return terrain;
}

TEST(GameplayVolume, TheNodeTreeMirrorsTheOctree) {
    const auto cubes = GameplayColouredCubesVolume::create(0, 0, 0, 99, 49, 9, 32);
    // The root spans 128 voxels on each axis, from -13 to 114 on x, which is the base node size of
    // 32 doubled twice. The leaf below spans 32.
    EXPECT_EQ(cubes->rootNode->getId(), "LOD = 2, Region = (-13,-38,-58) to (114,89,69)");
    EXPECT_EQ(cubes->rootNode->getFirstChild()->getFirstChild()->getId(),
              "LOD = 0, Region = (-13,-6,-26) to (18,25,5)");
    for (const VolumeOctreeNode* node : allNodes(*cubes->volume->octreeRoot)) {
        EXPECT_EQ(node->sceneNode->getWorldTranslation(), toEngine(toFloats(node->region.lower)));
        // Walks the scene node's children in step with the octree's. The assertion stops the
        // lambda before it would follow a null sibling, and the null expected at the end rules out
        // extra children.
        const Node* mirror = node->sceneNode->getFirstChild();
        node->forEachChild([&](const VolumeOctreeNode& child) {
            ASSERT_EQ(mirror, child.sceneNode);
            mirror = mirror->getNextSibling();
        });
        EXPECT_EQ(mirror, nullptr);
    }
}

TEST(GameplayVolume, ModelsHaveTheExactVertexLayouts) {
    runInGame([] {
        using Elements = std::vector<VertexFormat::Element>;
        CubeMesh cubes;
        // The position's fourth float carries the colour: the channels 1, 2, 3 and 4 pack into
        // 0x1234, which is 4660.
        cubes.vertices = {{{0.5F, -0.5F, 70}, Colour::fromChannels(1, 2, 3, 4)}, {{1, 2, 3}, Colour(0xFFFF)}};
        cubes.indices = {1, 0, 1};
        const RefPtr<Mesh> cubeMesh = buildCubicModel(cubes)->getMesh();
        EXPECT_EQ(cubeMesh->getVertexFormat().getElements(), (Elements{{VertexFormat::POSITION, 4}}));
        EXPECT_EQ(download<float>(cubeMesh->getVertexBuffer()),
                  (std::vector<float>{0.5, -0.5, 70, 4660, 1, 2, 3, 65535}));
        EXPECT_EQ(download<uint32_t>(cubeMesh->getPart(0)->getIndexBuffer()), cubes.indices);
        // One vertex has z = 70, so this box isn't measured from the vertices.
        EXPECT_EQ(cubeMesh->getBoundingBox().max, Vector3(16));

        SmoothMesh smooth;
        // The weights are scaled to length 1: 30 and 40 have the length 50 and become 0.6 and 0.8.
        // Weights that are all 0 must stay 0 and not be divided by their length.
        smooth.vertices = {{{1, 2, 3}, {4, 5, 6}, weights(0, 30, 0, 40)}, {{7, 8, 9}, {0, 0, 0}, weights(0, 0, 0, 0)}};
        smooth.indices = {0, 1, 0};
        const RefPtr<Mesh> smoothMesh = buildSmoothModel(smooth)->getMesh();
        EXPECT_EQ(smoothMesh->getVertexFormat().getElements(),
                  (Elements{{VertexFormat::POSITION, 4}, {VertexFormat::TEXCOORD0, 4}, {VertexFormat::NORMAL, 3}}));
        EXPECT_EQ(download<float>(smoothMesh->getVertexBuffer()),
                  (std::vector<float>{1, 2, 3, 1, 0, 0.6F, 0, 0.8F, 4, 5, 6, 7, 8, 9, 1, 1, 0, 0, 0, 0, 0, 0}));
    });
}

TEST(GameplayVolume, AnUpdateTagsEveryNodeAndGivesModelsAndBodiesToThoseItBuilt) {
    runInGame([] {
        const auto terrain = makePlain();
        SmoothTerrainVolume& volume = *terrain->volume;
        // So close to the largest value, the timestamp wraps round to 0 during the test. The
        // unsigned subtraction below still gives the right difference.
        volume.timestamp = UINT32_MAX - 5;
        const Material* material = Game::getInstance()->getMaterialCache().get("res/SmoothTerrain.material");
        for (int level = 0; level <= 2; ++level) {
            const Timestamp before = volume.timestamp;
            terrain->performUpdate(farAway, thresholdFor[level]);
            terrain->performUpdate(farAway, thresholdFor[level]);
            // There are 64, 8 and 1 nodes at the heights 0, 1 and 2, so the differences are 128,
            // 16 and 2 over both updates.
            EXPECT_EQ(volume.timestamp - before, 2 * (64U >> 3 * level)) << "one for each build, one for each sync";
            for (const VolumeOctreeNode* node : allNodes(*volume.octreeRoot)) {
                const Model* model = node->sceneNode->getModel();
                EXPECT_EQ(*node->sceneNode->getTag("RenderThisNode"), node->height == level ? "t" : "f");
                // Models built for lower levels are kept when a higher one is chosen. Nodes that
                // start above the ground at y = 10 have nothing to show and get none.
                EXPECT_EQ(model != nullptr, node->height <= level && node->region.lower.y <= 10);
                // Bodies go with height 1 alone, even while another level is being drawn.
                EXPECT_EQ(node->sceneNode->getCollisionObject() != nullptr, model && node->height == 1);
                EXPECT_TRUE(!model || model->getMaterial() == material);
            }
        }
    });
}

TEST(GameplayVolume, ABallRestsOnTheTerrainAndWakesWhenItIsLoweredAndWhenItIsGone) {
    runInGame([] {
        const auto terrain = makePlain();
        GameplaySmoothTerrainVolumeEditor editor(terrain.get());
        const RefPtr<Node> ball = dropBall({-12, 20, 3});
        // The update comes first, so that the ball meets the new bodies during the simulation.
        // Level 1 is the one whose nodes get bodies.
        const auto settle = [&] {
            terrain->performUpdate(farAway, thresholdFor[1]);
            simulate(6);
            return ball->getTranslation().y;
        };
        EXPECT_NEAR(settle(), 11, 0.05);
        ASSERT_TRUE(ball->getCollisionObject()->isSleeping());

        // Dividing by 2.55 turns 60 of 255 into a percentage. At 30 a voxel, 60 lowers the ground
        // by two, and the resting ball goes from 11 to 9.
        editor.subtractMaterial({0, 10, 0}, 1e6, 60 / 2.55F, 1); // Two voxels off everywhere.
        EXPECT_NEAR(settle(), 9, 0.05);
        ASSERT_TRUE(ball->getCollisionObject()->isSleeping());

        // This takes away all the ground that is left, so nothing stops the ball.
        editor.subtractMaterial({0, 10, 0}, 1e6, 100, 2);
        EXPECT_LT(settle(), -50);
        for (const VolumeOctreeNode* node : allNodes(*terrain->volume->octreeRoot))
            EXPECT_FALSE(node->sceneNode->getModel() || node->sceneNode->getCollisionObject());
    });
}

TEST(GameplayVolume, WhatIsReplacedOrLeftBehindIsReleased) {
    runInGame([] {
        const PhysicsController& physics = Game::getInstance()->getPhysicsController();
        auto terrain = makePlain();
        terrain->performUpdate(farAway, thresholdFor[1]);
        // Holding the node and its model lets the test read their reference counts after the
        // terrain has let go of them.
        const RefPtr<Node> node = terrain->rootNode->getFirstChild();
        const RefPtr<Model> oldModel = node->getModel();
        // Of the eight nodes at height 1, the lower four contain ground, and each has a shape.
        EXPECT_EQ(physics.getShapeCount(), 4U);

        // Marks everything with a newer timestamp, so the next update builds each model again
        // although no voxel has changed.
        terrain->volume->octreeRoot->markAsModified(terrain->volume->store->validRegion(),
                                                    ++terrain->volume->timestamp);
        terrain->performUpdate(farAway, thresholdFor[1]);
        // A count of 1 is the test's own reference; the node must have dropped its own.
        EXPECT_EQ(oldModel->getRefCount(), 1U);
        EXPECT_EQ(oldModel->getMesh()->getRefCount(), 1U);
        EXPECT_EQ(node->getModel()->getRefCount(), 1U);
        EXPECT_EQ(physics.getShapeCount(), 4U);

        terrain = nullptr;
        EXPECT_EQ(node->getRefCount(), 1U);
        // The node that the test still holds keeps its body, and with it one shape.
        EXPECT_EQ(physics.getShapeCount(), 1U);
    });
}

} // namespace
} // namespace orvalis
