#pragma once

namespace korvalen {

class SpriteBatch;
class TextureCache;
struct Lighting;
struct View;

// Adds what lies behind everything, in clip space: the backdrop if there is one, and else the sky.
void AddBackground(SpriteBatch& batch, const Lighting& lighting, const View& view);

// Adds the backdrop's picture, if there is one, which is blended over that.
void AddBackdropPicture(SpriteBatch& batch, const Lighting& lighting, const View& view, TextureCache& textures);

}  // namespace korvalen
