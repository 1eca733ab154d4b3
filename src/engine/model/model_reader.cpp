/*
 * Reads a model file into a tree of Model nodes. ReadNode handles a node and its children, and
 * ReadMesh merges all of a node's parts and decals into a single mesh. Two things travel along: a
 * Scope, copied at each level so that its materials reach only what lies inside, and an Assembly,
 * shared by the whole mesh so that its triangles agree on material numbers. Other files are
 * fetched through ReadReferenced, which bounds the nesting.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include <glm/matrix.hpp>

#include "base/asset_store.h"
#include "engine/geometry/decal.h"
#include "engine/math/rotation.h"
#include "engine/model/model.h"
#include "engine/model/shape_reader.h"
#include "engine/render/mesh.h"

namespace korvalen {
namespace {

constexpr int kDeepestNesting = 16;
constexpr int kMostRepeats = 1000;
constexpr float kDecalLift = 0.008F;

// What the nodes and parts at one place in a file can refer to.
struct Scope {
    const AssetStore& assets;
    std::map<std::string, Material, std::less<>> materials;
    int depth = 0;
};

// A node's mesh while its parts are being added.
struct Assembly {
    std::vector<Material> materials;

    // Gives a material its place in the list, adding it on first use. Triangles store this number,
    // so entries must not be reordered or removed afterwards.
    int NumberOf(const DataNode& name, const Scope& scope) {
        const auto defined = scope.materials.find(name.AsString());
        name.Require(defined != scope.materials.end(), "no such material");
        const auto used = std::ranges::find(materials, defined->first, &Material::name);
        if (used != materials.end()) return static_cast<int>(used - materials.begin());
        materials.push_back(defined->second);
        return static_cast<int>(materials.size()) - 1;
    }
};

std::vector<DataNode> ListOf(const DataNode& node, std::string_view key) {
    const auto list = node.Find(key);
    return list ? list->Elements() : std::vector<DataNode>();
}

DataNode ReadReferenced(const DataNode& name, const Scope& scope) {
    // Each node or part entered adds one to the depth, so a file that refers to itself ends in
    // this error instead of endless recursion.
    name.Require(scope.depth < kDeepestNesting, "is nested too deeply, or refers to itself");
    name.Require(scope.assets.Has(name.AsString()), "no such file");
    return scope.assets.ReadData(name.AsString());
}

// The scope inside a node. Materials that are known already win over the node's.
Scope Inside(const DataNode& node, Scope scope) {
    ++scope.depth;
    if (const auto materials = node.Find("materials")) {
        for (const auto& [name, definition] : materials->Members()) {
            Material material = definition.As<Material>();
            definition.Require(material.texture.empty() || scope.assets.Has(material.texture), "no such texture");
            // NumberOf finds used materials by this name, so it must equal the map's key.
            material.name = name;
            // Does nothing if the name is taken. A file that uses another can thus replace its
            // materials by defining the same names first.
            scope.materials.try_emplace(name, std::move(material));
        }
    }
    // Comes after the node's own materials, so those win over included ones, and an earlier
    // include wins over a later one. Only the materials are taken over, not the greater depth.
    for (const DataNode& file : ListOf(node, "include"))
        scope.materials = Inside(ReadReferenced(file, scope), scope).materials;
    return scope;
}

// Leaves alone what the node does not mention.
void ReadPose(const DataNode& node, Model& posed) {
    node.GetOptional("position", posed.position);
    if (const auto rotation = node.Find("rotation")) posed.rotation = Euler(rotation->As<Vec3>());
    if (const auto scale = node.Find("scale")) {
        // A single number scales all axes alike: 2 means (2, 2, 2).
        posed.scale = scale->IsNumber() ? Vec3(scale->AsFloat()) : scale->As<Vec3>();
        scale->Require(posed.scale.x * posed.scale.y * posed.scale.z != 0, "must not be zero");
    }
}

Mat4 PlacementOf(const DataNode& node) {
    Model posed;
    ReadPose(node, posed);
    return ComposeMatrix(posed.position, posed.rotation, posed.scale);
}

Geometry Repeated(Geometry copy, const DataNode& repeat) {
    Geometry all = copy;
    const Mat4 step = PlacementOf(repeat);
    // Transform changes `copy` in place, so the steps add up: a count of 3 with position (1, 0, 0)
    // puts copies at x = 0, 1 and 2. A turn or scale in the step compounds likewise.
    for (int i = repeat["count"].AsInt(1, kMostRepeats); i > 1; --i) all.Append(copy.Transform(step));
    return all;
}

// The transforms that make the mirror images which a node asks for, and the original.
std::vector<Mat4> MirrorsOf(const DataNode& node) {
    std::vector<Mat4> images{Mat4(1)};
    const auto mirror = node.Find("mirror");
    for (char axis : mirror ? mirror->AsString() : "") {
        // Each letter doubles the images, so the limit of 8 allows three letters.
        mirror->Require(axis >= 'x' && axis <= 'z' && images.size() < 8, "must be made of x, y and z");
        Mat4 flip(1);
        flip[axis - 'x'] *= -1;
        // Loops over a copy, because push_back may move the list's elements. "xz" gives the
        // original, its x image, and the z images of both.
        for (const Mat4& image : std::vector(images)) images.push_back(flip * image);
    }
    return images;
}

// Returns the part with all it contains, placed in its parent's space. `material` is the inherited
// one, by value, so a part's own choice holds for what is inside it but not for its siblings.
Geometry ReadPart(const DataNode& part, std::optional<DataNode> material, const Scope& outer, Assembly& assembly) {
    const Scope scope = Inside(part, outer);
    if (part.Has("material")) material = part["material"];

    Geometry geometry;
    if (part.Has("shape")) {
        part.Require(material.has_value(), "needs a material");
        const MaterialNumbering numberOf = [&](const DataNode& name) { return assembly.NumberOf(name, scope); };
        geometry = ReadShape(part, numberOf(*material), numberOf);
    }
    // The file is read as a part, so its shapes and children melt into this mesh and make no nodes
    // of their own.
    if (const auto file = part.Find("model"))
        geometry.Append(ReadPart(ReadReferenced(*file, scope), material, scope, assembly));
    for (std::string_view key : {"parts", "children"}) {
        for (const DataNode& inner : ListOf(part, key)) geometry.Append(ReadPart(inner, material, scope, assembly));
    }

    if (const auto tint = part.Find("tint")) geometry.Tint(tint->As<Color>());
    // The order matters: inner parts are in and tinted before the part is placed, and repeats and
    // mirrors follow in the parent's space. A part at x = 2 mirrored in x therefore also appears
    // at x = -2.
    geometry.Transform(PlacementOf(part));
    if (const auto repeat = part.Find("repeat")) geometry = Repeated(geometry, *repeat);
    Geometry mirrored;
    // Transform works in place, so each image starts from a fresh copy.
    for (const Mat4& image : MirrorsOf(part)) mirrored.Append(Geometry(geometry).Transform(image));
    return mirrored;
}

Geometry ReadDecal(const DataNode& decal, const Geometry& whole, const Scope& scope, Assembly& assembly) {
    const int onto = assembly.NumberOf(decal["onto"], scope);
    Geometry surface = whole;
    // Leaves only the faces of the chosen material for the picture to land on.
    std::erase_if(surface.triangles, [&](const Triangle& triangle) { return triangle.material != onto; });

    Geometry pictures;
    // Scales by the size first, then applies the decal's own pose.
    const Mat4 box = PlacementOf(decal) * ComposeMatrix(Vec3(0), kNoRotation, decal["size"].As<Vec3>());
    // A size of zero along an axis makes the box flat and its determinant zero.
    decal.Require(glm::determinant(box) != 0, "needs a size in every direction");
    for (const Mat4& image : MirrorsOf(decal)) pictures.Append(ProjectDecal(surface, image * box, kDecalLift));
    decal.Require(!pictures.triangles.empty(), "touches no face of that material");
    return pictures.UseMaterial(assembly.NumberOf(decal["material"], scope));
}

void ReadMesh(const DataNode& node, const Scope& scope, Model& model) {
    Assembly assembly;
    // Slots take the first numbers in their listed order, whichever part uses them first.
    for (const DataNode& name : ListOf(node, "slots")) assembly.NumberOf(name, scope);
    Geometry geometry;
    for (const DataNode& part : node["parts"].Elements())
        geometry.Append(ReadPart(part, node.Find("material"), scope, assembly));
    // Each decal sees the geometry with the earlier decals in it, so it can lie on one of them by
    // naming its material.
    for (const DataNode& decal : ListOf(node, "decals")) geometry.Append(ReadDecal(decal, geometry, scope, assembly));
    model.mesh = std::make_shared<Mesh>(geometry);
    model.materials = std::move(assembly.materials);
}

Model ReadNode(const DataNode& node, const Scope& outer) {
    const Scope scope = Inside(node, outer);
    Model model;
    // The referenced model is the starting point, and what follows overrides it. Own parts replace
    // its mesh and materials, while own children are added after its children.
    if (const auto file = node.Find("model")) model = ReadNode(ReadReferenced(*file, scope), scope);
    node.GetOptional("name", model.name);
    node.GetOptional("active", model.active);
    ReadPose(node, model);
    if (const auto shadow = node.Find("shadow")) model.shadow = shadow->As<Vec2>();
    if (node.Has("parts")) ReadMesh(node, scope, model);
    for (const DataNode& child : ListOf(node, "children")) model.children.push_back(ReadNode(child, scope));
    return model;
}

}  // namespace

Model Model::Load(const AssetStore& assets, std::string_view asset) {
    Model model = ReadNode(assets.ReadData(asset), {assets, {}});
    // For "models/hats/crown.json" the name becomes "crown".
    if (model.name.empty()) model.name = std::filesystem::path(asset).stem();
    return model;
}

}  // namespace korvalen
