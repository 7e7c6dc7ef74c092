#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own 32 x 32 picture, compiled into the program: the windows' icon and the
// About box's picture.
QPixmap productPicture();
QIcon productIcon();
