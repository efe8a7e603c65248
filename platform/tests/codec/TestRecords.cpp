/*
 * Supplies the codecs the tests need for the types of TestRecords.h. Each type there with a
 * FOX_RECORD table has a line here, and each union names its cases with the integer key that
 * identifies them in encoded data.
 */
#include "platform/tests/codec/TestRecords.h"

#include "platform/codec/RecordCodec.h"

namespace fox::platform::test {

FOX_RECORD_CODEC(ConflictResultPoints)
FOX_RECORD_CODEC(ThreeKeys)
FOX_RECORD_CODEC(Empty)
FOX_RECORD_CODEC(Gaps)
FOX_RECORD_CODEC(Vector2)
FOX_RECORD_CODEC(HeatSample)
FOX_RECORD_CODEC(StageDef)
FOX_RECORD_CODEC(DonationBonusLevels)
FOX_RECORD_CODEC(PointOfInterestBonus)
FOX_RECORD_CODEC(Everything)
FOX_RECORD_CODEC(BaseSignal)
FOX_RECORD_CODEC(DerivedSignal)
FOX_RECORD_CODEC(AddExperienceSignal)
FOX_RECORD_CODEC(UnlockItemSignal)
FOX_RECORD_CODEC(UnlistedSignal)
FOX_RECORD_CODEC(SpecialUnlockSignal)
FOX_RECORD_CODEC(HealthData)
FOX_RECORD_CODEC(ComplexData)
FOX_RECORD_CODEC(DefaultEvent)
FOX_RECORD_CODEC(SignalHolder)
FOX_RECORD_CODEC(Chain)
FOX_RECORD_CODEC(WithOpaque)

FOX_UNION_CODEC(ITestSignal, FOX_CASE(0, AddExperienceSignal), FOX_CASE(7, UnlockItemSignal))
FOX_UNION_CODEC(IData, FOX_CASE(2, HealthData), FOX_CASE(13, ComplexData))
FOX_UNION_CODEC(IEventData, FOX_CASE(0, DefaultEvent))

}  // namespace fox::platform::test
