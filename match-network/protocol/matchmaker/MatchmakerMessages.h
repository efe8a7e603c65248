/*
 * Gives both ends the same messages, requests and matches, each able to name itself by a static
 * tag. A message's constructor stores that tag in Type and ToJson encodes the object as its own
 * type, so a sender only fills the payload and asks for the text. Generic messages build their tag
 * from the tags of their arguments, so request and match types must supply one as well. Matches
 * are reached through IMatch, in terms of the base request, or through Match<T>, with the game's
 * own request type.
 */
#pragma once

// The records every matchmaker connection carries, whatever the game: the message base with its type
// tag, the request and match bases, and the messages of both directions.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/matchmaker/MatchmakerJson.h"
#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Guid.h"
#include "runtime/TimeSpan.h"

namespace fox::matchnet::matchmaker {

// A record's type tag: its short name, and for a generic record "`N[" + its arguments' tags + "]".
template <class T>
std::string TypeTagOf() {
    // A type with no tag function at all fails to compile, but one that inherits the function
    // without declaring its own silently carries the tag of its base.
    return T::MatchmakerTypeTag();
}

template <class... Args>
std::string GenericTag(const char* name) {
    // GenericTag<FGMatchmakerRequest, MatchmakerMatch>("ServerHostMatch") starts as
    // "ServerHostMatch`2[", adds the two tags with a comma between them and ends as
    // "ServerHostMatch`2[FGMatchmakerRequest,MatchmakerMatch]". The order of the arguments is part
    // of the tag.
    std::string out = std::string(name) + "`" + std::to_string(sizeof...(Args)) + "[";
    bool first = true;
    ((out += first ? "" : ",", out += TypeTagOf<Args>(), first = false), ...);
    return out + "]";
}

// Type stays empty in the base; the derived constructors fill it. Derived records list Type again
// as key 0 and number their own fields from 1.
struct MatchmakerMessage {
    virtual ~MatchmakerMessage() = default;
    // The JSON text of the message as its own record type.
    virtual std::string ToJson() const = 0;
    std::string Type;
    static std::string MatchmakerTypeTag() { return "MatchmakerMessage"; }
    FOX_RECORD(MatchmakerMessage, FOX_KEY(0, Type))
};

// Unknown is zero and the default of ServerClientKick, so a kick whose reason nobody set reports
// Unknown.
enum class KickReason : std::int32_t { Unknown = 0, Timeout = 1, Disconnect = 2, Rebellion = 3 };

struct MatchmakerRequest {
    virtual ~MatchmakerRequest() = default;
    rt::Guid PlayerId;
    rt::DateTime RegTime;
    std::int32_t TeamId = 0;
    bool IsBot = false;
    static std::string MatchmakerTypeTag() { return "MatchmakerRequest"; }
    // Two requests are equal when they have the same player, whatever their other fields.
    // Comparing two shared_ptrs to requests still compares addresses, so dereference them first.
    friend bool operator==(const MatchmakerRequest& a, const MatchmakerRequest& b) {
        return a.PlayerId == b.PlayerId;
    }
    FOX_RECORD(MatchmakerRequest, FOX_KEY(0, PlayerId), FOX_KEY(1, RegTime), FOX_KEY(2, TeamId),
               FOX_KEY(3, IsBot))
};

struct ServerStats {
    std::int32_t PendingRequests = 0;
    std::int32_t PendingMatches = 0;
    std::int32_t MatchesServed = 0;
    rt::TimeSpan AverageWaitTime;
    static std::string MatchmakerTypeTag() { return "ServerStats"; }
    FOX_RECORD(ServerStats, FOX_KEY(0, PendingRequests), FOX_KEY(1, PendingMatches),
               FOX_KEY(2, MatchesServed), FOX_KEY(3, AverageWaitTime))
};

struct MatchingStats {
    virtual ~MatchingStats() = default;
    static std::string MatchmakerTypeTag() { return "MatchingStats"; }
};

// The view for code that does not know the game's request type. Match<T> implements the party and
// master calls by widening its own results to the base request. They need names of their own
// because shared_ptr<T> and shared_ptr<MatchmakerRequest> are not covariant return types, so one
// could not override the other.
class IMatch {
public:
    virtual ~IMatch() = default;
    virtual rt::Guid GetId() const = 0;
    virtual void SetId(rt::Guid id) = 0;
    virtual std::vector<std::shared_ptr<MatchmakerRequest>> IMatchParty() const = 0;
    virtual std::int32_t CountBots() const = 0;
    virtual std::shared_ptr<MatchingStats> GetStats() const = 0;
    virtual std::shared_ptr<MatchmakerRequest> IMatchMaster() const = 0;
    virtual float Fitment() const = 0;
    virtual bool IsFull() const = 0;
    virtual void Leave(const rt::Guid& id, bool announce) = 0;
    static std::string MatchmakerTypeTag() { return "IMatch"; }
};

// The shape of every match record: its id is its only serialised member.
template <class T>
class Match : public IMatch {
public:
    Match() : Id(rt::Guid::NewGuid()), CreateTime(rt::DateTime::UtcNow()) {}
    // Takes over only the id; the creation time starts anew and Stats stays null until set.
    explicit Match(const IMatch& other) : Id(other.GetId()), CreateTime(rt::DateTime::UtcNow()) {}

    rt::Guid Id;
    rt::DateTime CreateTime;
    // Null until assigned: MatchmakerMatch does so in its constructor, StubMatch leaves it to its
    // user.
    std::shared_ptr<MatchingStats> Stats;

    rt::Guid GetId() const override { return Id; }
    void SetId(rt::Guid id) override { Id = id; }
    std::shared_ptr<MatchingStats> GetStats() const override { return Stats; }
    virtual std::vector<std::shared_ptr<T>> Party() const = 0;
    virtual std::shared_ptr<T> Master() const = 0;
    std::vector<std::shared_ptr<MatchmakerRequest>> IMatchParty() const override {
        auto party = Party();
        // The new vector points to the same request objects: a change to a request is seen by the
        // match, while adding or removing entries here is not.
        return {party.begin(), party.end()};
    }
    std::shared_ptr<MatchmakerRequest> IMatchMaster() const override { return Master(); }
    std::int32_t CountBots() const override {
        auto party = Party();
        // A null entry is not counted as a bot, so the party size less this count can exceed the
        // number of humans.
        return static_cast<std::int32_t>(
            std::count_if(party.begin(), party.end(), [](const auto& p) { return p && p->IsBot; }));
    }
};

struct StubMatchingStats : MatchingStats {
    rt::TimeSpan WaitTime;
    std::int32_t PlayersInRoom = 0;
    static std::string MatchmakerTypeTag() { return "StubMatchingStats"; }
    FOX_RECORD(StubMatchingStats, FOX_KEY(0, WaitTime), FOX_KEY(1, PlayersInRoom))
};

class StubMatch : public Match<MatchmakerRequest> {
public:
    std::vector<std::shared_ptr<MatchmakerRequest>> SimpleParty;

    std::vector<std::shared_ptr<MatchmakerRequest>> Party() const override { return SimpleParty; }
    std::shared_ptr<MatchmakerRequest> Master() const override;
    // Bots and null entries hold a place too, so a full party stays full after Leave, which only
    // sets IsBot.
    bool IsFull() const override { return SimpleParty.size() == 3; }
    float Fitment() const override { return 1; }
    void Leave(const rt::Guid& id, bool announce) override;
    static std::string MatchmakerTypeTag() { return "StubMatch"; }
    FOX_RECORD(StubMatch, FOX_KEY(0, Id), FOX_KEY(1, SimpleParty))
};

template <class Request>
struct ClientMatchmakerRegister : MatchmakerMessage {
    ClientMatchmakerRegister() { Type = MatchmakerTypeTag(); }
    // Here *this has the type of this struct, so the text can include MatchParams; that is why the
    // override is repeated in each message instead of standing once in the base.
    std::string ToJson() const override { return json::ToText(*this); }
    std::shared_ptr<Request> MatchParams;
    static std::string MatchmakerTypeTag() { return GenericTag<Request>("ClientMatchmakerRegister"); }
    FOX_RECORD(ClientMatchmakerRegister, FOX_KEY(0, Type), FOX_KEY(1, MatchParams))
};

struct ClientHostMatchAccepted : MatchmakerMessage {
    ClientHostMatchAccepted() { Type = MatchmakerTypeTag(); }
    std::string ToJson() const override { return json::ToText(*this); }
    rt::Guid MatchId;
    bool Acceptance = false;
    static std::string MatchmakerTypeTag() { return "ClientHostMatchAccepted"; }
    FOX_RECORD(ClientHostMatchAccepted, FOX_KEY(0, Type), FOX_KEY(1, MatchId), FOX_KEY(2, Acceptance))
};

template <class Request, class MatchT>
struct ServerHostMatch : MatchmakerMessage {
    ServerHostMatch() { Type = MatchmakerTypeTag(); }
    std::string ToJson() const override { return json::ToText(*this); }
    std::shared_ptr<MatchT> Match;
    // Request appears in no field; it is a parameter because the tag names both types.
    static std::string MatchmakerTypeTag() { return GenericTag<Request, MatchT>("ServerHostMatch"); }
    FOX_RECORD(ServerHostMatch, FOX_KEY(0, Type), FOX_KEY(1, Match))
};

// Has the same fields as ServerHostMatch, so a receiver must tell the two apart by Type.
template <class Request, class MatchT>
struct ServerJoinMatch : MatchmakerMessage {
    ServerJoinMatch() { Type = MatchmakerTypeTag(); }
    std::string ToJson() const override { return json::ToText(*this); }
    std::shared_ptr<MatchT> Match;
    static std::string MatchmakerTypeTag() { return GenericTag<Request, MatchT>("ServerJoinMatch"); }
    FOX_RECORD(ServerJoinMatch, FOX_KEY(0, Type), FOX_KEY(1, Match))
};

struct ServerClientKick : MatchmakerMessage {
    ServerClientKick() { Type = MatchmakerTypeTag(); }
    std::string ToJson() const override { return json::ToText(*this); }
    KickReason Reason = KickReason::Unknown;
    static std::string MatchmakerTypeTag() { return "ServerClientKick"; }
    FOX_RECORD(ServerClientKick, FOX_KEY(0, Type), FOX_KEY(1, Reason))
};

template <class StateT>
struct ServerMatchingStatus : MatchmakerMessage {
    ServerMatchingStatus() { Type = MatchmakerTypeTag(); }
    std::string ToJson() const override { return json::ToText(*this); }
    std::shared_ptr<StateT> State;
    static std::string MatchmakerTypeTag() { return GenericTag<StateT>("ServerMatchingStatus"); }
    FOX_RECORD(ServerMatchingStatus, FOX_KEY(0, Type), FOX_KEY(1, State))
};

struct ServerCurrentStats : MatchmakerMessage {
    ServerCurrentStats() { Type = MatchmakerTypeTag(); }
    std::string ToJson() const override { return json::ToText(*this); }
    ServerStats Stats;
    static std::string MatchmakerTypeTag() { return "ServerCurrentStats"; }
    FOX_RECORD(ServerCurrentStats, FOX_KEY(0, Type), FOX_KEY(1, Stats))
};

}  // namespace fox::matchnet::matchmaker
