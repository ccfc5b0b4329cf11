#pragma once

class CConfiguration;
class MobileStatusField;

// The send command goes on only while the transceiver is connected and has found an ocean
// region: the link status label says something, its status is not "Mobile not connected",
// and the last ocean region is one of the four. Otherwise the crew is asked to wait for one.
bool OceanRegionFound(const MobileStatusField &mobileStatus, const CConfiguration &configuration);
