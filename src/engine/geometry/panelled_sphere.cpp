/*
 * Makes a ball out of separate slightly domed panels with sunken, darker seams. The corners of the
 * panels come from cutting the edges of an icosahedron at their thirds, and AddPanel turns each
 * set of corners into a grid that runs from the seam to the middle. The panels all run the same
 * way round, because FaceOutward at the end can flip just the whole ball.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/geometry/shapes.h"

namespace korvalen {
namespace {

// From a panel's seam to its middle: how far in, how high above the centre of a unit sphere, and how bright.
struct PanelRing {
    float inward, height, brightness;
};
// Neighbouring panels share the height of the first ring, so they meet along the seam.
constexpr std::array<PanelRing, 4> kPanelRings{
    {{0, 0.982F, 0.45F}, {0.09F, 0.997F, 1}, {0.5F, 1.002F, 1}, {1, 1.004F, 1}}};

// The twelve points lie on three crossed rectangles, which makes every edge 2 long.
std::vector<Vec3> IcosahedronPoints() {
    std::vector<Vec3> points;
    for (float a : {-1.0F, 1.0F}) {
        for (float b : {-std::numbers::phi_v<float>, std::numbers::phi_v<float>}) {
            points.insert(points.end(), {{0, a, b}, {a, b, 0}, {b, 0, a}});
        }
    }
    return points;
}

bool AreNeighbours(Vec3 a, Vec3 b) {
    // The next larger distance between two points is about 3.24, so the tolerance cannot let in a
    // wrong pair.
    return std::abs(glm::distance(a, b) - 2) < 0.01F;
}

Vec3 ThirdOfTheWay(Vec3 from, Vec3 to) {
    return glm::mix(from, to, 1.0F / 3);
}

void AddPanel(Geometry& sphere, std::vector<Vec3> corners, float radius, int material) {
    Vec3 middle(0);
    for (Vec3 corner : corners) middle += corner / static_cast<float>(corners.size());
    const Vec3 right = glm::normalize(corners.front() - middle);
    // `right` and `up` span the panel's plane and `middle` is perpendicular to it, so the sort
    // below can use the corners without subtracting the middle.
    const Vec3 up = glm::cross(right, glm::normalize(middle));
    // The corners may come in any order, as those of the pentagons do, and must follow the rim
    // before they are joined.
    std::ranges::sort(corners, {},
                      [&](Vec3 corner) { return std::atan2(glm::dot(corner, up), glm::dot(corner, right)); });

    CornerGrid rows;
    for (const PanelRing& ring : kPanelRings) {
        std::vector<Corner>& row = rows.emplace_back();
        for (size_t half = 0; half <= corners.size() * 2; ++half) {
            // Even numbers give a corner and odd ones the middle of a side: 2 gives corner 1, and
            // 3 the point between corners 1 and 2. The last number wraps to corner 0 and closes
            // the ring.
            const Vec3 onSeam = (corners[half / 2 % corners.size()] + corners[(half + 1) / 2 % corners.size()]) / 2.0F;
            // In the last ring every point falls on the middle, so the quads there become
            // triangles.
            const Vec3 direction = glm::normalize(glm::mix(onSeam, middle, ring.inward));
            row.push_back({.position = direction * radius * ring.height, .tint = kWhite.Darker(1 - ring.brightness)});
        }
    }
    sphere.AddGrid(rows, material);
}

}  // namespace

// Cutting the tips off an icosahedron leaves a pentagon for each tip and a hexagon for each face.
Geometry MakePanelledSphere(float radius) {
    const std::vector<Vec3> tips = IcosahedronPoints();
    Geometry sphere;
    for (size_t i = 0; i < tips.size(); ++i) {
        std::vector<Vec3> pentagon;
        for (size_t j = 0; j < tips.size(); ++j) {
            if (!AreNeighbours(tips[i], tips[j])) continue;
            pentagon.push_back(ThirdOfTheWay(tips[i], tips[j]));
            // Asking for i < j < k finds each face once, while the pentagon still collects
            // neighbours with smaller numbers.
            for (size_t k = j + 1; i < j && k < tips.size(); ++k) {
                const Vec3 a = tips[i], b = tips[j], c = tips[k];
                if (!AreNeighbours(a, c) || !AreNeighbours(b, c)) continue;
                AddPanel(sphere,
                         {ThirdOfTheWay(a, b), ThirdOfTheWay(b, a), ThirdOfTheWay(b, c), ThirdOfTheWay(c, b),
                          ThirdOfTheWay(c, a), ThirdOfTheWay(a, c)},
                         radius, 0);
            }
        }
        AddPanel(sphere, pentagon, radius, 1);
    }
    return sphere.FaceOutward();
}

}  // namespace korvalen
