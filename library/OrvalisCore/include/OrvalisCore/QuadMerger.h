#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvalis {

/// A rectangle of cube faces: four vertex indices, counter-clockwise seen from the empty side.
struct Quad {
    std::array<uint32_t, 4> vertices;

    bool operator==(const Quad&) const = default;
};

/// Grows `q` to cover `s` as well if the two share a whole edge. A vertex belongs to one colour, so quads that share
/// vertices have the same colour.
bool mergeQuads(Quad& q, const Quad& s);

/// Merges the quads of one mesh, a list at a time. The quads of a list lie in one plane and face one way.
class QuadMerger {
public:
    explicit QuadMerger(size_t vertexCount) : corners_(vertexCount) {}

    /// One pass: each quad in turn goes through the quads after it, in order, and absorbs each one that shares a whole
    /// edge with it at that moment. Returns whether any was absorbed. Takes time linear in the length of the list.
    bool mergeQuadList(std::vector<Quad>& list);

private:
    /// Where in the list the quads are that have a certain vertex as corner 0 and as corner 2. Quads don't overlap, so
    /// there is at most one of each. Entries are never cleared; one left by another pass just fails the edge test.
    struct Corner {
        uint32_t asFirst = 0;
        uint32_t asThird = 0;
    };

    /// The first quad after position `after` that shares a whole edge with `q`, or the size of the list.
    uint32_t findPartner(const std::vector<Quad>& list, const Quad& q, uint32_t after) const;

    std::vector<Corner> corners_; ///< By vertex index.
};

} // namespace orvalis
