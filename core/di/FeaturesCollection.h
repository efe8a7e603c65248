#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/di/IFeature.h"

namespace fox::core {

// Features to register in a container, visited in the order added.
class FeaturesCollection {
public:
    FeaturesCollection& AddFeature(std::shared_ptr<IFeature> feature) {
        features_.push_back(std::move(feature));
        return *this;
    }
    void Visit(Container& container) const {
        for (const auto& f : features_) {
            if (f) f->Visit(container);
        }
    }
    const std::vector<std::shared_ptr<IFeature>>& Features() const { return features_; }

private:
    std::vector<std::shared_ptr<IFeature>> features_;
};

}  // namespace fox::core
