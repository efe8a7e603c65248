/*
 * Lets a scene object carry data records as components, one wrapper class for each record type.
 * DataWrapper does the work: it holds a typed pointer and offers it untyped through IDataWrapper,
 * checking the type when a record is set. The classes after it merely fix the record type and give
 * it a runtime name, except StateDataWrapper, which adds a text field. The record is shared, so a
 * change made through the wrapper is seen by its other holders.
 */
#pragma once

#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "runtime/Object.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/NetworkViewData.h"
#include "shared-logic/data/OwnerData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// A scene component carrying one record, so that a scene object can expose it.
class IDataWrapper {
    // Lets code handle a wrapper without knowing its record type; the price is a cast of whatever
    // Data returns.
    FOX_INTERFACE(IDataWrapper, "Gameplay.Data.IDataWrapper")
public:
    virtual std::shared_ptr<rt::Object> Data() const = 0;
    // A record of another type is refused (false) and the held one kept.
    virtual bool SetData(const std::shared_ptr<rt::Object>& value) = 0;
};

// T must derive from rt::Object, since Data returns the record as one and SetData casts back from
// it.
template <class T>
class DataWrapper : public engine::MonoBehaviour, public IDataWrapper {
    FOX_INLINE_CLASS(DataWrapper, TypeName(), engine::MonoBehaviour, IDataWrapper)
public:
    // Public, so code that knows the wrapper's type can reach the record without a cast; assigning
    // it directly bypasses SetData.
    std::shared_ptr<T> data;

    std::shared_ptr<rt::Object> Data() const override { return data; }
    bool SetData(const std::shared_ptr<rt::Object>& value) override {
        auto typed = std::dynamic_pointer_cast<T>(value);
        // A null value passes this test and clears the record. A non-null value whose cast came
        // out empty is of another type: giving a TeamData to a HealthDataWrapper returns false and
        // keeps the old health record.
        if (value && !typed) return false;
        data = std::move(typed);
        return true;
    }

private:
    static const char* TypeName() {
        // Each T has its own static string, built on first use. It has to be static because the
        // returned pointer must outlive the call.
        static const std::string name = "Gameplay.Data.DataWrapper`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

// Like the wrappers after it, inherits storage and type check unchanged. FOX_CLASS names the exact
// DataWrapper instantiation as the base, so the record type has to match in both places.
class ShootDataWrapper final : public DataWrapper<shared::protocol::ShootData> {
    FOX_CLASS(ShootDataWrapper, "Gameplay.Data.ShootDataWrapper", DataWrapper<shared::protocol::ShootData>)
};

// Carries the maxima as a map over equipment, not as a single maximum.
class MaxHealthDataWrapper final : public DataWrapper<shared::protocol::MaxHealthEquipmentMapData> {
    FOX_CLASS(MaxHealthDataWrapper, "Gameplay.Data.MaxHealthDataWrapper",
              DataWrapper<shared::protocol::MaxHealthEquipmentMapData>)
};

class GroundDataWrapper final : public DataWrapper<shared::protocol::GroundData> {
    FOX_CLASS(GroundDataWrapper, "Gameplay.Data.GroundDataWrapper", DataWrapper<shared::protocol::GroundData>)
};

class HealthDataWrapper final : public DataWrapper<shared::protocol::HealthData> {
    FOX_CLASS(HealthDataWrapper, "Gameplay.Data.HealthDataWrapper", DataWrapper<shared::protocol::HealthData>)
};

// The record is the integer id type, IdIntData, although the wrapper's name leaves the integer
// out.
class IdDataWrapper final : public DataWrapper<shared::protocol::IdIntData> {
    FOX_CLASS(IdDataWrapper, "Gameplay.Data.IdDataWrapper", DataWrapper<shared::protocol::IdIntData>)
};

// Wrapper and record names differ here: look for ImmortalData, not for a type called
// ImmortalityData.
class ImmortalityDataWrapper final : public DataWrapper<shared::protocol::ImmortalData> {
    FOX_CLASS(ImmortalityDataWrapper, "Gameplay.Data.ImmortalityDataWrapper",
              DataWrapper<shared::protocol::ImmortalData>)
};

class DeathDataWrapper final : public DataWrapper<shared::protocol::DeathData> {
    FOX_CLASS(DeathDataWrapper, "Gameplay.Data.DeathDataWrapper", DataWrapper<shared::protocol::DeathData>)
};

class DriverDataWrapper final : public DataWrapper<shared::protocol::DriverData> {
    FOX_CLASS(DriverDataWrapper, "Gameplay.Data.DriverDataWrapper", DataWrapper<shared::protocol::DriverData>)
};

class MoveDataWrapper final : public DataWrapper<shared::protocol::MoveData> {
    FOX_CLASS(MoveDataWrapper, "Gameplay.Data.MoveDataWrapper", DataWrapper<shared::protocol::MoveData>)
};

// Holds NetworkViewData; the "Player" in the class name is not part of the record's name.
class NetworkPlayerDataWrapper final : public DataWrapper<shared::protocol::NetworkViewData> {
    FOX_CLASS(NetworkPlayerDataWrapper, "Gameplay.Data.NetworkPlayerDataWrapper",
              DataWrapper<shared::protocol::NetworkViewData>)
};

class OwnerDataWrapper final : public DataWrapper<shared::protocol::OwnerData> {
    FOX_CLASS(OwnerDataWrapper, "Gameplay.Data.OwnerDataWrapper", DataWrapper<shared::protocol::OwnerData>)
};

// The label is the unit's NameData, the same record type that NameViewController reads its text
// from.
class LabelDataWrapper final : public DataWrapper<shared::protocol::NameData> {
    FOX_CLASS(LabelDataWrapper, "Gameplay.Data.LabelDataWrapper", DataWrapper<shared::protocol::NameData>)
};

class LocalDataWrapper final : public DataWrapper<shared::protocol::LocalData> {
    FOX_CLASS(LocalDataWrapper, "Gameplay.Data.LocalDataWrapper", DataWrapper<shared::protocol::LocalData>)
};

class LookRotationDataWrapper final : public DataWrapper<shared::protocol::LookRotationData> {
    FOX_CLASS(LookRotationDataWrapper, "Gameplay.Data.LookRotationDataWrapper",
              DataWrapper<shared::protocol::LookRotationData>)
};

class TeamDataWrapper final : public DataWrapper<shared::protocol::TeamData> {
    FOX_CLASS(TeamDataWrapper, "Gameplay.Data.TeamDataWrapper", DataWrapper<shared::protocol::TeamData>)
};

class UnitDataWrapper final : public DataWrapper<shared::protocol::UnitData> {
    FOX_CLASS(UnitDataWrapper, "Gameplay.Data.UnitDataWrapper", DataWrapper<shared::protocol::UnitData>)
};

// The state record, with the current state's name shown beside it.
class StateDataWrapper final : public DataWrapper<shared::protocol::StateData> {
    FOX_CLASS(StateDataWrapper, "Gameplay.Data.StateDataWrapper", DataWrapper<shared::protocol::StateData>)
public:
    // Separate from the record: the inherited SetData does not touch it, so whoever changes the
    // state must update this text as well or it goes stale.
    std::string _CurrentState;
};

}  // namespace fox::battle
