// Files written whole or not at all, and failed calls of the system told in the player's words:
// for the colony's file and the chronicle's CSV alike.
#pragma once

#include "colony/savegame.h"

#include <QString>

#include <functional>

namespace olmara {

// A text of the files' messages (the "files" context of the catalogue) in the player's language.
QString FileText(const char* source);

// What a failed call of the system did, in the player's words; never the C library's English.
// `writing` tells a refused permission as one to write into the folder, else to read the file.
QString Errno(int error, bool writing = false);

// Hands every piece of a file to `sink`; says whether all went and why the writer refused, if it
// did.
using FileWriter = std::function<colony::SaveWritten(const colony::SaveSink& sink)>;

// Writes the file anew through `write` and puts it in place of `name`, or says why not. Every
// write and the flush to the disk are checked before the rename: a file cut short never takes
// the place of a whole one, and on any failure the old file stays as it was. A folder, a device
// or a link that leads nowhere in the file's place is never written over.
QString WriteFile(const QString& name, const FileWriter& write);

} // namespace olmara
