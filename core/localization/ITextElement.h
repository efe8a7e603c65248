#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::core {

// What the localized-text components need of a text element on their scene object. The UI's
// text components implement it.
class ITextElement {
    FOX_INTERFACE(ITextElement, "CorvidLib.Localization.ITextElement")
public:
    virtual const std::string& text() const = 0;
    virtual void set_text(std::string value) = 0;
};

}  // namespace fox::core
