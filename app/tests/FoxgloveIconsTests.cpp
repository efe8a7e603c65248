/*
 * Runs the foxglove-icons program through the shell and checks what it leaves behind: exit code,
 * printed lines, error text and PNG files. One helper builds the command, sends both output
 * streams to files and reads them back into a result that the tests inspect. The tests cover a
 * full run, a run on a damaged copy of the content, and the --tool mode, whose pictures must equal
 * those of a plain run. Each test works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "engine/render/ImageConversion.h"
#include "engine/tests/render/GoldenImage.h"

// foxglove-icons as one runs it: the icon files it writes, the lines it prints and its exit code.
namespace {

namespace fs = std::filesystem;
using fox::app::testing::TempFolder;

struct IconsRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::string err;
};

// A file that cannot be opened gives an empty string, not an error, so callers notice it only
// through their own checks.
std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `extra` goes into the shell command as it stands, so a caller quotes any path in it.
IconsRun RunIcons(const fs::path& out, const std::string& extra = {}) {
    // The captured output lies beside `out`, not in it, so a count of the files in `out` sees only
    // what the tool wrote. A second run under the same parent overwrites both files, which is
    // harmless because the result already holds their text.
    const fs::path stdoutFile = out.parent_path() / "stdout.txt",
                   stderrFile = out.parent_path() / "stderr.txt";
    const std::string command = std::string(FOXGLOVE_ICONS) + " --out '" + out.string() + "' " + extra +
                                " > '" + stdoutFile.string() + "' 2> '" + stderrFile.string() + "'";
    const int status = std::system(command.c_str());
    IconsRun run;
    // A normal exit gives 0 to 255, so -1 can only mean that the shell did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(Text(stdoutFile));
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    run.err = Text(stderrFile);
    return run;
}

TEST(FoxgloveIcons, WritesEverySampleItemsIconInEveryRenderTypeAsAPngFile) {
    TempFolder temp;
    const fs::path out = temp.path() / "icons";
    const IconsRun run = RunIcons(out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 19 items in 4 render types each: 19 * 4 = 76.
    EXPECT_EQ(run.lines.size(), 76u);
    const std::regex line(R"(([A-Za-z0-9_]+) (Small|Medium|Big|Switch) (\d+)x(\d+) -> (.+))");
    std::set<std::string> items;
    for (const std::string& text : run.lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        items.insert(m[1]);
        const fs::path file = m[5].str();
        EXPECT_EQ(file, out / (m[1].str() + "_" + m[2].str() + ".png"));
        const auto image = fox::engine::ImageConversion::DecodePNG(fox::engine::testing::ReadBytes(file));
        ASSERT_TRUE(image) << file;
        EXPECT_EQ(image->width, std::stoi(m[3]));
        EXPECT_EQ(image->height, std::stoi(m[4]));
        bool opaque = false, clear = false;
        // Starts at byte 3 and steps by 4 to visit only the alpha of each pixel.
        for (std::size_t i = 3; i < image->pixels.size(); i += 4) {
            opaque = opaque || image->pixels[i] == 255;
            clear = clear || image->pixels[i] == 0;
        }
        EXPECT_TRUE(opaque && clear) << file << ": the item on a transparent background";
    }
    EXPECT_EQ(items.size(), 19u);
    // Only the start of the line is compared here; the Medium check below also pins the path that
    // follows.
    EXPECT_EQ(std::count_if(
                  run.lines.begin(), run.lines.end(),
                  [](const std::string& line) { return line.rfind("RIFLE_AR Small 128x64 -> ", 0) == 0; }),
              1);
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(),
                         "RIFLE_AR Medium 256x128 -> " + (out / "RIFLE_AR_Medium.png").string()),
              1);
    EXPECT_TRUE(fox::engine::testing::MatchesGolden(
        fox::engine::testing::ReadBytes(out / "RIFLE_AR_Medium.png"),
        fs::path(FOX_SOURCE_DIR) / "app/tests/fixtures/icons/RIFLE_AR_Medium.png"));
    EXPECT_EQ(run.err, "");
}

TEST(FoxgloveIcons, NamesTheIconsItCouldNotMakeAndExits1) {
    TempFolder temp;
    const fs::path content = temp.path() / "content";
    // The test damages its own copy, so the source tree stays as it is for other tests.
    fs::copy(fs::path(FOX_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    // The knife's reference names a model that is not there, and the settings lack the Big type.
    std::ofstream(content / "Prefabs/Weapons/KNIFE_FANG.json", std::ios::trunc)
        << R"({"$type": "FG.Core.Settings.SceneObjectReference", "Reference": "Prefabs/Weapons/Models/NONE"})";
    const fs::path settings = content / "Config/ItemPreviewConfig.json";
    std::string text = Text(settings);
    const auto big = text.find(R"({"Type": 2,)");
    ASSERT_NE(big, std::string::npos);
    // Removes the text from the entry's opening brace through the line break, which relies on the
    // entry standing on one line.
    text.erase(big, text.find('\n', big) + 1 - big);
    // The temporary stream closes at the end of this statement, so the tool started below reads
    // the complete file.
    std::ofstream(settings, std::ios::trunc) << text;

    const IconsRun run = RunIcons(temp.path() / "icons", "--content '" + content.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    // The knife fails in every type and Big fails for every item, which leaves 18 * 3 = 54.
    EXPECT_EQ(run.lines.size(), 54u);
    EXPECT_NE(run.err.find("No render settings for Big"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("foxglove-icons: failed: KNIFE_FANG (no model at Prefabs/Weapons/Models/NONE)"),
              std::string::npos)
        << run.err;
}

TEST(FoxgloveIcons, TheToolSceneSavesEachRowsIconsAsTheIconRendererMakesThem) {
    TempFolder temp;
    const IconsRun icons = RunIcons(temp.path() / "icons");
    ASSERT_EQ(icons.exitCode, 0) << icons.err;
    const fs::path out = temp.path() / "tool";
    const IconsRun tool = RunIcons(out, "--tool");
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    const std::regex line(R"((\d+)Kb was saved as: (.+/([A-Za-z0-9_]+)_(Small|Medium|Big|Switch)\.png))");
    std::set<std::string> items, saved;
    for (const std::string& text : tool.lines) {
        std::smatch m;
        // Other output of the tool is skipped, so the totals after the loop are what fails if no
        // line matches.
        if (!std::regex_match(text, m, line)) continue;
        const fs::path file = m[2].str();
        EXPECT_EQ(file.parent_path(), out);
        saved.insert(file.filename().string());
        items.insert(m[3]);
        const std::vector<std::uint8_t> bytes = fox::engine::testing::ReadBytes(file);
        // Whole kilobytes, rounded down: a file of 2047 bytes is reported as 1Kb.
        EXPECT_EQ(std::stoul(m[1]), bytes.size() / 1024) << text;
        const auto mine = fox::engine::ImageConversion::DecodePNG(bytes);
        const auto theirs = fox::engine::ImageConversion::DecodePNG(
            fox::engine::testing::ReadBytes(temp.path() / "icons" / file.filename()));
        ASSERT_TRUE(mine && theirs) << file;
        EXPECT_TRUE(mine->width == theirs->width && mine->pixels == theirs->pixels) << file;
    }
    // The weapon and equipment groups: every sample model but the weapon upgrades.
    EXPECT_EQ(items.size(), 12u);
    // 12 items * 4 types. Names in a set count once, and the equal count of directory entries
    // below shows that no unreported file was written.
    EXPECT_EQ(saved.size(), 48u);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 48);
    EXPECT_TRUE(items.contains("RIFLE_AR") && items.contains("VEST_PLATE") && !items.contains("SCOPE_X4"));
}

}  // namespace
