#pragma once

class QFile;

// Forces what was written to an open file onto the disk, so that it survives a crash or a
// power cut. False when the system refused.
bool SyncToDisk(QFile &file);
