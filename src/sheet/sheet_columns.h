// The blank columns of the sheet's table, named after what a crew measures
// and writes in them: the defaults in either language, and the rules a
// name chosen by the operator follows, the same for quorvane-tool's
// --columns and the editor's dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "model/language.h"

namespace quorvane {

inline constexpr int kMostSheetColumns = 6;
inline constexpr int kLongestSheetColumnName = 40;  // characters

// Flange thickness, tread wear, rim thickness and notes, in the language.
QStringList DefaultSheetColumns(Language language);

// The place among the defaults of the column called name in either
// language, or nothing: it follows the language of whatever sheet shows it.
std::optional<int> DefaultSheetColumnIndex(const QString& name);

// "A, B,C" as names: split at the commas, each trimmed.
QStringList SplitSheetColumns(const QString& text);

// Why names cannot head the blank columns, in English, or nothing: 1 to 6
// names, none empty, none longer than 40 characters.
std::optional<QString> SheetColumnsProblem(const QStringList& names);

}  // namespace quorvane
