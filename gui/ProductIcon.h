// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own picture, compiled into the program: the About box shows it at 32 x 32 and
// the windows' icon has it at every size from 16 to 256.
QPixmap productPicture();
QIcon productIcon();
