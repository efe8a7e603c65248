#pragma once

#include "runtime/Object.h"

// The catalogues of views that add nothing to their base: each exists so that a controller can find
// it by type inside a widget. A catalogue is a table X(class, base, full name); the header that
// holds it declares its classes with FOX_TABLE_VIEW_DECLARE and its .cpp compiles their types with
// FOX_TABLE_VIEW_TYPE, both inside the classes' namespace.
// The class and base names cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FOX_TABLE_VIEW_DECLARE(Cls, Base, FullName) \
    class Cls : public Base {                       \
        FOX_CLASS(Cls, FullName, Base)              \
    };
// NOLINTEND(bugprone-macro-parentheses)

#define FOX_TABLE_VIEW_TYPE(Cls, Base, FullName) FOX_TYPE(Cls)
