// quorvane-tool history: every appearance of wheel sets in the archive, a
// folder of scheme files and its subfolders, as CSV.
#pragma once

#include <QStringList>
#include <iosfwd>

namespace quorvane {

// words are the command's arguments: NAME... and maybe --archive DIR,
// --spreadsheet-safe and "-o OUT". Gives the exit code.
int History(const QStringList& words, std::ostream& out, std::ostream& err);

}  // namespace quorvane
