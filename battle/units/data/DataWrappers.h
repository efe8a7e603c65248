/*
 * Lets scene objects carry shared-logic records as components. The template DataWrapper holds one
 * record of a fixed type and answers through IDataWrapper, so a caller can read or replace the
 * record without knowing that type. The macro stamps out a named final class for a record type,
 * and the state wrapper is written by hand because it has a field of its own.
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
    FOX_INTERFACE(IDataWrapper, "Gameplay.Data.IDataWrapper")
public:
    // The result shares ownership of the held record and is null while the wrapper has none.
    virtual std::shared_ptr<rt::Object> Data() const = 0;
    // A record of another type is refused (false) and the held one kept.
    virtual bool SetData(const std::shared_ptr<rt::Object>& value) = 0;
};

template <class T>
class DataWrapper : public engine::MonoBehaviour, public IDataWrapper {
    FOX_CLASS(DataWrapper, TypeName(), engine::MonoBehaviour, IDataWrapper)
public:
    std::shared_ptr<T> data;

    std::shared_ptr<rt::Object> Data() const override { return data; }
    bool SetData(const std::shared_ptr<rt::Object>& value) override {
        // The cast takes a T or a class derived from it. It also gives null for a null value, so
        // the next line has to tell the two cases apart.
        auto typed = std::dynamic_pointer_cast<T>(value);
        // A null value passes this test and clears the held record, and the call still returns
        // true.
        if (value && !typed) return false;
        data = std::move(typed);
        return true;
    }

private:
    static const char* TypeName() {
        // The static string is built once for each T and lives on, so the pointer returned from it
        // stays valid. A record type with the full name A.B gives
        // Gameplay.Data.DataWrapper`1[A.B].
        static const std::string name = "Gameplay.Data.DataWrapper`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

// #Name turns the class name into text, so ShootDataWrapper is registered as
// Gameplay.Data.ShootDataWrapper. The semicolon comes from the place of use.
#define FOX_DATA_WRAPPER(Name, Record)                               \
    class Name final : public DataWrapper<Record> {                  \
        FOX_CLASS(Name, "Gameplay.Data." #Name, DataWrapper<Record>) \
    }

FOX_DATA_WRAPPER(ShootDataWrapper, protocol::ShootData);
// The wrapper's name need not follow its record's: this one holds a MaxHealthEquipmentMapData, and
// LabelDataWrapper below holds a NameData.
FOX_DATA_WRAPPER(MaxHealthDataWrapper, protocol::MaxHealthEquipmentMapData);
FOX_DATA_WRAPPER(GroundDataWrapper, protocol::GroundData);
FOX_DATA_WRAPPER(HealthDataWrapper, protocol::HealthData);
FOX_DATA_WRAPPER(IdDataWrapper, protocol::IdIntData);
FOX_DATA_WRAPPER(ImmortalityDataWrapper, protocol::ImmortalData);
FOX_DATA_WRAPPER(DeathDataWrapper, protocol::DeathData);
FOX_DATA_WRAPPER(DriverDataWrapper, protocol::DriverData);
FOX_DATA_WRAPPER(MoveDataWrapper, protocol::MoveData);
FOX_DATA_WRAPPER(NetworkPlayerDataWrapper, protocol::NetworkViewData);
FOX_DATA_WRAPPER(OwnerDataWrapper, protocol::OwnerData);
FOX_DATA_WRAPPER(LabelDataWrapper, protocol::NameData);
FOX_DATA_WRAPPER(LocalDataWrapper, protocol::LocalData);
FOX_DATA_WRAPPER(LookRotationDataWrapper, protocol::LookRotationData);
FOX_DATA_WRAPPER(TeamDataWrapper, protocol::TeamData);
FOX_DATA_WRAPPER(UnitDataWrapper, protocol::UnitData);

#undef FOX_DATA_WRAPPER

// The state record, with the current state's name shown beside it.
class StateDataWrapper final : public DataWrapper<protocol::StateData> {
    FOX_CLASS(StateDataWrapper, "Gameplay.Data.StateDataWrapper", DataWrapper<protocol::StateData>)
public:
    std::string _CurrentState;
};

}  // namespace fox::battle
