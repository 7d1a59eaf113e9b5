#pragma once
#include <QIcon>
#include <QStyle>

namespace platform {

// The style's standard picture, read from the style only when it is first drawn or measured. A style decodes
// every size of a standard picture as it makes the icon: a window that keeps a list of them for its menus
// would otherwise pay for pictures that may never be shown.
QIcon StandardIcon(QStyle::StandardPixmap which);

}  // namespace platform
