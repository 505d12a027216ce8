// The blank columns of the sheet as the operator chose them, remembered
// between runs in the editor's settings. Only names the operator typed are
// stored; a default column is stored by its place among the defaults, so
// that it follows the language of each sheet.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/language.h"

namespace quorvane {

// A column as chosen: one of the defaults, or a name of the operator's own.
struct ChosenColumn {
    std::optional<int> standard;  // its place among DefaultSheetColumns
    QString name;                 // when not a default

    bool operator==(const ChosenColumn&) const = default;
};
// Empty: the defaults, nothing chosen.
using ColumnChoice = std::vector<ChosenColumn>;

// The names a choice gives a sheet in the language; empty for no choice,
// which the sheet takes as its defaults.
QStringList ColumnNames(const ColumnChoice& choice, Language language);

// The choice of names as the dialog gives them: a name that is a default's
// in either language is that default. Empty when they are the defaults as
// they stand.
ColumnChoice ChoiceOfNames(const QStringList& names);

// The choice remembered in QSettings(NativeFormat, UserScope, "quorvane",
// "quorvane"); empty when none is, or what is stored is not a choice the
// dialog could make.
ColumnChoice LoadColumnChoice();
// Remembers the choice; an empty one forgets any.
void StoreColumnChoice(const ColumnChoice& choice);

}  // namespace quorvane
