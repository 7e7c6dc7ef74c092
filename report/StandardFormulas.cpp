// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/StandardFormulas.h"

std::array<FormulaValue, 6> formulaValues(const ReadabilityScores& scores) {
    return {{
        {"Flesch Reading Ease", "flesch_reading_ease", scores.fleschReadingEase},
        {"Flesch-Kincaid Grade Level", "flesch_kincaid_grade", scores.fleschKincaidGrade},
        {"Gunning Fog Index", "gunning_fog", scores.gunningFog},
        {"SMOG Grade", "smog", scores.smog},
        {"Coleman-Liau Index", "coleman_liau", scores.colemanLiau},
        {"Automated Readability Index", "automated_readability", scores.automatedReadability},
    }};
}
