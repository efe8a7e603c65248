/*
 * Asks the shared audio and icon libraries to load the sets a battle uses. It works through the
 * two global library instances and not through the resource loader, so it holds no assets itself
 * and runs the same without a loader. LoadNextPart splits the sets over three calls and raises
 * LoadedFlag on the fourth.
 */
#include "match-network/prewarm/processors/LibrariesPreWarmProcessor.h"

#include <initializer_list>

#include "core/libraries/AudioLibraries.h"
#include "core/libraries/IconLibraries.h"

namespace fox::matchnet {

namespace {

void LoadAudio(std::initializer_list<const char*> names) {
    for (const char* name : names) core::AudioLibraries::Instance().LoadLibrary(name);
}

void LoadIcons() {
    core::IconLibraries::Instance().LoadLibrary("MenuIconsLibrary");
}

}  // namespace

void LibrariesPreWarmProcessor::LoadAll() {
    LoadAudio({"Footsteps", "Main", "Grenade", "Control_Points", "Healing", "Aim"});
    LoadIcons();
    LoadedFlag = true;
}

void LibrariesPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0: LoadAudio({"Footsteps", "Main"}); break;
        case 1:
            LoadAudio({"Grenade", "Control_Points"});
            // The icon library shares the second step with two sound libraries, so it needs no
            // state of its own.
            LoadIcons();
            break;
        case 2: LoadAudio({"Healing", "Aim", "AIM"}); break;
        case 3: LoadedFlag = true; break;
        default: return;
    }
    ++CurrentState;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::LibrariesPreWarmProcessor)
