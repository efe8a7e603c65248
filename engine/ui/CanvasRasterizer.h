#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace fox::engine {

class Canvas;
class RenderTexture;

// A canvas's picture on the CPU, for checking an interface as an image. Drawn in hierarchy order,
// each over what is already in the target: every enabled Image (its sprite's texture, nearest, else
// white; a horizontal fill cuts it), RawImage (its texture through its UV rectangle, nearest) and
// Text (a filled box per character cell) of an active object below the canvas, as the quad of its
// world corners, in its colour times the alpha of the enabled canvas groups above it, clipped by the
// enabled RectMask2Ds above it. World units are pixels, with the canvas object's position at the
// target's centre (how an overlay canvas covers the screen).
void RasterizeCanvas(const Canvas& canvas, RenderTexture& target);

// A new target of the screen's size, cleared to transparent black, with the canvas drawn into it.
std::shared_ptr<RenderTexture> RenderCanvas(const Canvas& canvas);

// The target as a PNG file's bytes (RGBA, top row first).
std::vector<std::uint8_t> EncodeToPNG(const RenderTexture& target);

}  // namespace fox::engine
