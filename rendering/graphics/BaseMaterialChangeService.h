#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/contexts/ContextService.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace fox::rendering {

// Lends interface graphics a private copy of another material and gives them their own back. The
// service owns the copies: a restored graphic's copy is released, and a graphic changed twice keeps
// its first copy until it is restored.
template <class TContext>
class BaseMaterialChangeService : public core::ContextService<TContext> {
    FOX_INLINE_CLASS(BaseMaterialChangeService, TypeName(), core::ContextService<TContext>)
public:
    void ChangeMaterial(engine::Graphic* graphic, const std::shared_ptr<engine::Material>& material) {
        if (!graphic || !material) return;
        const int id = graphic->GetInstanceID();
        if (_CurrentMaterial.count(id) > 0) return;
        _DefaultMaterial.try_emplace(id, graphic->material());
        auto copy = std::make_shared<engine::Material>(*material);
        graphic->set_material(copy);
        _CurrentMaterial[id] = std::move(copy);
    }

    void SetDefaultMaterial(engine::Graphic* graphic) {
        if (!graphic) return;
        const int id = graphic->GetInstanceID();
        auto found = _DefaultMaterial.find(id);
        if (found == _DefaultMaterial.end()) return;
        graphic->set_material(found->second);
        _DefaultMaterial.erase(found);
        _CurrentMaterial.erase(id);
    }

    // Whether the graphic holds a copy lent by this service.
    bool IsChanged(const engine::Graphic* graphic) const {
        return graphic && _CurrentMaterial.count(graphic->GetInstanceID()) > 0;
    }

    // Graphics that went with their scene leave their entries behind.
    void Unload() override {
        _DefaultMaterial.clear();
        _CurrentMaterial.clear();
    }

protected:
    BaseMaterialChangeService() = default;

private:
    static const char* TypeName() {
        static const std::string name =
            "BaseMaterialChangeService`1[" + rt::TypeOf<TContext>().FullName() + "]";
        return name.c_str();
    }

    // By the graphic's instance id, which no later object takes.
    std::map<int, std::shared_ptr<engine::Material>> _DefaultMaterial;
    std::map<int, std::shared_ptr<engine::Material>> _CurrentMaterial;
};

}  // namespace fox::rendering
