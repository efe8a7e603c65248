#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "core/pools/RequestResponseProcessor.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/RenderResult.h"
#include "match-network/items/RequestItemModelRenderSignal.h"
#include "rendering/icons/ItemRenderHash.h"
#include "runtime/Object.h"

namespace fox::rendering {

using RenderResultPtr = std::shared_ptr<matchnet::RenderResult>;

struct IconRenderQueue;
struct ModelLoadContext;

// A widget's request as the model loaders see it: equal to another of the same item, whatever the
// render type, and hashed by the item hash.
template <class T>
class ItemRenderRequest final : public rt::Object, public core::IRequest {
    FOX_INLINE_CLASS(ItemRenderRequest, "ItemRenderRequest`1", rt::Object, core::IRequest)
public:
    explicit ItemRenderRequest(matchnet::RequestItemModelRenderSignal<T> request,
                               std::shared_ptr<ModelLoadContext> loaders = nullptr)
        : Request(std::move(request)), Loaders(std::move(loaders)) {}

    matchnet::RequestItemModelRenderSignal<T> Request;
    // What the asking service's loaders load with; no part of the request's identity.
    std::shared_ptr<ModelLoadContext> Loaders;

    // The signal is a value, not an object: the processors read `Request`.
    core::ObjectPtr Data() const override { return nullptr; }
    bool Equals(const core::IRequest& other) const override {
        const auto* o = dynamic_cast<const ItemRenderRequest*>(&other);
        return o && SameItem(o->Request.ConstructData);
    }
    std::size_t GetHashCode() const override { return static_cast<std::uint32_t>(ItemHash()); }
    std::int32_t ItemHash() const { return ItemRenderHash::Of(Request.ConstructData); }

private:
    bool SameItem(const T& other) const {
        if constexpr (std::is_same_v<T, matchnet::protocol::WeaponConstructData>)
            return Request.ConstructData.Equals(other);
        else
            return Request.ConstructData == other;
    }
};

struct RenderRequestKey {
    std::int32_t Key = 0;
    bool operator==(const RenderRequestKey&) const = default;
};

// A loaded model to photograph, for the object icon render service.
struct RenderRequestSignal {
    FOX_STRUCT(RenderRequestSignal, "RenderRequestSignal")
    RenderRequestKey Key;
    engine::Ref<engine::GameObject> ModelObject;
    // Run before the model is placed and again right before it is photographed.
    std::function<void()> DataPrepareAction;
    std::function<void(const RenderResultPtr&)> OnRendered;
    matchnet::ItemRenderType Type = matchnet::ItemRenderType::Small;

    // One picture per item and kind.
    bool SameImage(const RenderRequestSignal& other) const { return Key == other.Key && Type == other.Type; }
    std::size_t Hash() const {
        return static_cast<std::uint32_t>(static_cast<std::uint32_t>(Type) ^
                                          (static_cast<std::uint32_t>(Key.Key) * 397u));
    }
};

// A render request as the image render processors see it.
class RenderRequest final : public rt::Object, public core::IRequest {
    FOX_CLASS(RenderRequest, "RenderRequest", rt::Object, core::IRequest)
public:
    explicit RenderRequest(RenderRequestSignal signal, std::shared_ptr<IconRenderQueue> queue = nullptr)
        : Signal(std::move(signal)), Queue(std::move(queue)) {}

    RenderRequestSignal Signal;
    // The asking service's render queue; no part of the request's identity.
    std::shared_ptr<IconRenderQueue> Queue;

    core::ObjectPtr Data() const override { return nullptr; }
    bool Equals(const core::IRequest& other) const override {
        const auto* o = dynamic_cast<const RenderRequest*>(&other);
        return o && Signal.SameImage(o->Signal);
    }
    std::size_t GetHashCode() const override { return Signal.Hash(); }
};

// A model loader's answer: the loaded model's view (it carries data only while that view lives) and
// what to run before each photograph.
class LoadResponse final : public rt::Object,
                           public core::IResponse,
                           public std::enable_shared_from_this<LoadResponse> {
    FOX_CLASS(LoadResponse, "LoadResponse", rt::Object, core::IResponse)
public:
    LoadResponse(core::View* view, std::function<void()> prepareAction)
        : View(view), PrepareAction(std::move(prepareAction)) {}

    engine::Ref<core::View> View;
    std::function<void()> PrepareAction;

    core::ObjectPtr ResponseData() const override {
        if (!View) return nullptr;
        return std::const_pointer_cast<LoadResponse>(shared_from_this());
    }
};

// An image render processor's answer; empty when no picture was made.
class RenderResponse final : public rt::Object, public core::IResponse {
    FOX_CLASS(RenderResponse, "RenderResponse", rt::Object, core::IResponse)
public:
    explicit RenderResponse(RenderResultPtr result) : Result(std::move(result)) {}

    RenderResultPtr Result;

    core::ObjectPtr ResponseData() const override { return Result; }
};

}  // namespace fox::rendering
