#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace gameplay {

/// The layout of a vertex: its elements in order, all floats, with no gaps.
class VertexFormat {
public:
    /// Doubles as the element's attribute location in every shader.
    enum Usage { POSITION, NORMAL, TEXCOORD0 };

    /// By `Usage`: what a vertex shader calls the element.
    static constexpr std::array<const char*, 3> attributeNames = {"a_position", "a_normal", "a_texCoord0"};

    struct Element {
        Usage usage;
        unsigned size; ///< In floats.

        bool operator==(const Element&) const = default;
    };

    VertexFormat(std::initializer_list<Element> elements) : elements_(elements) {}

    const std::vector<Element>& getElements() const { return elements_; }

    /// In bytes.
    size_t getVertexSize() const {
        size_t floats = 0;
        for (const Element& element : elements_)
            floats += element.size;
        return floats * sizeof(float);
    }

private:
    std::vector<Element> elements_;
};

} // namespace gameplay
