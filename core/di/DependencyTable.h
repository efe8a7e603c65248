#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/di/DependencyAttribute.h"
#include "core/di/DependencyFieldTraits.h"
#include "core/di/InvalidCastException.h"
#include "core/di/ObjectPtr.h"
#include "runtime/Object.h"

namespace fox::core {

// One field that a class marks for injection.
struct DependencyField {
    const char* FieldName = "";
    // Protected fields are injected into derived classes too; private ones only as the declaring class.
    bool VisibleToDerived = false;
    DependencyAttribute Attribute;
    const rt::Type& (*FieldType)() = nullptr;
    // Stores the resolved object (absent included) into the field of `target`.
    void (*Assign)(rt::Object& target, const ObjectPtr& value) = nullptr;
};

// The fields one class declares, in declaration order; the runtime type carries a pointer to it.
struct DependencyTable {
    std::vector<DependencyField> Fields;
};

namespace detail {

template <class M>
struct MemberPointer;
template <class C, class F>
struct MemberPointer<F C::*> {
    using Class = C;
    using Field = F;
};

template <auto Member>
void AssignDependency(rt::Object& target, const ObjectPtr& value) {
    using Class = typename MemberPointer<decltype(Member)>::Class;
    using Field = typename MemberPointer<decltype(Member)>::Field;
    auto* self = dynamic_cast<Class*>(&target);
    if (!self) {
        throw InvalidCastException("Field defined on type '" + rt::TypeOf<Class>().FullName() +
                                   "' is not a field on the target object which is of type '" +
                                   target.GetType().FullName() + "'.");
    }
    DependencyFieldTraits<Field>::Assign(self->*Member, value);
}

template <auto Member>
DependencyField MakeDependencyField(const char* field_name, bool visible_to_derived,
                                    std::optional<std::string> name = std::nullopt) {
    using Field = typename MemberPointer<decltype(Member)>::Field;
    return DependencyField{field_name, visible_to_derived, DependencyAttribute{std::move(name)},
                           &DependencyFieldTraits<Field>::FieldType, &AssignDependency<Member>};
}

}  // namespace detail
}  // namespace fox::core

// Declares the injected fields of a class, once, in declaration order; place it after FOX_CLASS:
//
//     class ScoreService : public CoreContextService {
//         FOX_CLASS(ScoreService, "FG.ScoreService", CoreContextService)
//         FOX_DEPENDENCIES(ScoreService,
//             FOX_DEPENDENCY(_Profile),
//             FOX_DEPENDENCY(_Config, "battle"),
//             FOX_PROTECTED_DEPENDENCY(_Timers))
//     private:
//         std::shared_ptr<Profile> _Profile;
//         ...
//
// FOX_DEPENDENCY marks a private field (injected only when the object is built up as this class);
// FOX_PROTECTED_DEPENDENCY a protected one (also injected when built up as a derived class). The
// optional second argument is the registration name. Fields of the bases need not be repeated.
#define FOX_DEPENDENCIES(Cls, ...)                                                                      \
public:                                                                                                 \
    using FoxDependencyOwner = Cls;                                                                     \
    static const ::fox::core::DependencyTable& FoxDependencies() {                                      \
        using FoxSelf_ = Cls;                                                                           \
        static_assert(                                                                                  \
            std::is_same_v<decltype(&FoxSelf_::GetType), const ::fox::rt::Type& (FoxSelf_::*)() const>, \
            "FOX_DEPENDENCIES needs the class's own FOX_CLASS before it");                              \
        static const ::fox::core::DependencyTable fox_table_{{__VA_ARGS__}};                            \
        return fox_table_;                                                                              \
    }                                                                                                   \
                                                                                                        \
private:

#define FOX_DEPENDENCY(Field, ...) \
    ::fox::core::detail::MakeDependencyField<&FoxSelf_::Field>(#Field, false __VA_OPT__(, ) __VA_ARGS__)
#define FOX_PROTECTED_DEPENDENCY(Field, ...) \
    ::fox::core::detail::MakeDependencyField<&FoxSelf_::Field>(#Field, true __VA_OPT__(, ) __VA_ARGS__)
