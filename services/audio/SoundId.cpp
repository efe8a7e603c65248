/*
 * Supplies the footstep sound ids for three surfaces, each list being built on first use and then
 * shared by reference for the rest of the run.
 */
#include "services/audio/SoundId.h"

namespace fox::services::audio {

namespace {

// "Metal" gives Footsteps_Metal_0, Footsteps_Metal_1 and Footsteps_Metal_2.
std::vector<std::string> FootstepVariants(const std::string& surface) {
    return {"Footsteps_" + surface + "_0", "Footsteps_" + surface + "_1", "Footsteps_" + surface + "_2"};
}

}  // namespace

const std::vector<std::string>& SoundId::Footsteps_Concrete() {
    static const std::vector<std::string> list = FootstepVariants("Concrete");
    return list;
}

const std::vector<std::string>& SoundId::Footsteps_Metal() {
    static const std::vector<std::string> list = FootstepVariants("Metal");
    return list;
}

const std::vector<std::string>& SoundId::Footsteps_Wood() {
    static const std::vector<std::string> list = FootstepVariants("Wood");
    return list;
}

}  // namespace fox::services::audio
