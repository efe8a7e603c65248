#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/formatting/StringsLibrary.h"
#include "core/ui/View.h"

namespace fox::scenescripts {

// An authoring aid on a live scene object: a designer tunes a copy of a definition here and keeps it
// as the data asset TData under "DefOverriders/", for this object or for its group. Writing the asset
// is the authoring tools' work: in the game the actions do nothing.
template <class TDef, class TData>
class DefOverrider : public core::View {
    // One name for every pair, as the overriders of one kind share their base.
    FOX_INLINE_CLASS(DefOverrider, "DefOverrider`2", core::View)
public:
    bool OverrideForCurrent = false;
    bool OverrideForGroup = false;
    bool OverrideForAllButton = false;

    const std::shared_ptr<TDef>& Def() const { return _Def; }
    // What the editor sets.
    void SetDef(std::shared_ptr<TDef> def) { _Def = std::move(def); }
    void SetGroup(std::string group) { _Group = std::move(group); }

    void OverrideForAll() {}
    void OverrideForCurrentDef() {}
    void OverrideForGroupDef() {}

protected:
    // Where the asset of this very object goes: named after its scene object.
    std::string ObjectAssetPath() const { return Folder() + (gameObject() ? name() : std::string()); }
    std::string GroupAssetPath() const { return Folder() + _Group; }

private:
    static std::string Folder() {
        return std::string(core::StringsLibrary::DEF_OVERRIDERS_ASSETS_PATH) + "/";
    }

    std::shared_ptr<TDef> _Def = std::make_shared<TDef>();
    std::string _Group;
};

}  // namespace fox::scenescripts
