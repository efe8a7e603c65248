// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "devtools/console/DebugViews.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/console/DevModeEndpointSettings.h"
#include "devtools/console/SettingsView.h"
#include "runtime/Object.h"

// Gives one FOX_TYPE entry to each listed class, mostly console signals, with a few views and the
// endpoint settings. The entries stand outside any namespace, so each name is written in full.
// GameCheatingContextService and ShootReportController are absent because their own .cpp files end
// with their entries; a class should have its entry in one place only.
FOX_TYPE(fox::devtools::ActivityLoggerView)
FOX_TYPE(fox::devtools::AnalyticsActivitySignal)
FOX_TYPE(fox::devtools::AnalyticsStateDevSignal)
FOX_TYPE(fox::devtools::ChangeMVISignal)
FOX_TYPE(fox::devtools::ChildrenCounter)
FOX_TYPE(fox::devtools::DevActivitySignal)
FOX_TYPE(fox::devtools::DevChangeCurrencyAmountSignal)
FOX_TYPE(fox::devtools::DevChangeGameLengthSignal)
FOX_TYPE(fox::devtools::DevForceEndGameSignal)
FOX_TYPE(fox::devtools::DevGiveGroupSignal)
FOX_TYPE(fox::devtools::DevGiveSetsSignal)
FOX_TYPE(fox::devtools::DevInfiniteConsSignal)
FOX_TYPE(fox::devtools::DevModeEndpointSettings)
FOX_TYPE(fox::devtools::DevStatisticSignal)
FOX_TYPE(fox::devtools::DisableDevSignal)
FOX_TYPE(fox::devtools::DiscardHudDevSignal)
FOX_TYPE(fox::devtools::EnableDevModeSignal)
FOX_TYPE(fox::devtools::Sequence1DevSignal)
FOX_TYPE(fox::devtools::SettingsView)
FOX_TYPE(fox::devtools::ShootReportSignal)
FOX_TYPE(fox::devtools::ShowHelpSignal)
