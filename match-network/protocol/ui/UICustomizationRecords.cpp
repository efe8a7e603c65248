/*
 * Formats the log text of a customised interface element, the element's text embedding that of its
 * position, and instantiates the codecs for the header's records.
 */
#include "match-network/protocol/ui/UICustomizationRecords.h"

#include "platform/codec/RecordCodec.h"
#include "runtime/Format.h"

namespace fox::matchnet::protocol {

std::string UIElementPosition::ToString() const {
    // Fixed two decimals: x 1.5 and y -2 give "(1.50, -2.00)".
    return rt::Format("({0:F2}, {1:F2})", x, y);
}

std::string CustomizableUIElementData::ToString() const {
    return rt::Format("ElementData: Pos {0} Scale {1} Transparency {2}", Position.ToString(), ScaleMultiplier,
                      TransparencyMultiplier);
}

}  // namespace fox::matchnet::protocol

// One line per FOX_RECORD type, at global scope with full names.
FOX_RECORD_CODEC(fox::matchnet::protocol::UIElementPosition)
FOX_RECORD_CODEC(fox::matchnet::protocol::CustomizableUIElementData)
FOX_RECORD_CODEC(fox::matchnet::protocol::UICustomizationLibrary)
FOX_RECORD_CODEC(fox::matchnet::protocol::CustomizationRepository)
FOX_RECORD_CODEC(fox::matchnet::protocol::MeleeHitSignal)
