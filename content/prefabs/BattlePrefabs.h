#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// Registers the battle's prefabs that the pre-warm loads: feedback views, markers, the stripe
// template, the event log line, the achievement view, the first-aid kit and armature models, sights,
// trajectory views, the in-battle canvas and the effect templates. Minimal objects carrying their
// components; their looks come with the features that show them.
void RegisterBattlePrefabs(engine::ResourceStore& resources);

}  // namespace fox::content
