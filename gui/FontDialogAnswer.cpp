// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FontDialogAnswer.h"

#include <QFontDialog>

// Reads the family the dialog shows before and after confirm; if they are equal, the answer takes
// initial's family back, while size, style and the rest come from the dialog.
std::optional<QFont> fontDialogAnswer(QFontDialog& dialog, const QFont& initial,
                                      const std::function<bool(QFontDialog&)>& confirm) {
    dialog.setCurrentFont(initial);
    // Must be read before confirm runs, since the user's choice replaces it.
    const QString shownFamily = dialog.currentFont().family();
    if (!confirm(dialog)) {
        return std::nullopt;
    }
    QFont chosen = dialog.currentFont();
    if (chosen.family() == shownFamily) {
        chosen.setFamily(initial.family());
    }
    return chosen;
}
