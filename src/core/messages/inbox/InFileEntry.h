#pragma once

#include "engine/FileListing.h"

// One file of the transceiver's listing "ls IN.*".
using InFileEntry = ListedFile;
