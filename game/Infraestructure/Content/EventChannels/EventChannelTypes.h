#pragma once
// The channels' part of start-up: the four channel assets and their four listener components.
namespace Infraestructure::EventChannels {

void registerEventChannelTypes();

}  // namespace Infraestructure::EventChannels
