/*
 * Implements the list handling and the identity of composites. Identity rests on the first
 * component alone: Id reads it, and both Equals and GetHashCode go through Id, so the id has to be
 * in place before a composite is compared with another or hashed. Add changes the list and the
 * lookup cache together, while AddDatas and ClearData change only the list, so a caller that needs
 * fresh lookups after those two must invalidate the cache. The constructor of UnitData is here too
 * and indexes its components by exact type.
 */
#include "shared-logic/data/CompositeData.h"

#include <stdexcept>

#include "shared-logic/data/UnitData.h"

namespace fox::shared::protocol {

const CompositeData::DataList& CompositeData::Objects() const {
    // The result is a reference, so the null case needs a list that outlives the call; one shared
    // static list serves every composite.
    static const DataList empty;
    return Datas ? *Datas : empty;
}

std::shared_ptr<IdIntData> CompositeData::Id() const {
    // front() needs an element, so a null list and an empty one both end in the exception before
    // it is reached.
    if (!Datas || Datas->empty()) throw std::out_of_range("The composite has no components");
    const std::shared_ptr<IData>& first = Datas->front();
    // Asked for every item looked up: the exact type spares the cast.
    if (first && first->GetType() == rt::TypeOf<IdIntData>()) return CastTo<IdIntData>(first);
    // Reached by a subclass of IdIntData, which the cast accepts, and by a null or foreign first
    // component, for which it gives null.
    return std::dynamic_pointer_cast<IdIntData>(first);
}

// The outcome depends on exact types: with an IdIntData and an AmountData of 5 in the list, adding
// an AmountData of 7 changes nothing and the 5 stays, whereas a subclass of a present component is
// appended.
void CompositeData::Add(std::shared_ptr<IData> data) {
    // Tested before anything is touched, since the type is read from the object below; a failed
    // call leaves the composite as it was.
    if (!data) throw rt::NullReferenceException();
    if (!Datas) Datas = DataList{};
    const rt::Type& type = data->GetType();
    // The list itself is searched, not the cache, because the cache may still answer for
    // components that were removed.
    for (const auto& d : *Datas)
        if (d && d->GetType() == type) return;
    // Overwrites a remembered miss: if HasData was asked for this exact type before, null is
    // cached, and without this step it would go on answering false. It has to come before
    // push_back, which moves the pointer away.
    AddDataToCache(CachedData<IData>(data));
    Datas->push_back(std::move(data));
}

void CompositeData::AddDatas(const DataList& datas) {
    if (!Datas) Datas = DataList{};
    // Null elements are copied in as they are; lookups by type pass over them.
    Datas->insert(Datas->end(), datas.begin(), datas.end());
}

void CompositeData::ClearData() {
    // A null list stays null and does not become an empty one. Either way Id throws until
    // components are added again.
    if (Datas) Datas->clear();
}

bool CompositeData::Equals(const rt::Object* obj) const {
    if (obj == nullptr) return false;
    if (obj == this) return true;
    // Exact classes are compared, so a ComplexData and a UnitData with the same id are not equal.
    if (obj->GetType() != GetType()) return false;
    const auto* other = dynamic_cast<const CompositeData*>(obj);
    if (other == nullptr) return false;
    // Id throws for a composite without components, so comparing two different empty composites of
    // one class ends in std::out_of_range; comparing one with itself has already returned true
    // above.
    std::shared_ptr<IdIntData> a = Id();
    std::shared_ptr<IdIntData> b = other->Id();
    return IdIntData::AreEqual(a.get(), b.get());
}

std::int32_t CompositeData::GetHashCode() const {
    std::shared_ptr<IdIntData> id = Id();
    // Id gives null when the first component is not an id. Two such composites can still compare
    // equal, but neither has a hash.
    if (!id) throw rt::NullReferenceException();
    return id->GetHashCode();
}

bool CompositeData::AreEqual(const CompositeData* a, const CompositeData* b) {
    // Covers two nulls as well, so the next test is only true when exactly one side is null.
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return a->Equals(static_cast<const rt::Object*>(b));
}

UnitData::UnitData(DataList datas) : CompositeData(std::move(datas)) {
    // Walks the member and not the parameter, which has already been moved into the base. Unlike
    // AddDatas, this rejects a null component, and the exception means that no unit is created.
    for (const auto& d : *Datas) {
        if (!d) throw rt::NullReferenceException();
        // The key is the component's exact type, so a subclass is filed under itself and not under
        // its base.
        _DataMap.Set(&d->GetType(), d);
    }
}

}  // namespace fox::shared::protocol

FOX_TYPE(fox::shared::protocol::CompositeData)
