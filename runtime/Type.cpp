#include "runtime/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "runtime/Object.h"

namespace fox::rt {
namespace {

struct Registry {
    std::mutex mutex;
    std::deque<Type*> types;  // stable addresses; types live for the whole process
    std::unordered_map<std::string, const Type*> by_full_name;
    std::unordered_map<std::string, const Type*> by_short_name;
};

Registry& GetRegistry() {
    static Registry* registry = new Registry();  // never destroyed: types outlive static destructors
    return *registry;
}

std::string ShortName(const std::string& full) {
    // "A.B.C" -> "C", "ns::X" -> "X", "Outer+Inner" keeps "Outer+Inner" like the original runtime.
    size_t cut = full.size();
    int depth = 0;
    for (size_t i = full.size(); i-- > 0;) {
        char c = full[i];
        if (c == '>' || c == ']') ++depth;
        if (c == '<' || c == '[') --depth;
        if (depth == 0 && (c == '.' || c == ':')) {
            cut = i + 1;
            break;
        }
        if (i == 0) cut = 0;
    }
    return cut >= full.size() ? full : full.substr(cut);
}

}  // namespace

Type::Type(Init init)
    : full_name_(std::move(init.full_name)),
      name_(ShortName(full_name_)),
      kind_(init.kind),
      base_(init.base),
      interfaces_(std::move(init.interfaces)),
      factory_(init.factory),
      abstract_(init.abstract),
      dependencies_(init.dependencies) {}

const Type& Type::Register(Init init) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto* t = new Type(std::move(init));
    r.types.push_back(t);
    r.by_full_name.emplace(t->full_name_, t);
    r.by_short_name.emplace(t->name_, t);
    return *t;
}

const Type* Type::Find(std::string_view name) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    std::string key(name);
    if (auto it = r.by_full_name.find(key); it != r.by_full_name.end()) return it->second;
    if (auto it = r.by_short_name.find(key); it != r.by_short_name.end()) return it->second;
    return nullptr;
}

std::vector<const Type*> Type::All() {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    return {r.types.begin(), r.types.end()};
}

bool Type::IsSubclassOf(const Type& other) const {
    for (const Type* b = base_; b != nullptr; b = b->base_) {
        if (b == &other) return true;
    }
    return false;
}

std::vector<const Type*> Type::Ancestors() const {
    std::vector<const Type*> out;
    auto add = [&out](const Type* t) {
        if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    };
    // Breadth-first over bases and interfaces so the nearest come first.
    std::vector<const Type*> frontier{this};
    while (!frontier.empty()) {
        std::vector<const Type*> next;
        for (const Type* t : frontier) {
            if (t->base_) {
                add(t->base_);
                next.push_back(t->base_);
            }
            for (const Type* i : t->interfaces_) {
                add(i);
                next.push_back(i);
            }
        }
        frontier = std::move(next);
    }
    return out;
}

// Depth first over bases and interfaces without a list of the ancestors: callers ask every frame, and
// the hierarchies are a few levels deep.
bool Type::IsAssignableFrom(const Type& other) const {
    if (&other == this) return true;
    if (other.base_ && IsAssignableFrom(*other.base_)) return true;
    for (const Type* i : other.interfaces_) {
        if (IsAssignableFrom(*i)) return true;
    }
    return false;
}

std::shared_ptr<Object> Type::CreateInstance() const {
    return factory_ ? factory_() : nullptr;
}

namespace detail {
std::string DemangledName(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}
}  // namespace detail

const Type& Object::StaticType() {
    static const Type& t =
        Type::Register(Type::Init{"System.Object", TypeKind::Class, nullptr, {}, nullptr, false});
    return t;
}

const Type& Object::GetType() const {
    return StaticType();
}

}  // namespace fox::rt
