// placeholder until the runtime type lands
#pragma once

#include <tsl/ordered_map.h>

namespace fox::rt {

template <class K, class V>
class Dictionary {
public:
    auto begin() const { return map_.begin(); }
    auto end() const { return map_.end(); }
    void Set(const K& key, const V& value) { map_.insert_or_assign(key, value); }
    bool TryGetValue(const K& key, V& value) const {
        auto it = map_.find(key);
        if (it == map_.end()) return false;
        value = it->second;
        return true;
    }
    int Count() const { return static_cast<int>(map_.size()); }
    friend bool operator==(const Dictionary& a, const Dictionary& b) { return a.map_ == b.map_; }

private:
    tsl::ordered_map<K, V> map_;
};

}  // namespace fox::rt
