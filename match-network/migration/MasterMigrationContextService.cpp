/*
 * Turns reconnect signals into changes of the MasterClient flag in ClientMatchData and announces
 * them through CurrentClientMasterStateChangedSignal, with SetMaster as the one path for both.
 */
#include "match-network/migration/MasterMigrationContextService.h"

#include "match-network/connection/ReconnectSignals.h"

namespace fox::matchnet {

void MasterMigrationContextService::Load() {
    if (!_SignalBus) return;
    _SignalBus->Subscribe<ReconnectStartedSignal>([this](const ReconnectStartedSignal&) { SetMaster(false); },
                                                  this);
    _SignalBus->Subscribe<ReconnectCompleteSignal>(
        [this](const ReconnectCompleteSignal&) {
            if (_RoomClient && _RoomClient->IsMasterClient()) SetMaster(true);
        },
        this);
}

void MasterMigrationContextService::OnCurrentClientSelectedAsMaster() {
    SetMaster(true);
}

void MasterMigrationContextService::SetMaster(bool master) {
    // The flag is written before the signal goes out, so a handler that reads the match data
    // already sees the new value.
    if (_ClientMatchData) _ClientMatchData->MasterClient = master;
    if (_SignalBus) _SignalBus->FireSignal(CurrentClientMasterStateChangedSignal{master});
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::MasterMigrationContextService)
