// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Keeps what stands between the end of the opening body tag and "</body"; everything else of
// the page (head, title, scripts before the body) goes.
void cutToBody(std::string& text);

// Turns the body of a web page (UTF-8) into plain text (tags dropped, four block tags as line
// breaks, a fixed table of entities); linear in the length of the text.
void stripHtml(std::string& text);
