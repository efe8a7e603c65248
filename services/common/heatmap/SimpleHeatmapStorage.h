#pragma once

#include <string>
#include <vector>

#include "services/common/heatmap/HeatmapSerialization.h"

namespace fox::services::heatmap {

// Where reports are kept.
class IHeatmapStorage {
public:
    virtual ~IHeatmapStorage() = default;
    virtual std::vector<HeatmapBytes> Read() = 0;
    virtual void Write(const std::vector<HeatmapBytes>& data, const std::string& name) = 0;
};

// Report files "<_Path><name>.olo" in a folder it creates when missing. A name already taken (a second
// save within the same second) gets "_2", "_3", … so no report replaces another. A failed write is
// logged and given up: the battle goes on.
class SimpleHeatmapStorage final : public IHeatmapStorage {
public:
    // `path`: the folder, ending in "/".
    explicit SimpleHeatmapStorage(std::string path) : _Path(std::move(path)) {}

    // Nothing reads reports back in the client.
    std::vector<HeatmapBytes> Read() override { return {}; }
    void Write(const std::vector<HeatmapBytes>& data, const std::string& name) override;

    const std::string& Path() const { return _Path; }
    // The last report written; empty before one, or when the write failed.
    const std::string& LastWrittenFile() const { return _LastWrittenFile; }

private:
    std::string _Path;
    std::string _LastWrittenFile;
};

}  // namespace fox::services::heatmap
