// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/StandardFormulas.h"

// Pairs each readability score with its display name, output key and scale. Callers walk the array
// in order, so moving an entry moves its CSV column in header and rows alike. A missing score
// stays an empty optional here.
std::array<FormulaValue, 6> formulaValues(const ReadabilityScores& scores) {
    return {{
        {"Flesch Reading Ease", "flesch_reading_ease", scores.fleschReadingEase,
         FormulaScale::ReadingEase},
        {"Flesch-Kincaid Grade Level", "flesch_kincaid_grade", scores.fleschKincaidGrade,
         FormulaScale::Grade},
        {"Gunning Fog Index", "gunning_fog", scores.gunningFog, FormulaScale::Grade},
        {"SMOG Grade", "smog", scores.smog, FormulaScale::Grade},
        {"Coleman-Liau Index", "coleman_liau", scores.colemanLiau, FormulaScale::Grade},
        {"Automated Readability Index", "automated_readability", scores.automatedReadability,
         FormulaScale::Grade},
    }};
}
