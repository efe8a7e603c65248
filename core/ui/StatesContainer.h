#pragma once

#include <functional>
#include <string>

#include "core/ui/MonoContainer.h"
#include "core/ui/StateView.h"
#include "core/ui/ViewsContainer.h"

namespace fox::core {

// Switches its state views by state name: the views that list the state fade in, the others out.
class StatesContainer : public MonoContainer<StateView> {
    FOX_CLASS(StatesContainer, "UI.StatesContainer", MonoContainer<StateView>)
public:
    static constexpr float kStateFadeDuration = 0.21f;

    // `activeStateAction` (may be empty) is called once for each view shown.
    void SetState(const std::string& state,
                  const std::function<void(ViewsContainer*)>& activeStateAction = {});
    const std::string& CurrentState() const { return _CurrentState; }

protected:
    // Runs for each view before it is switched; the button states containers add to it.
    virtual void AdditionalAction(StateView* view, bool isActive);

private:
    std::string _CurrentState;
};

}  // namespace fox::core
