/*
 * Holds a definition record that points elsewhere by text: the reference is a nullable string, not
 * a pointer, so nothing here resolves it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemReferenceDef : public shared::protocol::Def {
    FOX_CLASS(ItemReferenceDef, "CorvidLib.SharedLogic.ItemReferenceDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> Reference;
    FOX_RECORD(ItemReferenceDef, FOX_KEY(0, Id), FOX_KEY(1, Reference))
};

}  // namespace fox::shared
