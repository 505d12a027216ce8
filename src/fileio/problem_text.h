// What a problem of the scheme is, in words: the window's tooltips and
// status line, the tool's check --strict and the sheet's problem list say it
// the same way.
#pragma once

#include <QString>

#include "model/language.h"
#include "model/problems.h"

namespace quorvane {

enum class ProblemQuotes {
    Always,      // a line to read or to parse: texts always in quotes
    WhenNeeded,  // a tooltip: quotes only to show blanks at a text's ends
};

// "wheel-set name "4521" is also on car 1, axle 4"; lower case, as it
// follows a place or a file name.
QString ProblemText(const Problem& problem, Language language,
                    ProblemQuotes quotes = ProblemQuotes::Always);

// The same, starting with a capital letter: "Wheel-set name 4521 is also on
// car 3, axle 2".
QString ProblemSentence(const Problem& problem, Language language,
                        ProblemQuotes quotes = ProblemQuotes::WhenNeeded);

// "car 3, axle 2": car and axle as the diagram numbers them.
QString PlaceText(ProblemPlace place, Language language);

// "car 3, axle 2: wheel-set name "4521" is also on car 1, axle 4".
QString ProblemLine(const Problem& problem, Language language);

}  // namespace quorvane
