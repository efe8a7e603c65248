#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "services/assets/BundlePacker.h"

namespace fox::peers::testing {

// A bundle set packed into a fresh temporary folder: "<root>/1/" as the bundle server peer serves it,
// and the shipped bundles in "<root>/content/StreamingAssets/" (a content folder of its own):
//   t_knife       one PNG "t_knife" (shipped)
//   t_rifle       one PNG "t_rifle"
//   notes         one text "notes"
//   sample_range  the scene "SampleRange" of the builder "Blocks" (data "two blocks")
class PackedBundles {
public:
    PackedBundles() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() / ("fox-bundles-" + std::to_string(::getpid()) + "-" +
                                                           test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(folder);
        const auto sources = folder / "sources";
        std::filesystem::create_directories(sources);
        Write(sources / "knife.png", Png(4, {200, 200, 210, 255}));
        Write(sources / "rifle.png", Png(8, {60, 60, 70, 255}));
        Write(sources / "notes.txt", "plain words");
        Write(sources / "range.txt", "two blocks");
        Write(sources / "Bundles.json", R"({"Version": "1", "Bundles": [
            {"Name": "t_knife", "Shipped": true, "Assets": [{"Name": "t_knife", "Kind": "PNG", "File": "knife.png"}]},
            {"Name": "t_rifle", "Assets": [{"Name": "t_rifle", "Kind": "PNG", "File": "rifle.png"}]},
            {"Name": "notes", "Assets": [{"Name": "notes", "Kind": "Text", "File": "notes.txt"}]},
            {"Name": "sample_range", "Assets": [{"Name": "SampleRange", "Kind": "Scene", "Builder": "Blocks", "File": "range.txt"}]}
        ]})");
        std::vector<std::filesystem::path> written;
        std::string error;
        if (!services::assets::BundlePacker::Pack(sources, folder, content() / "StreamingAssets", written,
                                                  error))
            throw std::runtime_error("cannot pack the test bundles: " + error);
    }
    ~PackedBundles() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    PackedBundles(const PackedBundles&) = delete;
    PackedBundles& operator=(const PackedBundles&) = delete;

    std::string root() const { return folder.string(); }
    std::filesystem::path content() const { return folder / "content"; }
    std::filesystem::path data() const { return folder / "data"; }
    std::string Bytes(const std::string& file) const {
        std::ifstream in(folder / "1" / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;

private:
    static std::string Png(int size, engine::Color32 colour) {
        engine::Texture2D texture(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) texture.SetPixel32(x, y, colour);
        const auto bytes = texture.EncodeToPNG();
        return {bytes.begin(), bytes.end()};
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

}  // namespace fox::peers::testing
