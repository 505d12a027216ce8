/*
 * Holds the sheet's default blank-column names in both languages and checks names the operator
 * chooses. SplitSheetColumns turns comma-separated text into trimmed names, and
 * SheetColumnsProblem gives the first reason they cannot be used, counting characters as code
 * points.
 */
#include "sheet/sheet_columns.h"

#include <array>

#include "fileio/language_text.h"

namespace quorvane {

namespace {

constexpr std::array<TextPair, 4> kDefaultColumns{{
    {"Толщина гребня, мм", "Flange thickness, mm"},
    {"Прокат, мм", "Tread wear, mm"},
    {"Толщина обода, мм", "Rim thickness, mm"},
    {"Примечание", "Notes"},
}};

// What a reader counts as characters: a letter outside the BMP is one.
qsizetype Characters(const QString& text) {
    // Counts code points, so a character stored as a UTF-16 surrogate pair counts as one, not two.
    return static_cast<qsizetype>(text.toUcs4().size());
}

}  // namespace

QStringList DefaultSheetColumns(Language language) {
    QStringList names;
    for (const TextPair& name : kDefaultColumns) {
        names << InLanguage(name, language);
    }
    return names;
}

std::optional<int> DefaultSheetColumnIndex(const QString& name) {
    for (std::size_t i = 0; i < kDefaultColumns.size(); ++i) {
        // Matches the name in either language, so a default saved in one language is still found
        // when the sheet uses the other.
        for (const Language language : {Language::Russian, Language::English}) {
            if (name == InLanguage(kDefaultColumns[i], language)) {
                return static_cast<int>(i);
            }
        }
    }
    return std::nullopt;
}

QStringList SplitSheetColumns(const QString& text) {
    // Empty text gives one empty name, which SheetColumnsProblem then rejects as name 1 being
    // empty.
    QStringList names = text.split(QLatin1Char(','));
    for (QString& name : names) {
        name = name.trimmed();
    }
    return names;
}

std::optional<QString> SheetColumnsProblem(const QStringList& names) {
    // Checks the count first, so zero or more than six names is the only reason given even when a
    // name is also empty.
    if (names.isEmpty() || names.size() > kMostSheetColumns) {
        return QStringLiteral("%1 names; a sheet has 1 to %2 columns to write in")
            .arg(names.size())
            .arg(kMostSheetColumns);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty()) {
            // Names are numbered from 1 for the operator.
            return QStringLiteral("name %1 is empty").arg(i + 1);
        }
        if (Characters(names[i]) > kLongestSheetColumnName) {
            return QStringLiteral("name %1 has %2 characters, more than the %3 a name may have")
                .arg(i + 1)
                .arg(Characters(names[i]))
                .arg(kLongestSheetColumnName);
        }
    }
    return std::nullopt;
}

}  // namespace quorvane
