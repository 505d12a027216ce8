/*
 * Turns a Problem into words in the chosen language. ProblemText picks a template pair by the
 * problem's kind and fills it with the field's name, the decoded and maybe quoted text, and the
 * other place. A shared name or number may add how many more places share it. ProblemSentence
 * capitalises that text, and ProblemLine puts the place in front of it; car and axle indexes are
 * shown plus one.
 */
#include "fileio/problem_text.h"

#include "fileio/language_text.h"
#include "fileio/scheme_text.h"
#include "model/plural.h"

namespace quorvane {
namespace {

// Indexed by the ProblemField value, so row i must name field i; a new field needs its row at the
// same position.
constexpr TextPair kFieldNames[] = {
    {"серия", "series"},
    {"номер вагона", "car number"},
    {"имя оси", "axle name"},
    {"номер колёсной пары", "wheel-set name"},
    {"пробег", "run"},
};

constexpr TextPair kPlace{"вагон %1, ось %2", "car %1, axle %2"};
constexpr TextPair kSharedName{"%1 %2 есть также на вагоне %3, оси %4",
                               "%1 %2 is also on car %3, axle %4"};
constexpr TextPair kSharedNumber{"%1 %2 есть также у вагона %3", "%1 %2 is also on car %3"};
constexpr TextPair kMoreAxles{" и ещё на %1", " and %1"};
constexpr TextPair kMoreCars{" и ещё у %1", " and %1"};
// Three forms of the noun per language, chosen by CountedIn from the count.
constexpr CountedNoun kMoreAxlesNoun{{"оси", "осях", "осях"},
                                     {"more axle", "more axles", "more axles"}};
constexpr CountedNoun kMoreCarsNoun{{"вагона", "вагонов", "вагонов"},
                                    {"more car", "more cars", "more cars"}};
constexpr TextPair kSplit{"у колёс оси разные номера колёсной пары: %1 и %2",
                          "the wheels of the axle have different wheel-set names: %1 and %2"};
constexpr TextPair kNotWhole{"%1 %2 — не целое число", "%1 %2 is not a whole number"};
constexpr TextPair kUntrimmed{"%1 %2 — пробелы в начале или в конце",
                              "%1 %2 has spaces at its start or end"};

QString Field(ProblemField field, Language language) {
    return InLanguage(kFieldNames[static_cast<int>(field)], language);
}

// A text with a blank at either end, found when Trimmed shortens it, is quoted even under
// WhenNeeded, so that " 12" shows its leading space.
QString Quoted(const std::string& text, ProblemQuotes quotes) {
    const QString decoded = DecodeSchemeText(text);
    const bool blankAtEnd = !text.empty() && (Trimmed(text).size() != text.size());
    if (quotes == ProblemQuotes::WhenNeeded && !blankAtEnd) {
        return decoded;
    }
    return QLatin1Char('"') + decoded + QLatin1Char('"');
}

// others counts every other place, and the sentence already names one of them, so only others - 1
// are added: otherCount 3 appends the count 2, while 0 or 1 appends nothing.
QString More(int others, const TextPair& text, const CountedNoun& noun, Language language) {
    if (others <= 1) {
        return {};
    }
    return InLanguage(text, language).arg(CountedIn(others - 1, noun, language));
}

}  // namespace

QString PlaceText(ProblemPlace place, Language language) {
    // Both numbers are zero-based in the problem; car 0, axle 1 reads "car 1, axle 2".
    return InLanguage(kPlace, language).arg(place.car + 1).arg(place.axle + 1);
}

QString ProblemText(const Problem& problem, Language language, ProblemQuotes quotes) {
    const QString field = Field(problem.field, language);
    const QString text = Quoted(problem.text, quotes);
    switch (problem.kind) {
    case ProblemKind::SharedWheelSetName:
        return InLanguage(kSharedName, language)
                   .arg(field, text, QString::number(problem.other.car + 1),
                        QString::number(problem.other.axle + 1)) +
               More(problem.otherCount, kMoreAxles, kMoreAxlesNoun, language);
    case ProblemKind::SharedCarNumber:
        return InLanguage(kSharedNumber, language)
                   .arg(field, text, QString::number(problem.other.car + 1)) +
               More(problem.otherCount, kMoreCars, kMoreCarsNoun, language);
    case ProblemKind::SplitWheelSetName:
        return InLanguage(kSplit, language).arg(text, Quoted(problem.otherText, quotes));
    case ProblemKind::RunNotWhole:
        return InLanguage(kNotWhole, language).arg(field, text);
    case ProblemKind::Untrimmed:
        // Untrimmed falls through to the return below, which also answers a kind no case names.
        break;
    }
    return InLanguage(kUntrimmed, language).arg(field, text);
}

QString ProblemSentence(const Problem& problem, Language language, ProblemQuotes quotes) {
    QString text = ProblemText(problem, language, quotes);
    if (!text.isEmpty()) {
        // Only the first character is changed, and an empty text is left as it is.
        text[0] = text[0].toUpper();
    }
    return text;
}

QString ProblemLine(const Problem& problem, Language language) {
    return PlaceText(problem.place, language) + QStringLiteral(": ") +
           ProblemText(problem, language);
}

}  // namespace quorvane
