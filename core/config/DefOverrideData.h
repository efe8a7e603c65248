#pragma once

#include <memory>
#include <utility>

#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// A settings asset that keeps a tuned copy of one definition, stored under "DefOverriders/" and loaded
// by path in place of the definition's own values.
template <class TDef>
class DefOverrideData : public engine::ScriptableObject {
    // One name for every TDef, as the data assets of one kind share their base.
    FOX_INLINE_CLASS(DefOverrideData, "DefOverrideData`1", engine::ScriptableObject)
public:
    const std::shared_ptr<TDef>& Def() const { return _Def; }
    void SetDef(std::shared_ptr<TDef> def) { _Def = std::move(def); }

private:
    std::shared_ptr<TDef> _Def = std::make_shared<TDef>();
};

}  // namespace fox::core
