/*
 * Merges hand-made differences onto base snapshots and checks both results: the full merged
 * snapshot and the restored one, which holds just what changed. Base and EmptyDiff supply the
 * starting pair, and a test fills in the part of the difference it is about. Some tests merge
 * whole snapshots of a known type, some enter through the untyped GetSnapshotFromDiffBase, and
 * others call ApplyDiff on single records to see the changed flag. Many checks compare pointers on
 * purpose, since whether a record is reused or newly made is part of the contract.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/state/SnapshotDiff.h"

namespace fox::matchnet {
namespace {

using namespace shared::protocol;
using namespace matchnet::protocol;

// The descriptor and the population stay unset, so two such points can differ in id and capture
// value alone.
std::shared_ptr<ControlPointSnapshot> Point(std::uint8_t id, float capture) {
    auto p = std::make_shared<ControlPointSnapshot>();
    p->Id = id;
    p->CurrentCapturePoints = capture;
    return p;
}

std::shared_ptr<TeamPointsSnapshot> Team(std::int32_t id, std::int32_t points) {
    auto t = std::make_shared<TeamPointsSnapshot>();
    t->Id = id;
    t->Points = points;
    t->Kills = 0;
    return t;
}

// The spawnable and rating lists are left null, which lets tests cover lists that neither side has
// or that the difference brings first.
std::shared_ptr<PointCaptureModeSnapshot> Base() {
    auto s = std::make_shared<PointCaptureModeSnapshot>();
    s->ControlPoints = std::vector{Point(0, 10.0f), Point(1, 0.0f)};
    s->TeamPointsSnapshots = std::vector{Team(0, 5), Team(1, 7)};
    auto unit = std::make_shared<DamageableDataSnapshot>();
    unit->Id = std::make_shared<IdIntData>(10);
    unit->MaxHealth = 100.0f;
    s->DamageableSnapshots = std::vector{unit};
    s->GameStateSnapshot = std::make_shared<GameStateSnapshot>();
    s->GameStateSnapshot->ClientsLoaded = true;
    s->TimeSnapshot = std::make_shared<TimeSnapshot>();
    s->TimeSnapshot->GameStartTimestamp = 1000;
    return s;
}

// A difference that carries nothing: both single records present with every field absent.
std::shared_ptr<PointCaptureModeSnapshot> EmptyDiff() {
    auto d = std::make_shared<PointCaptureModeSnapshot>();
    d->GameStateSnapshot = std::make_shared<GameStateSnapshot>();
    d->TimeSnapshot = std::make_shared<TimeSnapshot>();
    return d;
}

// An absent list means "unchanged", not "empty": the merged snapshot reuses the base's elements,
// and the restored one leaves the list null.
TEST(SnapshotDiffTest, AnAllAbsentDifferenceKeepsTheBaseListsAndRestoresNothing) {
    auto base = Base();
    std::shared_ptr<PointCaptureModeSnapshot> restored;
    auto merged = SnapshotDiff::GetSnapshotFromDiff(*base, *EmptyDiff(), restored);

    ASSERT_EQ(merged->ControlPoints->size(), 2u);
    EXPECT_EQ((*merged->ControlPoints)[0], (*base->ControlPoints)[0]);  // the same element objects
    EXPECT_EQ((*merged->TeamPointsSnapshots)[1], (*base->TeamPointsSnapshots)[1]);
    EXPECT_EQ((*merged->DamageableSnapshots)[0], (*base->DamageableSnapshots)[0]);
    EXPECT_TRUE(merged->SpawnableSnapshots.IsNull());
    // The two single records are handled differently from the lists: they are rebuilt on each
    // merge, with the base's values carried over.
    EXPECT_NE(merged->GameStateSnapshot, base->GameStateSnapshot);
    EXPECT_EQ(merged->GameStateSnapshot->ClientsLoaded, true);
    EXPECT_NE(merged->TimeSnapshot, base->TimeSnapshot);
    EXPECT_EQ(merged->TimeSnapshot->GameStartTimestamp, 1000);

    EXPECT_TRUE(restored->ControlPoints.IsNull());
    EXPECT_TRUE(restored->TeamPointsSnapshots.IsNull());
    EXPECT_TRUE(restored->DamageableSnapshots.IsNull());
    // An unchanged single record is restored as null, so a reader of the restored snapshot has to
    // check for that.
    EXPECT_EQ(restored->GameStateSnapshot, nullptr);
    EXPECT_EQ(restored->TimeSnapshot, nullptr);
}

TEST(SnapshotDiffTest, EqualValuesGiveNewRecordsAndNoChangedItems) {
    auto base = Base();
    auto diff = EmptyDiff();
    // The list is present and as long as the base's, so its elements are merged one by one even
    // though no value differs.
    diff->TeamPointsSnapshots = std::vector{Team(0, 5), Team(1, 7)};
    std::shared_ptr<PointCaptureModeSnapshot> restored;
    auto merged = SnapshotDiff::GetSnapshotFromDiff(*base, *diff, restored);

    ASSERT_EQ(merged->TeamPointsSnapshots->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // A merged element is a third object, neither the base's nor the difference's, so changing
        // it later touches neither source.
        EXPECT_NE((*merged->TeamPointsSnapshots)[i], (*base->TeamPointsSnapshots)[i]);
        EXPECT_NE((*merged->TeamPointsSnapshots)[i], (*diff->TeamPointsSnapshots)[i]);
    }
    EXPECT_EQ((*merged->TeamPointsSnapshots)[1]->Points, 7);
    // When no element changed, the restored list is null and not an empty list.
    EXPECT_TRUE(restored->TeamPointsSnapshots.IsNull());
}

TEST(SnapshotDiffTest, ALengthMismatchTakesTheDifferenceListWholeAndRestoresNone) {
    auto base = Base();
    auto diff = EmptyDiff();
    // Three elements against two cannot be paired by position. Team 0 goes from 5 to 6 and team 2
    // is new, yet neither shows up in the restored list.
    diff->TeamPointsSnapshots = std::vector{Team(0, 6), Team(1, 7), Team(2, 1)};
    std::shared_ptr<PointCaptureModeSnapshot> restored;
    auto merged = SnapshotDiff::GetSnapshotFromDiff(*base, *diff, restored);
    ASSERT_EQ(merged->TeamPointsSnapshots->size(), 3u);
    // Here the difference's own elements are taken over, without new records being made.
    EXPECT_EQ((*merged->TeamPointsSnapshots)[0], (*diff->TeamPointsSnapshots)[0]);
    EXPECT_TRUE(restored->TeamPointsSnapshots.IsNull());

    // A base that never had the list: the difference's stands as well.
    diff = EmptyDiff();
    diff->RatingDataSnapshots = std::vector{std::make_shared<RatingDataSnapshot>()};
    merged = SnapshotDiff::GetSnapshotFromDiff(*base, *diff, restored);
    EXPECT_EQ((*merged->RatingDataSnapshots)[0], (*diff->RatingDataSnapshots)[0]);
    EXPECT_TRUE(restored->RatingDataSnapshots.IsNull());
}

// Runs one optional field through ApplyDiff for each pairing of absent, equal and new values. The
// rows with special floats matter most, because a plain comparison treats NaN as different from
// itself.
TEST(SnapshotDiffTest, ValueFieldsChangeOnlyOnANewValue) {
    struct Case {
        std::optional<float> base;
        std::optional<float> diff;
        std::optional<float> merged;
        bool changed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {5.0f, 5.0f, 5.0f, false},          // equal
        {5.0f, 6.0f, 6.0f, true},           // new value
        {std::nullopt, 6.0f, 6.0f, true},   // a value where there was none
        {5.0f, std::nullopt, 5.0f, false},  // absent keeps the base
        {std::nullopt, std::nullopt, std::nullopt, false},
        {0.0f, -0.0f, 0.0f, false},
        {nan, nan, nan, false},
        {5.0f, nan, nan, true},
    };
    for (const Case& c : cases) {
        ControlPointSnapshot base, diff;
        base.CurrentCapturePoints = c.base;
        diff.CurrentCapturePoints = c.diff;
        // Starts as true, so a merge that leaves the flag untouched fails the rows that expect no
        // change.
        bool changed = true;
        auto merged = SnapshotDiff::ApplyDiff(base, diff, changed);
        // The -1 only fills the failure message where a value is absent; it takes no part in the
        // comparison.
        EXPECT_EQ(changed, c.changed) << c.base.value_or(-1) << " " << c.diff.value_or(-1);
        ASSERT_EQ(merged->CurrentCapturePoints.has_value(), c.merged.has_value());
        // NaN never equals itself, so it needs its own check instead of EXPECT_EQ.
        if (c.merged && std::isnan(*c.merged)) {
            EXPECT_TRUE(std::isnan(*merged->CurrentCapturePoints));
        } else if (c.merged) {
            EXPECT_EQ(*merged->CurrentCapturePoints, *c.merged);
        }
    }
}

// Descriptors and population lists count as changed whenever the difference brings another object,
// even one with equal content. Ids are compared by their number.
TEST(SnapshotDiffTest, DescriptorsPopulationsAndEventsCompareByIdentityIdsByValue) {
    ControlPointSnapshot base;
    base.ControlPointStateDescriptor = std::make_shared<NeutralStateDescriptor>();
    base.ControlPointPopulation = std::vector<std::int32_t>{1, 2};
    ControlPointSnapshot diff;
    diff.ControlPointStateDescriptor = std::make_shared<NeutralStateDescriptor>();  // the same state
    bool changed = false;
    auto merged = SnapshotDiff::ApplyDiff(base, diff, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(merged->ControlPointStateDescriptor, diff.ControlPointStateDescriptor);
    // The difference leaves the population absent, so the base's list is kept.
    EXPECT_EQ(merged->ControlPointPopulation.Value(), (std::vector<std::int32_t>{1, 2}));

    diff.ControlPointStateDescriptor = base.ControlPointStateDescriptor;  // the very object
    merged = SnapshotDiff::ApplyDiff(base, diff, changed);
    EXPECT_FALSE(changed);
    // The descriptor is now the base's own object, so this equal but separate list is the one
    // thing that can set the flag.
    diff.ControlPointPopulation = std::vector<std::int32_t>{1, 2};
    merged = SnapshotDiff::ApplyDiff(base, diff, changed);
    EXPECT_TRUE(changed);

    DamageableDataSnapshot unit, sameId;
    unit.Id = std::make_shared<IdIntData>(10);
    sameId.Id = std::make_shared<IdIntData>(10);
    auto unitMerged = SnapshotDiff::ApplyDiff(unit, sameId, changed);
    EXPECT_FALSE(changed);
    // When the numbers match, the base's id object is kept and the difference's copy is dropped.
    EXPECT_EQ(unitMerged->Id, unit.Id);
}

TEST(SnapshotDiffTest, ElementsMatchByPositionSoAnotherIdIsAChange) {
    auto base = Base();
    auto diff = EmptyDiff();
    // The second position goes from id 1 to id 4 with the same capture value. Nothing looks for a
    // point 4 in the base, so the element is merged onto point 1.
    diff->ControlPoints = std::vector{Point(0, 10.0f), Point(4, 0.0f)};
    std::shared_ptr<PointCaptureModeSnapshot> restored;
    auto merged = SnapshotDiff::GetSnapshotFromDiff(*base, *diff, restored);
    EXPECT_EQ((*merged->ControlPoints)[1]->Id, 4);
    // Just the changed element is listed, so an index in the restored list is not a position in
    // the merged one: entry 0 here is element 1 there.
    ASSERT_EQ(restored->ControlPoints->size(), 1u);
    EXPECT_EQ((*restored->ControlPoints)[0], (*merged->ControlPoints)[1]);  // the merged record itself
}

TEST(SnapshotDiffTest, AnEndRecordAppearingIsCarriedAndRestored) {
    auto base = Base();
    auto diff = EmptyDiff();
    diff->GameStateSnapshot->EndGame = EndGame(GameEndReason::Timeout, 1);
    std::shared_ptr<ISnapshot> restored;
    // The untyped entry picks the merge by the snapshots' runtime type, so both results are cast
    // back before use.
    auto merged = std::dynamic_pointer_cast<PointCaptureModeSnapshot>(
        SnapshotDiff::GetSnapshotFromDiffBase(base, diff, restored));
    ASSERT_TRUE(merged);
    auto restoredPc = std::dynamic_pointer_cast<PointCaptureModeSnapshot>(restored);
    ASSERT_TRUE(restoredPc);
    ASSERT_TRUE(merged->GameStateSnapshot->EndGame);
    EXPECT_EQ(merged->GameStateSnapshot->EndGame->GameEndReason, GameEndReason::Timeout);
    EXPECT_EQ(merged->GameStateSnapshot->EndGame->WinTeam, 1);
    EXPECT_EQ(merged->GameStateSnapshot->ClientsLoaded, true);
    // The restored record is the whole merged record. It therefore also carries ClientsLoaded,
    // which came from the base and did not change.
    EXPECT_EQ(restoredPc->GameStateSnapshot, merged->GameStateSnapshot);
    EXPECT_EQ(restoredPc->TimeSnapshot, nullptr);
}

TEST(SnapshotDiffTest, TeamDeathMatchMergesItsListsAndOtherTypesAreRefused) {
    auto base = std::make_shared<TeamDeathMatchModeSnapshot>();
    base->TeamPointsSnapshots = std::vector{Team(0, 1)};
    auto diff = std::make_shared<TeamDeathMatchModeSnapshot>();
    diff->TeamPointsSnapshots = std::vector{Team(0, 2)};
    std::shared_ptr<ISnapshot> restored;
    auto merged = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(
        SnapshotDiff::GetSnapshotFromDiffBase(base, diff, restored));
    ASSERT_TRUE(merged);
    EXPECT_EQ((*merged->TeamPointsSnapshots)[0]->Points, 2);
    // Neither side had a game state record, and the merge still produces one, so readers of the
    // merged snapshot find an object there.
    EXPECT_NE(merged->GameStateSnapshot, nullptr);  // a missing record reads as one with nothing set

    // A base of one mode with a difference of the other mode throws, while a type unknown to the
    // merge gives null for both results.
    EXPECT_THROW(SnapshotDiff::GetSnapshotFromDiffBase(base, EmptyDiff(), restored), std::bad_cast);
    struct OtherSnapshot : ISnapshot {};
    auto other = std::make_shared<OtherSnapshot>();
    EXPECT_EQ(SnapshotDiff::GetSnapshotFromDiffBase(other, other, restored), nullptr);
    // The variable was used for the merge above, so this also shows that no earlier result is left
    // in it.
    EXPECT_EQ(restored, nullptr);
}

}  // namespace
}  // namespace fox::matchnet
