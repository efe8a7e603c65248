#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "runtime/Event.h"

namespace fox::engine {

class AudioSource;
class Engine;

// What the engine's sources started, one entry a play: headless nothing is heard, so this is where
// a run shows its sounds. Keeps the last kCapacity plays; a writer sees every one. An entry takes its
// time and place at the play and the source's names and group when it is read (for a writer, at the
// end of the frame), so that a sound routed just after it started shows the group it plays into; a
// source destroyed by then reads with empty names.
class AudioPlayLog {
public:
    struct Entry {
        double time = 0.0;  // unscaled seconds at which the sound starts
        std::string source;
        std::string clip;
        std::string group;  // empty: the source plays straight out
        bool is3D = false;
        Vector3 position;
    };
    using Writer = std::function<void(const Entry&)>;

    static constexpr std::size_t kCapacity = 1024;
    static constexpr std::size_t kPendingLimit = 256;

    static AudioPlayLog& Of(Engine& engine);

    void Add(const AudioSource& source, double time, bool is3D, const Vector3& position);
    // Oldest first.
    std::vector<Entry> Entries();
    // Completes the entries of this frame's plays.
    void Flush();
    std::size_t Count() const { return total_; }
    void Clear();
    void SetWriter(Writer writer) { writer_ = std::move(writer); }

    // "12.345 source clip group 2D" or "... 3D x y z"; "-" for an empty group.
    static std::string FormatLine(const Entry& entry);

private:
    struct Play {
        Ref<AudioSource> source;
        double time = 0.0;
        bool is3D = false;
        Vector3 position;
    };
    void Keep(Play play);
    static Entry Read(const Play& play);

    std::vector<Play> pending_;  // only with a writer
    std::vector<Play> ring_;
    std::size_t next_ = 0;
    std::size_t total_ = 0;
    Writer writer_;
    rt::Subscription flush_;
};

}  // namespace fox::engine
