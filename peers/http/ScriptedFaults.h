#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace fox::peers::http {

// The misbehaviours a peer plays for tests, in the order they were added: each names what it hits
// (`Name`, empty for anything) and how many times (`times`, negative for ever). Any thread.
template <class Fault, std::string Fault::*Name>
class ScriptedFaults {
public:
    void Add(Fault fault) {
        std::lock_guard lock(mutex_);
        faults_.push_back(std::move(fault));
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        faults_.clear();
    }
    // The first fault that hits `name`, counted down (and dropped at its last time); false for none.
    bool Take(const std::string& name, Fault& out) {
        std::lock_guard lock(mutex_);
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            const std::string& hits = (*it).*Name;
            if (!hits.empty() && hits != name) continue;
            out = *it;
            if (it->times > 0 && --it->times == 0) faults_.erase(it);
            return true;
        }
        return false;
    }

private:
    std::mutex mutex_;
    std::vector<Fault> faults_;
};

}  // namespace fox::peers::http
