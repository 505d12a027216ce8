/*
 * Converts between the dialog's column names, a ColumnChoice of defaults by place and own names,
 * and the string list kept under one QSettings key. ChoiceOfNames turns names into a choice, and
 * ColumnNames turns a choice back into names in a language. StoreColumnChoice writes each column
 * through Stored and removes the key for an empty choice. LoadColumnChoice reads entries back
 * through Read, returning an empty choice on any unreadable entry or on names SheetColumnsProblem
 * objects to.
 */
#include "window/sheet_columns_setting.h"

#include <QSettings>

#include "sheet/sheet_columns.h"

namespace quorvane {

namespace {

const QString kKey = QStringLiteral("sheet/columns");

// A default is stored as "#" and its place from 1; a name that starts with
// "#" gets a second one in front.
QString Stored(const ChosenColumn& column) {
    if (column.standard) {
        // Places count from 1 when stored: default 0 is written "#1", default 2 "#3".
        return QStringLiteral("#%1").arg(*column.standard + 1);
    }
    // A typed "#5" is stored "##5", so Read cannot take it for a default.
    return column.name.startsWith(QLatin1Char('#')) ? QLatin1Char('#') + column.name : column.name;
}

std::optional<ChosenColumn> Read(const QString& stored) {
    // Tested before the single "#", and only the first "#" is dropped: "##5" reads back as the
    // name "#5".
    if (stored.startsWith(QStringLiteral("##"))) {
        return ChosenColumn{std::nullopt, stored.mid(1)};
    }
    if (stored.startsWith(QLatin1Char('#'))) {
        bool number = false;
        const int place = stored.mid(1).toInt(&number);
        // Places are checked against the count of English defaults; "#", "#x", "#0" or a place
        // past the count gives nothing.
        const auto defaults = DefaultSheetColumns(Language::English).size();
        if (!number || place < 1 || place > defaults) {
            return std::nullopt;
        }
        return ChosenColumn{place - 1, QString()};
    }
    return ChosenColumn{std::nullopt, stored};
}

QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quorvane"),
                     QStringLiteral("quorvane"));
}

}  // namespace

QStringList ColumnNames(const ColumnChoice& choice, Language language) {
    const QStringList defaults = DefaultSheetColumns(language);
    QStringList names;
    for (const ChosenColumn& column : choice) {
        // A default takes the name at its place in the language's defaults; an own name stays as
        // typed.
        names << (column.standard ? defaults[*column.standard] : column.name);
    }
    return names;
}

ColumnChoice ChoiceOfNames(const QStringList& names) {
    ColumnChoice choice;
    // asDefaults survives only while the count matches and each name is the default of its own
    // place; the defaults in another order stay a choice.
    bool asDefaults = names.size() == DefaultSheetColumns(Language::English).size();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::optional<int> standard = DefaultSheetColumnIndex(names[i]);
        asDefaults = asDefaults && standard == i;
        choice.push_back(standard ? ChosenColumn{standard, QString()}
                                  : ChosenColumn{std::nullopt, names[i]});
    }
    // Names that are the defaults in order give an empty choice, so nothing is stored and the
    // sheet follows each language.
    return asDefaults ? ColumnChoice{} : choice;
}

ColumnChoice LoadColumnChoice() {
    const QStringList stored = Settings().value(kKey).toStringList();
    ColumnChoice choice;
    for (const QString& entry : stored) {
        const std::optional<ChosenColumn> column = Read(entry);
        if (!column) {
            // One unreadable entry discards the whole stored list.
            return {};
        }
        choice.push_back(*column);
    }
    // Edited by hand into what no dialog gives: the defaults rather than a
    // sheet that cannot be made.
    if (SheetColumnsProblem(ColumnNames(choice, Language::English))) {
        return {};
    }
    return choice;
}

void StoreColumnChoice(const ColumnChoice& choice) {
    QSettings settings = Settings();
    if (choice.empty()) {
        // An empty choice leaves no key, so a later load finds none.
        settings.remove(kKey);
        return;
    }
    QStringList stored;
    for (const ChosenColumn& column : choice) {
        stored << Stored(column);
    }
    settings.setValue(kKey, stored);
}

}  // namespace quorvane
