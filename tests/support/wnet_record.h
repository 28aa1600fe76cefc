// The record the computer listing opens a workgroup with, for the tests of the WNet
// calls on a scripted network and on the real peer.
#pragma once

#include "wnet.h"

// A connected server container by its remote name (which the record does not copy).
inline NETRESOURCEA ContainerRecord(char* RemoteName) {
  NETRESOURCEA r{};
  r.dwScope = RESOURCE_CONNECTED;
  r.dwDisplayType = RESOURCEDISPLAYTYPE_SERVER;
  r.dwUsage = RESOURCEUSAGE_CONTAINER;
  r.lpRemoteName = RemoteName;
  return r;
}
