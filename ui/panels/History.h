#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fox::ui {

// The last few items, oldest first.
template <class T>
class History : public std::vector<std::shared_ptr<T>> {
public:
    explicit History(std::int32_t size) : _HistorySize(size) {}

    void Add(std::shared_ptr<T> item) {
        if (!item) return;
        while (static_cast<std::int32_t>(this->size()) >= _HistorySize && !this->empty())
            this->erase(this->begin());
        this->push_back(std::move(item));
    }

    // Each item's class name without "State", each followed by "/".
    std::string ToString() const {
        std::string out;
        for (const auto& item : *this) {
            std::string name = item->GetType().Name();
            for (auto at = name.find("State"); at != std::string::npos; at = name.find("State"))
                name.erase(at, 5);
            out += name + "/";
        }
        return out;
    }

private:
    std::int32_t _HistorySize;
};

}  // namespace fox::ui
