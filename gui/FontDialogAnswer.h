// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <functional>
#include <optional>

class QFontDialog;

// The font dialog's answer, opened on initial. A family this system lacks cannot be shown: the
// dialog shows the nearest one it has instead. OK without choosing another family then keeps
// the family asked for, so that a look at the dialog never rewrites a font chosen on a machine
// with other fonts. confirm runs the dialog and says whether it was confirmed; nothing when it
// was not.
std::optional<QFont> fontDialogAnswer(QFontDialog& dialog, const QFont& initial,
                                      const std::function<bool(QFontDialog&)>& confirm);
