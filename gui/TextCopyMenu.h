// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextEdit;

// Gives a text box the context menu "Copy" (the selection, as Ctrl+C does) and "Copy All" (the
// whole text, lines ending in line breaks) in place of the editing menu; the menu goes through
// userDialogs().popUpMenu.
void addTextCopyMenu(QTextEdit* text);
