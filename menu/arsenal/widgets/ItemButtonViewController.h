#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/localization/CapsMode.h"
#include "core/logging/ConsoleLog.h"
#include "menu/arsenal/screen/ButtonDataParts.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "runtime/Type.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

// One row of a button family's table: the state type, the caption key, the palette prefix and whether
// the button shows. A row with an empty key is the short description (a hidden button without caption).
struct ItemButtonRow {
    const rt::Type* State = nullptr;
    std::string LocalizationKey;
    std::string ColorPrefix;
    bool Shown = false;
};

// Whose item a button draws.
enum class ItemButtonSource { PreviewedItem, PreviewedBodyPart };

// The button descriptions of a member by the exact type of the state they are drawn for; built once,
// refilled at every draw.
using ItemButtonDatas = std::unordered_map<const rt::Type*, std::shared_ptr<ui::ButtonData>>;
ItemButtonDatas MakeItemButtonDatas(const std::vector<ItemButtonRow>& rows);

// One of the item panel's two buttons for one screen: while TState is the UI's state it draws what
// TProcessor's machine was left in, by the member's table. It only draws; presses go to the equipment
// state controllers. Every member is this class configured with its name, table, item and triggers.
template <class TProcessor, class TState>
class ItemButtonViewController final : public ItemWidgetController {
public:
    ItemButtonViewController(std::string name, ItemButtonSource source,
                             const std::vector<ItemButtonRow>& rows, std::shared_ptr<core::Context> context,
                             std::shared_ptr<core::SignalBus> signalBus,
                             std::shared_ptr<StateHandlerType> stateHandler, core::ViewsContainer* buttonView,
                             std::shared_ptr<core::ILocalization> localization)
        : ItemWidgetController(std::move(context), std::move(signalBus), std::move(stateHandler), buttonView,
                               std::move(localization)),
          _Name(std::move(name)),
          _Source(source),
          _ButtonDatas(MakeItemButtonDatas(rows)) {}

    template <class... TSignals>
    ItemButtonViewController& Triggers() {
        SubscribeUpdates<TSignals...>();
        return *this;
    }

    const std::string& Name() const { return _Name; }
    const ItemButtonDatas& ButtonDatas() const { return _ButtonDatas; }

    // The description to draw now, filled from the machine's current state; null (logged) for a state
    // the table does not describe.
    std::shared_ptr<ui::ButtonData> ButtonData() const {
        const auto current =
            ClientData->ArsenalItemStateData->template GetMachine<TProcessor>().CurrentState();
        if (!current || !current->StateDescriptor) return nullptr;
        const auto& state = *current->StateDescriptor;
        const auto found = _ButtonDatas.find(&state.GetType());
        if (found == _ButtonDatas.end()) {
            core::ConsoleLog::LogError("Cant find <b>" + std::string(state.GetType().Name()) +
                                       "</b> in ButtonDatas for <b>" + _Name + "</b>");
            return nullptr;
        }
        const auto& data = found->second;
        if (auto wrapper = data->template GetData<ui::ArsenalProcessorDataWrapper>())
            wrapper->ProcessorData = state.Data;
        auto key = data->template GetData<LocalizationKeyData>();
        auto text = data->template GetData<ui::TextData>();
        if (key && text) {
            // Rebuilt from the key each time: a redraw never appends twice.
            text->Text =
                core::ApplyCaps(Localization ? Localization->Get(key->LocalizationKey) : key->LocalizationKey,
                                core::CapsMode::Upper, 0);
            if (state.Data)
                if (auto extra = state.Data->template GetData<ui::AdditionalTextData>())
                    text->Text += extra->Text;
        }
        return data;
    }

protected:
    bool UpdateCondition() const override {
        return StateHandler && StateHandler->template IsCurrentState<TState>();
    }
    void UpdateController() override {
        auto data = ButtonData();
        if (data && ViewsContainer) ui::ViewExtensions::ProcessButton(ViewsContainer.get(), *data);
    }
    std::shared_ptr<shared::protocol::Item> Item() const override {
        if (_Source == ItemButtonSource::PreviewedItem) return ItemWidgetController::Item();
        return ClientData->PreviewedBodyPartData ? ClientData->PreviewedBodyPartData->Item : nullptr;
    }

private:
    std::string _Name;
    ItemButtonSource _Source;
    ItemButtonDatas _ButtonDatas;
};

}  // namespace fox::menu
