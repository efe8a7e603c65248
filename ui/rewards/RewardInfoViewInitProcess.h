#pragma once

#include <memory>
#include <string>

#include "core/resources/IResourceLoaderService.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/rewards/IReward.h"
#include "shared-logic/rewards/RewardType.h"

namespace fox::ui {

// Builds one kind of reward screen block: its template, loaded once when the builder is made, is
// cloned into the content view for each use and filled by OnProcess.
template <class TData>
class BaseViewInitProcess {
public:
    virtual ~BaseViewInitProcess() = default;

    virtual std::string Path() const = 0;

    // The filled clone, or null without a template or a content view.
    core::ViewsContainer* Process(const TData& data) {
        if (!_Template && _ResourceLoader) {
            _Template = engine::Ref<core::ViewsContainer>(
                _ResourceLoader->LoadResource<core::ViewsContainer>(Path()));
            _ResourceLoader = nullptr;
        }
        if (!_Template || !ContentView) return nullptr;
        auto* clone = engine::Object::Instantiate(_Template.get());
        clone->transform()->SetParent(ContentView->transform(), false);
        OnProcess(*clone, data);
        return clone;
    }

    engine::Ref<core::View> ContentView;

protected:
    BaseViewInitProcess(std::shared_ptr<core::IResourceLoaderService> loader, core::View* contentView)
        : ContentView(contentView), _ResourceLoader(std::move(loader)) {}

    virtual void OnProcess(core::ViewsContainer& view, const TData& data) = 0;

private:
    engine::Ref<core::ViewsContainer> _Template;
    // Until the template is loaded: a subclass's Path is not callable from the base's constructor.
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
};

// The header block of a reward, chosen by the reward's type.
class BaseRewardInfoViewInitProcess : public BaseViewInitProcess<shared::IReward> {
public:
    virtual bool CheckCondition(const shared::IReward& reward) const = 0;

protected:
    using BaseViewInitProcess::BaseViewInitProcess;
};

// A header for the rewards of exactly its flags.
class FlagsRewardInfoViewInitProcess : public BaseRewardInfoViewInitProcess {
public:
    bool CheckCondition(const shared::IReward& reward) const override {
        return reward.RewardType() == GetFlags();
    }
    virtual shared::RewardType GetFlags() const = 0;

    FlagsRewardInfoViewInitProcess(std::shared_ptr<core::IResourceLoaderService> loader,
                                   core::View* contentView)
        : BaseRewardInfoViewInitProcess(std::move(loader), contentView) {}
};

}  // namespace fox::ui
