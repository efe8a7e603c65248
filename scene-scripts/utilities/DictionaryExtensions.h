#pragma once

#include <vector>

namespace fox::scenescripts {

struct DictionaryExtensions {
    // Removes every entry whose value satisfies the predicate. The keys are collected first, in the
    // dictionary's order, so nothing is removed while the dictionary is walked.
    template <class TDictionary, class TPredicate>
    static void RemoveAll(TDictionary& dictionary, TPredicate predicate) {
        std::vector<typename TDictionary::key_type> doomed;
        for (const auto& [key, value] : dictionary)
            if (predicate(value)) doomed.push_back(key);
        for (const auto& key : doomed) dictionary.erase(key);
    }
};

}  // namespace fox::scenescripts
