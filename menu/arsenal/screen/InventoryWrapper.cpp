/*
 * Builds a debug mirror of an inventory in the scene: one root object, one child per item, and on
 * each child a component for every record whose type is in the table. The table pairs a record
 * type with a function that adds the matching component, and Update looks each record up there and
 * hands it to the new component. Update rebuilds from nothing, so the mirror keeps no state of its
 * own between calls. The controller takes the inventory from the client's data group and owns the
 * mirror.
 */
#include "menu/arsenal/screen/InventoryWrapper.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Transform.h"
#include "platform/codec/JsonDump.h"
#include "runtime/Format.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::menu {

namespace {

// The lambda fixes the wrapper type at compile time, so the table can add the right component when
// only the record's runtime type is known.
template <class TRecord, class TWrapper>
InventoryWrappersMap::Entry InventoryWrapperEntry() {
    return {
        &rt::TypeOf<TRecord>(), &rt::TypeOf<TWrapper>(),
        [](engine::GameObject& object) -> battle::IDataWrapper* { return object.AddComponent<TWrapper>(); }};
}

// The record as the inspector's JSON shows it: its fields, without the union's type tag.
std::string InventoryRecordJson(const std::shared_ptr<shared::protocol::IData>& record) {
    // An item without records passes null here and ends up named "Item null".
    if (!record) return "null";
    auto json = platform::ToJson(record);
    if (json.is_object()) json.erase("$type");
    return json.dump();
}

}  // namespace

// Built on the first call and kept until the program ends. Find returns pointers into this list,
// so it must not change once built.
const std::vector<InventoryWrappersMap::Entry>& InventoryWrappersMap::Wrappers() {
    using namespace shared::protocol;
    static const std::vector<Entry> wrappers{
        InventoryWrapperEntry<DefIdData, DefIdDataWrapper>(),
        InventoryWrapperEntry<LevelData, LevelDataWrapper>(),
        InventoryWrapperEntry<WrappedDefinitionsData, WrappedDefWrapper>(),
        InventoryWrapperEntry<EquipmentData, EquipmentDataWrapper>(),
        InventoryWrapperEntry<AmountData, AmountDataWrapper>(),
        InventoryWrapperEntry<IdIntData, battle::IdDataWrapper>(),
        InventoryWrapperEntry<DefaultSelectedData, DefaultSelectedDataWrapper>(),
        InventoryWrapperEntry<UnlockData, UnlockDataWrapper>(),
        InventoryWrapperEntry<ReceivedCardsData, ReceivedCardsDataWrapper>()};
    return wrappers;
}

// Types are compared by address, so a record of a class derived from a mapped one finds no entry.
const InventoryWrappersMap::Entry* InventoryWrappersMap::Find(const rt::Type& recordType) {
    for (const auto& entry : Wrappers())
        if (entry.RecordType == &recordType) return &entry;
    return nullptr;
}

InventoryWrapper::InventoryWrapper(const std::string& identifier,
                                   std::shared_ptr<shared::protocol::Inventory> inventory)
    : _WrappedInventory(engine::GameObject::Create(rt::Format("[DEBUG] Inventory {0}", identifier))),
      _Inventory(std::move(inventory)) {
    Update();
}

InventoryWrapper::~InventoryWrapper() {
    if (auto* object = _WrappedInventory.get()) engine::Object::Destroy(object);
}

void InventoryWrapper::Update() {
    engine::GameObject* root = _WrappedInventory.get();
    // The root can be gone before this wrapper is; there is then nothing to rebuild.
    if (!root) return;
    // The loop ends only because DestroyImmediate lowers the child count at once. A deferred
    // destroy would leave child 0 in place and loop forever.
    engine::Transform* parent = root->transform();
    while (parent->childCount() > 0) engine::Object::DestroyImmediate(parent->GetChild(0)->gameObject());
    // Tested after the clearing, so a missing inventory leaves an empty root and no stale
    // children.
    if (!_Inventory) return;
    for (const auto& item : _Inventory->Items()) {
        if (!item) continue;
        // The conditional yields a list of its own in either case, which the const reference keeps
        // alive for the whole loop body.
        const auto& records =
            item->Datas.IsNull() ? shared::protocol::CompositeData::DataList{} : *item->Datas;
        // An item with nothing after its id record is named by the id record alone.
        const std::shared_ptr<shared::protocol::IData> named =
            records.size() > 1 ? records[1] : (records.empty() ? nullptr : records[0]);
        engine::GameObject* child = engine::GameObject::Create("Item " + InventoryRecordJson(named), parent);
        for (const auto& record : records) {
            // A null record, or one that is not an rt::Object, gives null here and is skipped
            // below.
            auto* object = dynamic_cast<rt::Object*>(record.get());
            const InventoryWrappersMap::Entry* entry =
                object ? InventoryWrappersMap::Find(object->GetType()) : nullptr;
            if (!entry) continue;
            if (battle::IDataWrapper* wrapper = entry->AddTo(*child))
                wrapper->SetData(std::dynamic_pointer_cast<rt::Object>(record));
        }
    }
}

// The context parameter has been moved into the base by the time _ClientData is initialised, so
// the lookup must read the inherited Context member.
InventoryWrapperController::InventoryWrapperController(std::shared_ptr<core::Context> context,
                                                       std::shared_ptr<core::SignalBus> signalBus)
    : core::SignalListenerController(std::move(context), std::move(signalBus)),
      _ClientData(Context ? Context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr) {
    if (!_ClientData) throw std::runtime_error("InventoryWrapperController needs the ClientContextDataGroup");
    // The inventory pointer is taken once, here; later updates read the same Inventory object
    // again.
    _Wrapper = std::make_unique<InventoryWrapper>(
        "local client",
        _ClientData->InventorySharedData ? _ClientData->InventorySharedData->Inventory : nullptr);
    _Wrapper->Update();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::AmountDataWrapper)
FOX_TYPE(fox::menu::DefIdDataWrapper)
FOX_TYPE(fox::menu::DefaultSelectedDataWrapper)
FOX_TYPE(fox::menu::EquipmentDataWrapper)
FOX_TYPE(fox::menu::LevelDataWrapper)
FOX_TYPE(fox::menu::ReceivedCardsDataWrapper)
FOX_TYPE(fox::menu::UnlockDataWrapper)
FOX_TYPE(fox::menu::WrappedDefWrapper)
