/*
 * Tests applyBrush on a small terrain volume, by the weights it leaves, the region of the
 * smoothing buffer and the timestamps it hands out. The fixture gives each test a new volume and
 * an editor state that points to it. Most strokes are centred on `middle`, and at() reads along
 * the x axis through that point. The volume's timestamp serves as a count of the voxels edited, so
 * a stroke without effect must leave it alone.
 */
#include "Brush.h"
#include "VolumeTesting.h"
#include "VoxelTesting.h"

namespace orvalis {
namespace {

class Brush : public testing::Test {
protected:
    static constexpr Vector3f middle{10, 10, 10};

    SmoothTerrainVolume volume{0, 0, 0, 40, 20, 20, 8};
    EditorState editor{&volume, nullptr};

    TerrainVoxel at(int32_t x) const { return volume.store->getVoxelAt(x, 10, 10); }
    void fillWith(TerrainVoxel voxel) const {
        fill(*volume.store, [&](Vector3i) { return voxel; });
    }
};

TEST_F(Brush, EachKindChangesTheCentreAndTheRimAsItShould) {
    using enum BrushKind;
    // Strokes have radius 3 and material 2. At strength 100 the centre gains 255 and the rim 179,
    // about seven tenths; at strength 1 that is 3 and 2. In the second row 253 + 3 would pass 255,
    // so the centre gives up 3 of its first material, while 253 + 2 just fits at the rim. Painting
    // keeps the total: 9 + 1 + 9 and 7 + 4 + 8 are both 19.
    const struct {
        BrushKind kind;
        float strength, offset;
        TerrainVoxel before, centre, rim;
    } cases[] = {
        {AddMaterial, 1, 0, weights(9, 0, 0, 0), weights(9, 0, 3, 0), weights(9, 0, 2, 0)},
        {AddMaterial, 1, 0, weights(253, 0, 0, 0), weights(250, 0, 3, 0), weights(253, 0, 2, 0)},
        {AddMaterial, 100, 0, {}, weights(0, 0, 255, 0), weights(0, 0, 179, 0)},
        {AddMaterial, infinity, 0, {}, weights(0, 0, 255, 0), weights(0, 0, 255, 0)},
        {AddMaterial, -5, 0, weights(9, 0, 0, 0), weights(9, 0, 0, 0), weights(9, 0, 0, 0)},
        {SubtractMaterial, 1, 0, weights(9, 9, 0, 0), weights(7, 8, 0, 0), weights(8, 8, 0, 0)},
        {Paint, 1, 0, weights(9, 0, 1, 9), weights(7, 0, 4, 8), weights(8, 0, 3, 8)},
        {Smooth, 1, 0, weights(1, 2, 3, 4), weights(1, 2, 3, 4), weights(1, 2, 3, 4)},
        {Smooth, infinity, 0, weights(1, 2, 3, 4), weights(1, 2, 3, 4), weights(1, 2, 3, 4)},
        {Smooth, 1, -300, weights(1, 2, 3, 4), {}, {}},
        {Smooth, 1, infinity, {}, weights(255, 255, 255, 255), weights(255, 255, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        fillWith(c.before);
        applyBrush(middle, editor, 3, 2, c.kind, c.strength, 1, c.offset);
        EXPECT_EQ(at(10), c.centre);
        EXPECT_EQ(at(13), c.rim);
        // One voxel beyond the radius nothing may change.
        EXPECT_EQ(at(14), c.before);
    }
}

TEST_F(Brush, SmoothingBlendsTowardTheMeanFromBeforeTheStroke) {
    fillWith(weights(48, 0, 0, 0));
    volume.store->setVoxelAt(10, 10, 10, weights(100, 0, 0, 0)); // Makes the means around it 50.
    applyBrush(middle, editor, 2.5F, 0, BrushKind::Smooth, 1, 1, 0);
    // From 100 the centre goes 13 of the 50 steps toward the mean.
    EXPECT_EQ(at(10).weight(0), 87U);
    // The mean of 27 voxels is (26 * 48 + 100) / 27, or 49.9. Had the centre's new value of 87
    // been read, it would be 49.4 and round to 49.
    EXPECT_EQ(editor.smoothingBuffer->getVoxelAt(11, 11, 11).weight(0), 50U);
    EXPECT_EQ(editor.smoothingBuffer->validRegion(), (Region{{7, 7, 7}, {13, 13, 13}}));

    applyBrush({0, 0, 0}, editor, 2, 0, BrushKind::Smooth, 1, 1, 0);
    EXPECT_EQ(editor.smoothingBuffer->validRegion(), (Region{{0, 0, 0}, {2, 2, 2}}));
    // Just 8 of the 27 voxels around the corner are inside, which makes the mean about 14.
    EXPECT_LT(volume.store->getVoxelAt(0, 0, 0).weight(0), 48U) << "the outside counts as empty";
}

TEST_F(Brush, StampsAreThoseOfMarkingEachVoxelOfTheSphereInTurn) {
    // The same region and base node size give both octrees the same shape, so equal indices in the
    // two lists mean matching nodes.
    auto plain = makeVolume<SmoothTerrainVolume>(volume.store->validRegion(), volume.baseNodeSize);
    const std::vector<VolumeOctreeNode*> nodes = allNodes(*volume.octreeRoot);
    const std::vector<VolumeOctreeNode*> plainNodes = allNodes(*plain.octreeRoot);
    Random random;
    for (int i = 0; i < 40; ++i) {
        const Vector3f centre = random.point(-4, 24) + Vector3f{10, 0, 0};
        const float radius = random.real(0, 14);
        applyBrush(centre, editor, radius, 0, static_cast<BrushKind>(i % 4), 1, 1, 0);
        forEachPosition(plain.store->validRegion(), [&](Vector3i p) {
            // Each voxel in reach takes the next timestamp, so the brush has to leave the stamps
            // that this order of visits gives, however it finds them.
            if ((centre - toFloats(p)).lengthSquared() <= radius * radius)
                plain.octreeRoot->markAsModified(p.x, p.y, p.z, ++plain.timestamp);
        });
        ASSERT_EQ(volume.timestamp, plain.timestamp);
        for (size_t n = 0; n < nodes.size(); ++n)
            ASSERT_EQ(nodes[n]->dataLastModified, plainNodes[n]->dataLastModified);
    }
}

TEST_F(Brush, StrokesThatMakeNoSenseEditNothing) {
    for (const BrushKind kind : {BrushKind::AddMaterial, BrushKind::Smooth}) {
        for (const float x : {notANumber, infinity, -1e30F, 100.0F})
            applyBrush({x, 10, 10}, editor, 3, 0, kind, 1, 1, 0);
        for (const float radius : {notANumber, -3.0F, -infinity})
            applyBrush(middle, editor, radius, 0, kind, 1, 1, 0);
        // Materials run from 0 to 3, so 4 is out of range.
        applyBrush(middle, editor, 3, 4, kind, 1, 1, 0);
        applyBrush(middle, editor, 3, 0, kind, notANumber, 1, 0);
        applyBrush(middle, editor, 3, 0, kind, 1, notANumber, 0);
        applyBrush(middle, editor, 3, 0, kind, 1, 1, notANumber);
    }
    EXPECT_EQ(volume.timestamp, 0U);
}

TEST_F(Brush, ARadiusOfZeroReachesOneVoxelAndAHugeOneReachesAll) {
    applyBrush(middle, editor, 0, 1, BrushKind::AddMaterial, 10, 10, 0);
    EXPECT_EQ(volume.timestamp, 1U);
    EXPECT_EQ(at(10), weights(0, 255, 0, 0));
    for (const float radius : {1e30F, infinity})
        applyBrush(middle, editor, radius, 0, BrushKind::Smooth, 1, 1, 0);
    // Smoothing empty voxels leaves their weights as they are, yet each stroke still stamps every
    // voxel once.
    EXPECT_EQ(volume.timestamp, 1 + 2 * volume.store->validRegion().voxelCount());
}

} // namespace
} // namespace orvalis
