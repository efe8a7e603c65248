/*
 * Records an immediate-mode interface as a list of elements, one pass at a time. Queued input
 * waits in maps keyed by toggle or slider position or by window id; the matching draw call
 * consumes it and returns the changed value, which the caller must keep for the next pass. RunPass
 * resets the counters, calls the users, publishes the list and drops leftover input.
 */
#include "engine/ui/GUILayout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {

struct GuiPassState {
    // The users' handles reach this client's state through it, whichever client ends them.
    std::shared_ptr<void*> anchor;
    std::uint64_t nextUser = 0;
    // Ids only grow and the map is ordered by them, so users draw in the order they were added.
    std::map<std::uint64_t, std::function<void()>> users;
    int window = -1;
    std::size_t toggles = 0;
    std::size_t sliders = 0;
    std::vector<GUIElement> drawing;
    std::vector<GUIElement> last;
    std::map<std::size_t, bool> clicks;
    std::map<std::size_t, float> moves;
    std::map<int, Vector2> drags;
};

GuiPassState& GuiState() {
    static rt::ClientLocal<GuiPassState> state;
    return state.Get();
}

// The source is the state's own address, as held inside the anchor; an id already gone erases
// nothing.
void ReleaseGuiUser(void* source, std::uint64_t id, std::size_t, bool) {
    static_cast<GuiPassState*>(source)->users.erase(id);
}

// The reference it returns holds only until the next Draw, which may move the list's storage.
GUIElement& Draw(GUIElement::Kind kind, std::string text, const GUIStyle& style) {
    GuiPassState& s = GuiState();
    GUIElement& e = s.drawing.emplace_back();
    e.kind = kind;
    e.windowId = s.window;
    e.text = std::move(text);
    e.style = style;
    return e;
}

}  // namespace

Rect GUILayout::Window(int id, const Rect& rect, const WindowFunction& content, const std::string& title) {
    GuiPassState& s = GuiState();
    Rect moved = rect;
    if (auto it = s.drags.find(id); it != s.drags.end()) {
        moved.x += it->second.x;
        moved.y += it->second.y;
        s.drags.erase(it);
    }
    GUIElement& e = Draw(GUIElement::Kind::Window, title, {});
    // Replaces the enclosing window's id that Draw filled in. The whole element is completed
    // before the content runs, since the content's own draws may invalidate e.
    e.windowId = id;
    e.rect = moved;
    e.draggable = true;
    // Kept so that elements drawn after a nested window belong to the outer one again.
    const int outer = s.window;
    s.window = id;
    if (content) content(id);
    GuiState().window = outer;
    return moved;
}

void GUILayout::Label(const std::string& text, const GUIStyle& style) {
    Draw(GUIElement::Kind::Label, text, style);
}

bool GUILayout::Toggle(bool value, const std::string& text, const GUIStyle& style) {
    GuiPassState& s = GuiState();
    // Counted whether or not a click waits, so positions follow draw order: a click on 1 flips the
    // second toggle of the pass.
    const std::size_t index = s.toggles++;
    if (auto it = s.clicks.find(index); it != s.clicks.end()) {
        value = !value;
        s.clicks.erase(it);
    }
    Draw(GUIElement::Kind::Toggle, text, style).on = value;
    return value;
}

float GUILayout::HorizontalSlider(float value, float left, float right, const GUIStyle& slider,
                                  const GUIStyle& thumb) {
    GuiPassState& s = GuiState();
    const std::size_t index = s.sliders++;
    if (auto it = s.moves.find(index); it != s.moves.end()) {
        value = it->second;
        s.moves.erase(it);
    }
    // The ends may be given in either order: with left 10 and right 0, a queued 12 becomes 10.
    value = std::clamp(value, std::min(left, right), std::max(left, right));
    GUIElement& e = Draw(GUIElement::Kind::Slider, "", slider);
    e.value = value;
    e.minValue = left;
    e.maxValue = right;
    e.thumbWidth = thumb.fixedWidth;
    return value;
}

rt::ScopedSubscription GUILayout::AddUser(std::function<void()> onGui) {
    GuiPassState& s = GuiState();
    if (!s.anchor) s.anchor = std::make_shared<void*>(&s);
    const std::uint64_t id = ++s.nextUser;
    s.users.emplace(id, std::move(onGui));
    return rt::ScopedSubscription(s.anchor, &ReleaseGuiUser, id);
}

bool GUILayout::HasUsers() {
    return !GuiState().users.empty();
}

void GUILayout::RunPass() {
    GuiPassState& s = GuiState();
    s.window = -1;
    s.toggles = 0;
    s.sliders = 0;
    s.drawing.clear();
    // A copy: a user may end its own handle, or add one, while it draws.
    const auto users = s.users;
    // The count check skips a user that an earlier one ended during this pass; a user added
    // meanwhile is not in the copy and waits for the next.
    for (const auto& [id, onGui] : users)
        if (onGui && s.users.count(id) != 0) onGui();
    // Published only now, so a user that reads LastPass while drawing sees the previous pass.
    s.last = std::move(s.drawing);
    s.drawing.clear();
    // Input meant for an element the pass no longer drew is gone with it, as a click would be.
    s.clicks.clear();
    s.moves.clear();
    s.drags.clear();
}

const std::vector<GUIElement>& GUILayout::LastPass() {
    return GuiState().last;
}

void GUILayout::ClickToggle(std::size_t index) {
    GuiState().clicks[index] = true;
}

void GUILayout::MoveSlider(std::size_t index, float value) {
    GuiState().moves[index] = value;
}

void GUILayout::DragWindow(int id, Vector2 delta) {
    // Replaces a drag still waiting, not adding to it: (5, 0) then (3, 0) moves the window by 3.
    GuiState().drags[id] = delta;
}

}  // namespace fox::engine
