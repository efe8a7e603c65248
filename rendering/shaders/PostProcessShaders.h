#pragma once

namespace fox::rendering {

// Installs the CPU passes of every post-process shader (blur, bloom, colour correction, occlusion);
// the rendering layer's start-up entries call it, so that the interface's colour correction draws too.
class PostProcessShaders {
public:
    static void Register();
};

}  // namespace fox::rendering
