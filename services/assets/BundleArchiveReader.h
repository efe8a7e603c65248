#pragma once

namespace fox::services::assets {

// Puts the archive record's reader (platform/bundles) in the engine's bundle format, once per
// process; the engine cannot name the codec itself.
void InstallBundleArchiveReader();

}  // namespace fox::services::assets
