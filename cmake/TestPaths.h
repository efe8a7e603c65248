#pragma once

// Where this build's tree and the test program's fixtures are, and (for the programs' own tests) the
// built programs. A source the build generates for each test program defines them (fox_test_paths in
// cmake/FoxModule.cmake), so that the paths sit in that one object rather than in every test file's
// flags: the compiler cache then serves one work tree's or clone's test objects to another's.
namespace fox::test_paths {
const char* SourceDir();
const char* Fixtures();
const char* Foxglove();
const char* FoxgloveRoom();
const char* FoxgloveBundles();
const char* FoxgloveIcons();
const char* FoxgloveBackend();
}  // namespace fox::test_paths

// A benchmark names the tree and fixtures as literals of its own.
#ifndef FOX_SOURCE_DIR
#define FOX_SOURCE_DIR (::fox::test_paths::SourceDir())
#endif
#ifndef FOX_TEST_FIXTURES
#define FOX_TEST_FIXTURES (::fox::test_paths::Fixtures())
#endif
#define FOXGLOVE (::fox::test_paths::Foxglove())
#define FOXGLOVE_ROOM (::fox::test_paths::FoxgloveRoom())
#define FOXGLOVE_BUNDLES (::fox::test_paths::FoxgloveBundles())
#define FOXGLOVE_ICONS (::fox::test_paths::FoxgloveIcons())
#define FOXGLOVE_BACKEND (::fox::test_paths::FoxgloveBackend())
