// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/ui/ActiveDependent.h"
#include "core/ui/ContainerViewContainer.h"
#include "core/ui/DecoratorView.h"
#include "core/ui/EncapsulateExceptionView.h"
#include "core/ui/GenericStatusMessage.h"
#include "core/ui/HeaderContainerView.h"
#include "core/ui/ICullCallbackSource.h"
#include "core/ui/IEncapsulateException.h"
#include "core/ui/IMessageBoxView.h"
#include "core/ui/IScreen.h"
#include "core/ui/ItemWidgetPoolSignals.h"
#include "core/ui/NullView.h"
#include "core/ui/PanelAnimationView.h"
#include "core/ui/RootView.h"
#include "core/ui/StateView.h"
#include "core/ui/View.h"
#include "core/ui/ViewCountShadedView.h"
#include "core/ui/ViewCountView.h"
#include "core/ui/ViewsContainer.h"
#include "runtime/Object.h"

// The list is in alphabetical order and gives full namespaces, since it stands outside fox::core.
// A class with its own .cpp, such as StatesContainer or UIHolderService, has this line at the end
// of that file instead, so a class that is given a .cpp takes its line along.
// ConsoleCaseForceStopTimer, IBackButtonOverride, IPlayerIdentity and RefreshItemWidgetPool have
// no include of their own name above and come in through the other headers, so removing an include
// that looks unused can break a line here.
FOX_TYPE(fox::core::ActiveDependent)
FOX_TYPE(fox::core::ConsoleCaseForceStopTimer)
FOX_TYPE(fox::core::ContainerViewContainer)
FOX_TYPE(fox::core::DecoratorView)
FOX_TYPE(fox::core::EncapsulateExceptionView)
FOX_TYPE(fox::core::GenericStatusMessage)
FOX_TYPE(fox::core::HeaderContainerView)
FOX_TYPE(fox::core::IBackButtonOverride)
FOX_TYPE(fox::core::ICullCallbackSource)
FOX_TYPE(fox::core::IEncapsulateException)
FOX_TYPE(fox::core::IMessageBoxView)
FOX_TYPE(fox::core::IPlayerIdentity)
FOX_TYPE(fox::core::IScreen)
FOX_TYPE(fox::core::NullView)
FOX_TYPE(fox::core::PanelAnimationView)
FOX_TYPE(fox::core::RefreshItemWidgetPool)
FOX_TYPE(fox::core::RootView)
FOX_TYPE(fox::core::StateView)
FOX_TYPE(fox::core::View)
FOX_TYPE(fox::core::ViewCountShadedView)
FOX_TYPE(fox::core::ViewCountView)
FOX_TYPE(fox::core::ViewsContainer)
