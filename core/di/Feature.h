#pragma once

#include <memory>
#include <utility>

#include "core/di/Container.h"
#include "core/di/IFeature.h"

namespace fox::core {

// Registers one object, unnamed, as the instance of TFeature in every container it visits.
template <class TFeature>
class Feature final : public IFeature {
public:
    explicit Feature(std::shared_ptr<TFeature> feature) : feature_(std::move(feature)) {}
    void Visit(Container& container) override { container.RegisterInstance<TFeature>(feature_); }

private:
    std::shared_ptr<TFeature> feature_;
};

}  // namespace fox::core
