#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Object.h"

namespace fox::battle::ai {

// Something that happened in the world for the bots to read, kept until its life time is over.
class IEvent {
    FOX_INTERFACE(IEvent, "GamePlay.AI.Events.IEvent")
public:
    virtual std::int32_t Cycles() const = 0;
    virtual const std::vector<std::int32_t>& Readers() const = 0;
    virtual void MarkAsRead(std::int32_t id) = 0;
    // Counts one purge; true when the event is to be removed.
    virtual bool CheckLifetime() = 0;
};

// A control point changed owner (no team: it was neutralised). It survives one purge.
class PointCapturedEvent final : public rt::Object, public IEvent {
    FOX_CLASS(PointCapturedEvent, "GamePlay.AI.Events.PointCapturedEvent", rt::Object, IEvent)
public:
    PointCapturedEvent(std::optional<std::int32_t> team, std::int32_t pointIndex)
        : Team(team), PointIndex(pointIndex) {}

    std::optional<std::int32_t> Team;
    std::int32_t PointIndex = 0;
    std::vector<std::int32_t> _Readers;
    std::int32_t cycles_ = 0;
    std::int32_t MaxCycles = 1;

    std::int32_t Cycles() const override { return cycles_; }
    const std::vector<std::int32_t>& Readers() const override { return _Readers; }
    void MarkAsRead(std::int32_t id) override { _Readers.push_back(id); }
    bool CheckLifetime() override {
        ++cycles_;
        return MaxCycles < cycles_;
    }
};

// The world events of the battle, in order of addition.
class EventPool final : public rt::Object {
    FOX_CLASS(EventPool, "GamePlay.AI.Events.EventPool", rt::Object)
public:
    void AddEvent(std::shared_ptr<IEvent> event) {
        if (event) _Pool.push_back(std::move(event));
    }
    const std::vector<std::shared_ptr<IEvent>>& GetEvents() const { return _Pool; }
    template <class T>
    std::vector<std::shared_ptr<T>> GetEventsOfType() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& e : _Pool)
            if (auto t = std::dynamic_pointer_cast<T>(e)) out.push_back(std::move(t));
        return out;
    }
    void RemoveOldEvents();

private:
    std::vector<std::shared_ptr<IEvent>> _Pool;
};

}  // namespace fox::battle::ai
