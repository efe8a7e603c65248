/*
 * Holds the message text of a status view; setting it only replaces the stored string and draws
 * nothing here.
 */
#pragma once

#include <string>

#include "core/ui/View.h"

namespace fox::core {

// A one-line status overlay.
class GenericStatusMessage : public View {
    FOX_CLASS(GenericStatusMessage, "CorvidLib.UI.GenericStatusMessage", View)
public:
    const std::string& Message() const { return _text; }
    void Message(std::string value) { _text = std::move(value); }

private:
    std::string _text;
};

}  // namespace fox::core
