#include "OrvalisCore/QuadMerger.h"

#include <limits>

namespace orvalis {
namespace {

/// Takes the place of a quad that has been absorbed, until the pass ends. It shares an edge with nothing.
constexpr uint32_t noVertex = std::numeric_limits<uint32_t>::max();
constexpr Quad absorbed{{noVertex, noVertex, noVertex, noVertex}};

/// Whether `s` lies against the whole of the edge of `q` that runs from corner `edge` to the next. The two are wound
/// the same way, so it would be the opposite edge of `s`, backwards.
bool sharesEdge(const Quad& q, const Quad& s, unsigned edge) {
    return q.vertices[edge] == s.vertices[(edge + 3) % 4] && q.vertices[(edge + 1) % 4] == s.vertices[(edge + 2) % 4];
}

} // namespace

bool mergeQuads(Quad& q, const Quad& s) {
    for (const unsigned edge : {3, 2, 1, 0}) {
        if (sharesEdge(q, s, edge)) {
            q.vertices[edge] = s.vertices[edge];
            q.vertices[(edge + 1) % 4] = s.vertices[(edge + 1) % 4];
            return true;
        }
    }
    return false;
}

uint32_t QuadMerger::findPartner(const std::vector<Quad>& list, const Quad& q, uint32_t after) const {
    // A partner has its corner 0 or its corner 2 on corner 1 or corner 3 of q: one candidate for each edge.
    const Corner& second = corners_[q.vertices[1]];
    const Corner& fourth = corners_[q.vertices[3]];
    const std::array<uint32_t, 4> candidates = {second.asThird, second.asFirst, fourth.asFirst, fourth.asThird};

    auto first = static_cast<uint32_t>(list.size());
    for (unsigned edge = 0; edge < 4; ++edge) {
        const uint32_t s = candidates[edge];
        if (s > after && s < first && sharesEdge(q, list[s], edge))
            first = s;
    }
    return first;
}

bool QuadMerger::mergeQuadList(std::vector<Quad>& list) {
    const auto count = static_cast<uint32_t>(list.size());
    for (uint32_t i = 0; i < count; ++i) {
        corners_[list[i].vertices[0]].asFirst = i;
        corners_[list[i].vertices[2]].asThird = i;
    }

    // Only quads ahead of q are looked up, and those have not grown yet, so the table stays good for the whole pass.
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Quad q = list[i];
        if (q.vertices[0] == noVertex)
            continue;
        for (uint32_t s = findPartner(list, q, i); s < count; s = findPartner(list, q, s)) {
            mergeQuads(q, list[s]);
            list[s] = absorbed;
        }
        list[kept++] = q;
    }
    list.resize(kept);
    return kept < count;
}

} // namespace orvalis
