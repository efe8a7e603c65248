/*
 * Carries a ShowAdSignal to the advert network and brings the outcome back as signals. OnShowAd
 * reports "Request", then "Show" if an advert is ready; the network later calls the listener,
 * which hands the result to OnAdFinished. The network's callback names a placement but no source,
 * so _AdSource, stored at the request, joins the two halves.
 */
#include "menu/rewards/AdsService.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"

namespace fox::menu {

// The network's listener: it holds the service weakly through a plain pointer the service clears.
class AdsService::Listener final : public platform::ads::IAdvertListener {
public:
    explicit Listener(AdsService* owner) : owner_(owner) {}
    // The network shares ownership of the listener and may keep it after the service is gone; with
    // the pointer cleared, a late callback does nothing.
    void Detach() { owner_ = nullptr; }
    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string&) override {}
    void OnAdStarted(const std::string&) override {}
    void OnAdFinished(const std::string& placement, platform::ads::ShowResult result) override {
        if (owner_) owner_->OnAdFinished(placement, result);
    }

private:
    AdsService* owner_;
};

AdsService::AdsService() = default;

AdsService::~AdsService() {
    // Covers a service destroyed without Unload, which would leave the listener pointing at freed
    // memory.
    if (_Listener) _Listener->Detach();
}

void AdsService::Load() {
    _Listener = std::make_shared<Listener>(this);
    if (_Network)
        _Network->Initialize(GameId, false, _Listener);
    else
        core::ConsoleLog::LogWarning("No advert network: adverts are off");
    if (_SignalBus) _SignalBus->Subscribe<ShowAdSignal>([this](const ShowAdSignal& s) { OnShowAd(s); }, this);
}

void AdsService::Unload() {
    if (_Listener) _Listener->Detach();
    _Listener.reset();
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
}

std::shared_ptr<backend::IPlayerIdProvider> AdsService::PlayerIds() {
    const auto container = core::ContainerHolder::Container();
    // Looked up at each showing instead of being kept. When nothing is registered the result is
    // null and the advert is shown without a user id.
    if (!container || !container->IsRegistred<backend::IPlayerIdProvider>()) return nullptr;
    return container->Resolve<backend::IPlayerIdProvider>();
}

void AdsService::Step(const std::string& step) {
    if (_SignalBus) _SignalBus->FireSignal(AdWatchStepSignal{_AdSource, step});
}

void AdsService::OnShowAd(const ShowAdSignal& signal) {
    _AdSource = signal.Source;
    Step("Request");
    if (!_Network || !_Network->IsReady(mySurfacingId)) return;
    Step("Show");
    if (const auto ids = PlayerIds()) _Network->SetUserId(ids->PlayerId().ToString());
    _Network->Show(mySurfacingId);
}

void AdsService::OnAdFinished(const std::string& placement, platform::ads::ShowResult result) {
    core::ConsoleLog::Log("Advert " + placement + " finished: " + platform::ads::NameOf(result));
    Step(platform::ads::NameOf(result));
    // A failed advert has its outcome reported as a step above, but fires no AdWatchedSignal and
    // so earns nothing.
    if (result == platform::ads::ShowResult::Failed) return;
    // The cast needs the network's ShowResult to keep the same numbers as AdShowResult: 0 failed,
    // 1 skipped, 2 finished.
    if (_SignalBus) _SignalBus->FireSignal(AdWatchedSignal{_AdSource, static_cast<AdShowResult>(result)});
    Step("GetReward");
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::AdsService)
