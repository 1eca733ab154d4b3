/*
 * Turns the data of one model part into a mesh. ReadShape picks a reader by the part's shape name;
 * the reader checks its input, fills in defaults and calls a mesh builder. Readers number
 * materials locally, with 0 for the part's own and 1 upwards for further names they return.
 * ReadShape then replaces those local numbers with the caller's and smooths the mesh as its last
 * step.
 */
#include "engine/model/shape_reader.h"

#include <cmath>

#include "engine/geometry/loft.h"
#include "engine/geometry/outline.h"
#include "engine/geometry/shapes.h"

namespace korvalen {
namespace {

// Upper limit for the counts that CountOr reads from the data. The built-in defaults do not pass
// through this check.
constexpr int kMostSteps = 128;
constexpr int kRoundSegments = 14;
constexpr int kTubeSegments = 8;
constexpr int kBevelSteps = 2;
constexpr int kCornerSteps = 3;
constexpr int kSectionPoints = 7;

enum class Axis { X, Y, Z };

// A shape whose triangles have material 0, or 1 and up for the names in `otherMaterials`.
struct Shape {
    Geometry geometry;
    std::vector<DataNode> otherMaterials;
};

// The by-value parameter doubles as the result: it holds the caller's default until GetOptional
// finds the key.
float NumberOr(const DataNode& node, std::string_view key, float value) {
    node.GetOptional(key, value);
    return value;
}

// The test is written as "above 0" so that zero, negative numbers and NaN all fail it.
float Positive(const DataNode& node) {
    node.Require(node.AsFloat() > 0, "must be above 0");
    return node.AsFloat();
}

int CountOr(const DataNode& node, std::string_view key, int least, int usual) {
    const auto count = node.Find(key);
    return count ? count->AsInt(least, kMostSteps) : usual;
}

Axis AxisOr(const DataNode& part, Axis usual) {
    const auto axis = part.Find("axis");
    return axis ? axis->AsOneOf<Axis>({{"x", Axis::X}, {"y", Axis::Y}, {"z", Axis::Z}}) : usual;
}

// Gives back all entries, not just the first `count`, so that a caller can look for optional ones
// after them.
std::vector<DataNode> AtLeast(const DataNode& list, size_t count) {
    std::vector<DataNode> elements = list.Elements();
    list.Require(elements.size() >= count, "needs at least " + std::to_string(count) + " entries");
    return elements;
}

// An open outline needs 2 points and a closed one 3. A point is [x, y] or [x, y, rounding]: [1, 2]
// keeps a sharp corner with rounding 0, while [1, 2, 0.5] passes 0.5 to RoundCorners. A third
// number that is given must be above 0, so a sharp corner is written by leaving it out.
std::vector<Vec2> ReadOutline(const DataNode& part, std::string_view key, bool closed) {
    std::vector<OutlinePoint> points;
    for (const DataNode& point : AtLeast(part[key], closed ? 3 : 2)) {
        const std::vector<DataNode> numbers = AtLeast(point, 2);
        points.push_back({{numbers[0].AsFloat(), numbers[1].AsFloat()}, numbers.size() > 2 ? Positive(numbers[2]) : 0});
    }
    return RoundCorners(points, closed, CountOr(part, "cornerSteps", 1, kCornerSteps));
}

// Narrows and shifts a shape more and more from its bottom to its top.
Geometry Tapered(const Geometry& shape, float height, Vec2 taper, Vec2 lean) {
    Geometry tapered;
    for (Triangle triangle : shape.triangles) {
        for (Corner& corner : triangle.corners) {
            // This needs a shape centred on y = 0: the share is 0 at -height / 2 and 1 at height /
            // 2. With taper 0.5 and lean 0.2, a top corner at x = 1 moves to 1 * 0.5 + 0.2 = 0.7,
            // while the bottom stays as it was.
            const float share = corner.position.y / height + 0.5F;
            const Vec2 level =
                Vec2(corner.position.x, corner.position.z) * glm::mix(Vec2(1), taper, share) + lean * share;
            corner.position = {level.x, corner.position.y, level.y};
        }
        tapered.AddTriangle(triangle.corners[0], triangle.corners[1], triangle.corners[2]);
    }
    return tapered;
}

Shape ReadBox(const DataNode& part) {
    const std::vector<DataNode> sides = part["size"].Elements(3);
    const Vec3 size(Positive(sides[0]), Positive(sides[1]), Positive(sides[2]));
    // With these defaults, Tapered leaves every corner where it is.
    Vec2 taper(1), lean(0);
    part.GetOptional("taper", taper);
    part.GetOptional("lean", lean);
    const Geometry box =
        MakeBox(size, std::max(NumberOr(part, "bevel", 0), 0.0F), CountOr(part, "bevelSteps", 1, kBevelSteps));
    return {Tapered(box, size.y, taper, lean)};
}

// Shared by lathes and cylinders, whose profiles are turned around the y axis first and then laid
// along the axis asked for.
Shape Swept(const DataNode& part, std::span<const Vec2> profile) {
    Geometry lathe = MakeLathe(profile, CountOr(part, "segments", 3, kRoundSegments), NumberOr(part, "arc", 360));
    const Axis axis = AxisOr(part, Axis::Y);
    // glm takes matrices column by column, so this sends y to x and x to -y. The one for Z sends y
    // to z and z to -y. Both are pure rotations, so neither mirrors the mesh.
    if (axis == Axis::X) lathe.Transform(Mat4(glm::mat3(0, -1, 0, 1, 0, 0, 0, 0, 1)));
    if (axis == Axis::Z) lathe.Transform(Mat4(glm::mat3(1, 0, 0, 0, 0, 1, 0, -1, 0)));
    return {lathe};
}

Shape ReadLathe(const DataNode& part) {
    return Swept(part, ReadOutline(part, "profile", false));
}

Shape ReadCylinder(const DataNode& part) {
    const float radius = Positive(part["radius"]);
    const float top = Positive(part["height"]) / 2;
    const float bevel = NumberOr(part, "bevel", 0);
    // The profile runs from the centre of the bottom to the centre of the top, which closes both
    // ends. Radius 1 and height 2 give (0, -1), (1, -1), (1, 1), (0, 1). Only the two rim corners
    // take the bevel; a different top radius makes the side slope.
    const std::array<OutlinePoint, 4> profile{
        {{{0, -top}}, {{radius, -top}, bevel}, {{NumberOr(part, "topRadius", radius), top}, bevel}, {{0, top}}}};
    return Swept(part, RoundCorners(profile, false, CountOr(part, "bevelSteps", 1, kBevelSteps)));
}

Shape ReadSphere(const DataNode& part) {
    return {MakeSphere(Positive(part["radius"]), CountOr(part, "segments", 4, kRoundSegments))};
}

Shape ReadPanelledSphere(const DataNode& part) {
    // The name under "pentagons" becomes local material 1, beside the part's own 0.
    return {MakePanelledSphere(Positive(part["radius"])), {part["pentagons"]}};
}

Shape ReadPlane(const DataNode& part) {
    return {MakePlane(part["size"].As<Vec2>())};
}

Shape ReadExtrusion(const DataNode& part) {
    Geometry slab = MakeExtrusion(ReadOutline(part, "outline", true), Positive(part["depth"]),
                                  NumberOr(part, "bevel", 0), CountOr(part, "bevelSteps", 1, kBevelSteps));
    const Axis axis = AxisOr(part, Axis::Z);
    // Swaps x and z, so (1, 2, 3) becomes (3, 2, 1). The matrix for Y swaps y and z and gives (1,
    // 3, 2).
    if (axis == Axis::X) slab.Transform(Mat4(glm::mat3(0, 0, 1, 0, 1, 0, 1, 0, 0)));
    if (axis == Axis::Y) slab.Transform(Mat4(glm::mat3(1, 0, 0, 0, 0, 1, 0, 1, 0)));
    return {slab};
}

Shape ReadTube(const DataNode& part) {
    std::vector<Vec3> path;
    for (const DataNode& point : AtLeast(part["path"], 2)) {
        // Two equal neighbours would leave a stretch without a direction. Only neighbours are
        // compared, so a path may come back to an earlier place.
        point.Require(path.empty() || path.back() != point.As<Vec3>(), "repeats the point before it");
        path.push_back(point.As<Vec3>());
    }
    bool closed = false;
    part.GetOptional("closed", closed);
    const float radius = Positive(part["radius"]);
    return {MakeTube(SmoothCurve(path, CountOr(part, "steps", 1, 1), closed), radius,
                     NumberOr(part, "endRadius", radius), CountOr(part, "segments", 3, kTubeSegments))};
}

// Half of a shape between an ellipse and a rectangle.
std::vector<Vec2> RoundedSectionPoints(const DataNode& section) {
    const float bottom = section["bottom"].AsFloat(), top = section["top"].AsFloat();
    const float width = Positive(section["width"]);
    const float topWidth = NumberOr(section, "topWidth", width);
    const float roundness = section.Has("round") ? Positive(section["round"]) : 0.5F;
    std::vector<Vec2> points;
    for (int i = 0; i < kSectionPoints; ++i) {
        // Half steps keep the angles inside -90 to 90 degrees: seven points run from about -77 to
        // 77, with the fourth at 0.
        const float angle = glm::radians(180.0F) * ((static_cast<float>(i) + 0.5F) / kSectionPoints - 0.5F);
        // The power is taken of the absolute value and the sign put back, because a negative base
        // with a fractional exponent gives NaN. An exponent of 1 gives an ellipse, and one near 0
        // approaches a rectangle. At angle 0 the rise is 0.5, so width 2 and topWidth 1 put that
        // point at x = 1.5 / 2 = 0.75, halfway up.
        const float rise = 0.5F + std::copysign(std::pow(std::abs(std::sin(angle)), roundness), angle) / 2;
        points.emplace_back(std::pow(std::cos(angle), roundness) * std::lerp(width, topWidth, rise) / 2,
                            std::lerp(bottom, top, rise));
    }
    return points;
}

// Sections must come in rising z, and all must have equally many points so that they can be joined
// point to point. A section with its own "points" therefore needs kSectionPoints of them to stand
// beside a rounded one.
std::vector<Loft::Section> ReadSections(const DataNode& list) {
    std::vector<Loft::Section> sections;
    for (const DataNode& node : AtLeast(list, 2)) {
        Loft::Section section{node["z"].AsFloat(), {}};
        section.points = node.Has("points") ? node["points"].As<std::vector<Vec2>>() : RoundedSectionPoints(node);
        node.Require(section.points.size() >= 2, "needs at least 2 points");
        if (!sections.empty()) {
            node.Require(section.z > sections.back().z, "z must be greater than in the section before");
            node.Require(section.points.size() == sections.back().points.size(),
                         "needs as many points as the section before");
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

Shape ReadLoft(const DataNode& part) {
    Loft loft{ReadSections(part["sections"]), CountOr(part, "steps", 1, 2), CountOr(part, "roundSteps", 1, 1), {}, {}};
    std::vector<DataNode> otherMaterials;
    if (const auto arches = part.Find("arches")) {
        for (const DataNode& arch : arches->Elements()) {
            loft.arches.push_back({{arch["z"].AsFloat(), arch["y"].AsFloat()}, Positive(arch["radius"])});
        }
    }
    if (const auto panels = part.Find("panels")) {
        for (const DataNode& panel : panels->Elements()) {
            const std::vector<DataNode> sections = panel["sections"].Elements(2), points = panel["points"].Elements(2);
            // The name goes in before the size is read below, so the first panel gets local
            // material 1 and the second 2. Panels that share a name still get separate local
            // numbers.
            otherMaterials.push_back(panel["material"]);
            loft.panels.push_back({sections[0].AsInt(), sections[1].AsInt(), points[0].AsInt(), points[1].AsInt(),
                                   static_cast<int>(otherMaterials.size())});
        }
    }
    return {MakeLoft(loft), otherMaterials};
}

}  // namespace

Geometry ReadShape(const DataNode& part, int material, const MaterialNumbering& numberOf) {
    const auto read = part["shape"].AsOneOf<Shape (*)(const DataNode&)>({{"box", ReadBox},
                                                                         {"cylinder", ReadCylinder},
                                                                         {"sphere", ReadSphere},
                                                                         {"panelledSphere", ReadPanelledSphere},
                                                                         {"plane", ReadPlane},
                                                                         {"lathe", ReadLathe},
                                                                         {"extrusion", ReadExtrusion},
                                                                         {"tube", ReadTube},
                                                                         {"loft", ReadLoft}});
    Shape shape = read(part);
    // Local material numbers are indexes into this list. With `material` 4 and one further name
    // that `numberOf` numbers 7, the list is {4, 7}, and a triangle with material 1 ends up with
    // 7.
    std::vector<int> numbers{material};
    for (const DataNode& name : shape.otherMaterials) numbers.push_back(numberOf(name));
    for (Triangle& triangle : shape.geometry.triangles) triangle.material = numbers[triangle.material];
    return shape.geometry.Smooth(NumberOr(part, "crease", Geometry::kUsualCrease));
}

}  // namespace korvalen
