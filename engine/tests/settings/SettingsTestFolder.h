/*
 * Gives each test a folder of its own on disk, with helpers to build paths in it and to write and
 * read whole files as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fox::engine::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TestFolder {
public:
    TestFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "fox-engine-test-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~TestFolder() {
        // The error code form of remove_all reports a failure without throwing from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the first object still uses it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    static void WriteText(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text can be read as
        // soon as the call returns.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string ReadText(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

}  // namespace fox::engine::testing
