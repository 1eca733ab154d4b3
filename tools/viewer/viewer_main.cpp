// Draws model files onto a contact sheet: a row for each model, a column for each direction it is seen from.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/asset_store.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/host/window.h"
#include "engine/math/random.h"
#include "engine/model/model.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/fonts.h"

namespace korvalen {
namespace {

constexpr Pixel kPaper{88, 168, 84, 255};

struct Options {
    std::vector<std::string> models;
    std::string out = "sheet.png";
    int cellWidth = 400;
    std::vector<std::pair<float, float>> views{{18, 220}, {0, 270}, {35, 25}, {89, 0}};
    std::vector<std::pair<std::string, std::string>> colors, textures;
    std::vector<std::string> shown;
};

void Dress(SceneObject& model, const Options& options) {
    for (const auto& [name, text] : options.colors) {
        const std::optional<Color> color = Color::Parse(text);
        if (!color) throw std::runtime_error(text + " is not a colour");
        for (Material* material : FindMaterials(model, name)) material->color = *color;
    }
    for (const auto& [name, texture] : options.textures) {
        for (Material* material : FindMaterials(model, name)) material->texture = texture;
    }
    for (const std::string& name : options.shown) {
        if (SceneObject* node = model.Find(name)) node->SetActive(true);
    }
}

void PrintCost(const SceneObject& model, const std::string& name) {
    size_t triangles = 0, draws = 0;
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        triangles += renderer->mesh->TriangleCount();
        draws += renderer->materials.size();
    }
    fmt::print("{}: {} triangles, {} draw calls\n", name, triangles, draws);
}

Bitmap OnPaper(Bitmap picture) {
    for (Pixel& pixel : picture.pixels) {
        for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
            pixel.*channel =
                static_cast<uint8_t>(std::min(pixel.*channel + kPaper.*channel * (255 - pixel.a) / 255, 255));
        }
    }
    return picture;
}

void DrawSheet(const Options& options) {
    const Window window({.size = {16, 16}, .offscreen = true});
    const AssetStore assets = AssetStore::Shipped();
    const SystemClock clock;
    Random random(1);
    Fonts fonts(assets);
    Scene scene(assets, clock, random);
    Renderer renderer(assets, fonts);

    const PixelSize cell{options.cellWidth, options.cellWidth * 3 / 4};
    Bitmap sheet(
        {cell.width * static_cast<int>(options.views.size()), cell.height * static_cast<int>(options.models.size())});
    int top = 0;
    for (const std::string& name : options.models) {
        SceneObject& model = SpawnModel(name, scene.Root());
        Dress(model, options);
        PrintCost(model, name);
        int left = 0;
        for (const auto& [pitch, yaw] : options.views) {
            sheet.Paste(renderer.Photograph(model, cell, {pitch, yaw, 0}), left, top);
            left += cell.width;
        }
        top += cell.height;
    }
    SavePng(OnPaper(std::move(sheet)), options.out);
}

}  // namespace
}  // namespace korvalen

int main(int argc, char** argv) try {
    korvalen::Options options;
    CLI::App app("Draws models onto a contact sheet.");
    app.add_option("models", options.models, "Asset names, such as models/balls/ball_00.json")->required();
    app.add_option("--out", options.out, "The PNG file to write");
    app.add_option("--cell", options.cellWidth, "The width of each picture")->check(CLI::Range(16, 2048));
    app.add_option("--view", options.views, "PITCH YAW of a column's camera")->allow_extra_args(false);
    app.add_option("--color", options.colors, "MATERIAL #RRGGBB")->allow_extra_args(false);
    app.add_option("--texture", options.textures, "MATERIAL ASSET")->allow_extra_args(false);
    app.add_option("--show", options.shown, "A node to activate")->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);
    korvalen::DrawSheet(options);
} catch (const std::exception& error) {
    korvalen::log::Error("{}", error.what());
    return 1;
}
