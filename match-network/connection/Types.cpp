// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/connection/ConnectionInfoContextService.h"
#include "match-network/connection/CurrentClientMasterStateChangedSignal.h"
#include "match-network/connection/IMessageProcessor.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/connection/INetworkMessageCodec.h"
#include "match-network/connection/MatchDataUpdatedSignal.h"
#include "match-network/connection/MessageHandler.h"
#include "match-network/connection/MessageHeader.h"
#include "match-network/connection/ReconnectSignals.h"
#include "runtime/Object.h"

// A class with its own source file has its line there, as ReconnectTask does at the end of its
// .cpp. When a type listed here gains a .cpp, move its line along so that it does not stand in two
// places. A new entry also needs its header included above. The MessageWrapper template has no
// line, since it uses FOX_INLINE_CLASS in its header.
FOX_TYPE(fox::matchnet::ConnectionInfoContextService)
FOX_TYPE(fox::matchnet::CurrentClientMasterStateChangedSignal)
FOX_TYPE(fox::matchnet::DevSendNetworkSignal)
FOX_TYPE(fox::matchnet::IMessageProcessor)
FOX_TYPE(fox::matchnet::IMessageSender)
FOX_TYPE(fox::matchnet::INetworkMessageCodec)
FOX_TYPE(fox::matchnet::MatchDataUpdatedSignal)
FOX_TYPE(fox::matchnet::MessageHandlerWrapper)
FOX_TYPE(fox::matchnet::MessageHeader)
FOX_TYPE(fox::matchnet::MessageSenderCreatedSignal)
FOX_TYPE(fox::matchnet::ReconnectCompleteSignal)
FOX_TYPE(fox::matchnet::ReconnectStartedSignal)
FOX_TYPE(fox::matchnet::StopErrorHandlingSignal)
