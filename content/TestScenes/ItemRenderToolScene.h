#pragma once

#include "engine/scene/Scene.h"

namespace fox::content {

// The artists' icon tool: "ItemRenderTool" (`CoreItemRenderTool`, groups "Weapon/" and "Equipment/",
// automatic rendering on) with a copy of the icon rig, the models' host "Items", the spare rows
// "SpareRows", the rows in use "Rows", the row template "RowTemplate" (a label and one item card per
// render type) and "LightProbes": four baked probes around the rig and a group of three places that
// the probe export samples. Needs the icon rig's template and the items' models in the resources.
void BuildItemRenderToolScene(engine::Scene scene);

}  // namespace fox::content
