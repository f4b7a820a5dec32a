#pragma once
// The editor's anchors follow the placement rule the batch run shares, in
// engine/anchors.h.

#include "engine/anchors.h"
