// links: fox_menu fox_bench
// The arsenal's badge counter with 2,000 item providers (20 slots of 100 items) and 500 badge widgets
// over one item's path and its prefixes. Registering every provider in a fresh counter, against the
// same sums built in a plain prefix → total hash map; and one count change of that item, which
// refreshes the 500 widgets, against the same sums updated in the plain map and read once per widget.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "menu/badges/BadgeNotificationProviders.h"
#include "menu/badges/BadgeNotificationsServiceBase.h"
#include "ui/widgets/ItemWidgetView.h"

namespace {

using namespace fox;

constexpr int kSlots = 20;
constexpr int kItemsPerSlot = 100;
constexpr int kProviders = kSlots * kItemsPerSlot;
constexpr int kWidgets = 500;

class BenchBadgeProvider final : public menu::badges::BadgeNotificationProvider {
public:
    explicit BenchBadgeProvider(std::string path) {
        _Path = std::move(path);
        InitHelper();
    }
    void Set(std::int32_t value) { Value.SetValue(value); }
};

class BenchBadgeCounter final : public menu::badges::BadgeNotificationsServiceBase {};

std::vector<std::shared_ptr<BenchBadgeProvider>> MakeProviders() {
    std::vector<std::shared_ptr<BenchBadgeProvider>> providers;
    providers.reserve(kProviders);
    for (int slot = 0; slot < kSlots; ++slot)
        for (int item = 0; item < kItemsPerSlot; ++item)
            providers.push_back(std::make_shared<BenchBadgeProvider>("Arsenal/Slot" + std::to_string(slot) +
                                                                     "/ITEM_" + std::to_string(item)));
    return providers;
}

// What the plain map holds: every prefix of every path with the sum of its paths' counts.
void AddPlainSums(std::unordered_map<std::string, std::int32_t>& sums, const BenchBadgeProvider& provider,
                  std::int32_t value) {
    for (const std::string& prefix : provider.Prefixes()) sums[prefix] += value;
}

engine::Engine::Options BenchEngineOptions() {
    engine::Engine::Options options;
    options.clock = std::make_shared<engine::ManualClock>();
    options.consoleToSpdlog = false;
    return options;
}

void BM_BadgeProvidersRegistered(benchmark::State& state) {
    const auto providers = MakeProviders();
    for (const auto& provider : providers) provider->Set(1);
    fox::bench::TimeAgainstBaseline(
        state, kProviders, "allocs_per_provider",
        [&] {
            BenchBadgeCounter counter;
            for (const auto& provider : providers) counter.RegisterProvider(provider);
            return static_cast<long long>(counter.CountFor("Arsenal"));
        },
        [&] {
            std::unordered_map<std::string, std::int32_t> sums;
            std::unordered_map<std::string, std::shared_ptr<BenchBadgeProvider>> byPath;
            for (const auto& provider : providers) {
                byPath.emplace(provider->Path(), provider);
                AddPlainSums(sums, *provider, provider->ReadonlyValue().Value());
            }
            return static_cast<long long>(sums["Arsenal"]);
        });
}
BENCHMARK(BM_BadgeProvidersRegistered)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BadgeCountChangeRefreshesWidgets(benchmark::State& state) {
    engine::Engine engine(BenchEngineOptions());
    const auto providers = MakeProviders();
    BenchBadgeCounter counter;
    for (const auto& provider : providers) counter.RegisterProvider(provider);
    BenchBadgeProvider& changed = *providers.front();
    // The item's card, its slot's button and the arsenal's root, many times over as the screens repeat them.
    const std::vector<std::string>& prefixes = changed.Prefixes();
    std::vector<ui::DefaultBadgeNotificationWidget*> widgets;
    for (int i = 0; i < kWidgets; ++i) {
        const std::string& path = prefixes[static_cast<std::size_t>(i) % prefixes.size()];
        auto* widget =
            engine::GameObject::Create("Badge")->AddComponent<ui::DefaultBadgeNotificationWidget>();
        widget->SetPath(path);
        counter.RegisterWidget(*widget);
        widgets.push_back(widget);
    }
    std::unordered_map<std::string, std::int32_t> sums;
    for (const auto& provider : providers) AddPlainSums(sums, *provider, provider->ReadonlyValue().Value());
    std::vector<std::string> plainPaths;
    for (const auto* widget : widgets) plainPaths.push_back(widget->Path());
    std::vector<std::int32_t> plainShown(kWidgets);

    // One change first: the widgets' first redraw may set up what later ones reuse.
    changed.Set(2);
    changed.Set(1);
    std::int32_t value = 1;
    std::int32_t plainValue = 1;
    for (const std::string& prefix : changed.Prefixes()) sums.find(prefix)->second += 1;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_change",
        [&] {
            // Between 1 and 2: the widgets stay shown and only the sums move.
            value = value == 1 ? 2 : 1;
            changed.Set(value);
            return static_cast<long long>(counter.CountFor(changed.Path()));
        },
        [&] {
            const std::int32_t next = plainValue == 1 ? 2 : 1;
            for (const std::string& prefix : changed.Prefixes())
                sums.find(prefix)->second += next - plainValue;
            plainValue = next;
            for (std::size_t i = 0; i < plainPaths.size(); ++i)
                plainShown[i] = sums.find(plainPaths[i])->second;
            return static_cast<long long>(plainShown.back());
        });
    for (auto* widget : widgets) counter.UnregisterWidget(*widget);
}
BENCHMARK(BM_BadgeCountChangeRefreshesWidgets)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
