/*
 * Maps bool, float and double straight to the matching calls of the writer, the reader and the
 * JSON writer, with no state or checks of its own; the field's C++ type alone decides which call
 * is used.
 */
#pragma once

#include "platform/codec/Formatter.h"

namespace fox::platform {

template <>
struct Formatter<bool> {
    static void Write(MessagePackWriter& w, bool value) { w.WriteBoolean(value); }
    static void Read(MessagePackReader& r, bool& value) { value = r.ReadBoolean(); }
    static void Json(JsonWriter& j, bool value) { j.Bool(value); }
};

// Always float32, also for whole-number values.
template <>
struct Formatter<float> {
    static void Write(MessagePackWriter& w, float value) { w.WriteSingle(value); }
    static void Read(MessagePackReader& r, float& value) { value = r.ReadSingle(); }
    static void Json(JsonWriter& j, float value) { j.Float(value); }
};

// Separate from float, so a double is handed on at full precision and never narrowed here.
template <>
struct Formatter<double> {
    static void Write(MessagePackWriter& w, double value) { w.WriteDouble(value); }
    static void Read(MessagePackReader& r, double& value) { value = r.ReadDouble(); }
    static void Json(JsonWriter& j, double value) { j.Double(value); }
};

}  // namespace fox::platform
