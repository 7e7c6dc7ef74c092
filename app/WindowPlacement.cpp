// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include "gui/ScreenSize.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Design-time layouts were made for an 800-pixel-wide screen.
constexpr int DesignScreenWidth = 800;

// A client extent for an outer one; saved values can be anything, so no overflow and no
// negative size.
int clientExtent(int outer, int frameExtra) {
    const std::int64_t client = static_cast<std::int64_t>(outer) - frameExtra;
    return static_cast<int>(std::clamp<std::int64_t>(client, 0, QWIDGETSIZE_MAX));
}

QFont scaledFont(QFont font, int numerator, int denominator) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * numerator / denominator);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(scaleByRatio(font.pixelSize(), numerator, denominator));
    }
    return font;
}

bool sameSize(const QFont& a, const QFont& b) {
    return a.pointSizeF() == b.pointSizeF() && a.pixelSize() == b.pixelSize();
}

QMargins scaledMargins(const QMargins& m, int numerator, int denominator) {
    return {scaleByRatio(m.left(), numerator, denominator),
            scaleByRatio(m.top(), numerator, denominator),
            scaleByRatio(m.right(), numerator, denominator),
            scaleByRatio(m.bottom(), numerator, denominator)};
}

// A layout's margins and gaps are design pixels too. A spacing of -1 (the style's) stays.
void scaleLayoutSpacing(QLayout* layout, int numerator, int denominator) {
    layout->setContentsMargins(scaledMargins(layout->contentsMargins(), numerator, denominator));
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        if (grid->horizontalSpacing() > 0) {
            grid->setHorizontalSpacing(
                scaleByRatio(grid->horizontalSpacing(), numerator, denominator));
        }
        if (grid->verticalSpacing() > 0) {
            grid->setVerticalSpacing(scaleByRatio(grid->verticalSpacing(), numerator, denominator));
        }
    } else if (layout->spacing() > 0) {
        layout->setSpacing(scaleByRatio(layout->spacing(), numerator, denominator));
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem()) {
            const QSize hint = spacer->sizeHint();
            const QSizePolicy policy = spacer->sizePolicy();
            spacer->changeSize(scaleByRatio(hint.width(), numerator, denominator),
                               scaleByRatio(hint.height(), numerator, denominator),
                               policy.horizontalPolicy(), policy.verticalPolicy());
        }
    }
    layout->invalidate();
}

// The least (and most) sizes given in design pixels; a limit not given stays none.
void scaleSizeLimits(QWidget* w, int numerator, int denominator) {
    const QSize least = w->minimumSize();
    if (least.width() > 0 || least.height() > 0) {
        w->setMinimumSize(scaleByRatio(least.width(), numerator, denominator),
                          scaleByRatio(least.height(), numerator, denominator));
    }
    const QSize most = w->maximumSize();
    w->setMaximumSize(
        most.width() < QWIDGETSIZE_MAX ? scaleByRatio(most.width(), numerator, denominator)
                                       : QWIDGETSIZE_MAX,
        most.height() < QWIDGETSIZE_MAX ? scaleByRatio(most.height(), numerator, denominator)
                                        : QWIDGETSIZE_MAX);
}

void collectChildren(QWidget* parent, std::vector<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow()) {
            continue;
        }
        out.push_back(w);
        collectChildren(w, out);
    }
}

QRect availableAreaAt(const QRect& window) {
    const QScreen* screen = QGuiApplication::screenAt(window.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : window;
}

} // namespace

int centeredStart(int ownerStart, int ownerExtent, int extent, int screenExtent) {
    int start = ownerStart + (ownerExtent - extent) / 2;
    if (screenExtent < start + extent) {
        start = screenExtent - extent - 20;
    } else if (start < 0) {
        start = 20;
    }
    return start;
}

int scaleByRatio(int value, int numerator, int denominator) {
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t q =
        product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    return static_cast<int>(q);
}

void scaleLayout(QWidget* window, int numerator, int denominator) {
    std::vector<QWidget*> children;
    collectChildren(window, children);

    // Every font grows from its size before the change. Parents come before their children,
    // so a child that takes its parent's size already has the new one when its turn comes
    // and is left alone (setting it would tie it to a font of its own).
    std::vector<QFont> targets;
    targets.reserve(children.size());
    for (QWidget* w : children) {
        targets.push_back(scaledFont(w->font(), numerator, denominator));
    }
    window->setFont(scaledFont(window->font(), numerator, denominator));
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!sameSize(children[i]->font(), targets[i])) {
            children[i]->setFont(targets[i]);
        }
    }

    // A window laid out by layouts: their margins, gaps and the controls' size limits scale; the
    // layouts then place the controls. Without a layout the places below are the layout.
    for (QLayout* layout : window->findChildren<QLayout*>()) {
        scaleLayoutSpacing(layout, numerator, denominator);
    }
    for (QWidget* w : children) {
        scaleSizeLimits(w, numerator, denominator);
        const QRect g = w->geometry();
        const int left = scaleByRatio(g.x(), numerator, denominator);
        const int top = scaleByRatio(g.y(), numerator, denominator);
        const int right = scaleByRatio(g.x() + g.width(), numerator, denominator);
        const int bottom = scaleByRatio(g.y() + g.height(), numerator, denominator);
        w->setGeometry(left, top, right - left, bottom - top);
    }
}

void centerFormOver(QWidget* owner, QWidget* form) {
    if (owner == nullptr || form == nullptr) {
        return;
    }
    const platform::ScreenSize screen = platform::primaryScreenSize();
    const QRect o = owner->frameGeometry();
    // A dialog not yet shown has no frame yet; the window manager will give it the one it gave
    // its owner, so the outer size is its own size plus what the owner's frame adds.
    QSize outer = form->frameGeometry().size();
    if (!form->testAttribute(Qt::WA_WState_Created) || !form->isVisible()) {
        outer = form->size() + (o.size() - owner->size());
    }
    form->move(centeredStart(o.x(), o.width(), outer.width(), screen.width),
               centeredStart(o.y(), o.height(), outer.height(), screen.height));
    // The rule above knows the whole screen only; a panel or a scaled screen can still cut
    // the dialog off.
    keepOnScreen(form);
}

QRect fitInside(const QRect& window, const QRect& available, const QSize& least) {
    const QSize size = window.size().boundedTo(available.size()).expandedTo(least);
    const auto fit = [](int start, int extent, int roomStart, int roomExtent) {
        // Past the far edge first, then the near edge wins: a window larger than the room
        // starts at the room's start.
        const std::int64_t farthest = static_cast<std::int64_t>(roomStart) + roomExtent - extent;
        return static_cast<int>(
            std::max<std::int64_t>(roomStart, std::min<std::int64_t>(start, farthest)));
    };
    return {fit(window.x(), size.width(), available.x(), available.width()),
            fit(window.y(), size.height(), available.y(), available.height()), size.width(),
            size.height()};
}

void keepOnScreen(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    // A window not shown yet has no frame; the owner's, or a usual one, stands in for it.
    const QWidget* framed = window->isVisible() ? window : window->parentWidget();
    QSize frame(0, 0);
    if (framed != nullptr && framed->isVisible()) {
        frame = framed->frameGeometry().size() - framed->size();
    }
    const QRect outer(window->pos(), window->size() + frame);
    const QRect fitted = fitInside(outer, availableAreaAt(outer), QSize(0, 0));
    window->move(fitted.topLeft());
}

void restoreBounds(QWidget* form, const WindowBounds& saved) {
    if (form == nullptr) {
        return;
    }
    const int screenWidth = platform::primaryScreenSize().width;
    const bool grows = screenWidth > DesignScreenWidth;
    if (grows) {
        scaleLayout(form, screenWidth, DesignScreenWidth);
    } else if (saved == WindowBounds{}) {
        return; // nothing kept and nothing to scale: the window stays as it was made
    }
    // A saved bound was the user's, already scaled when it was saved, for the screen it was
    // saved on: it comes back in the proportion of this screen's layout to that one's, so that
    // a start at another scale factor neither shrinks the window around its controls nor
    // blows it up. A size without a saved value grows with the layout.
    const std::int64_t layoutWidth = std::max(screenWidth, DesignScreenWidth);
    const std::int64_t savedLayoutWidth =
        saved.screenWidth ? std::max<std::int64_t>(*saved.screenWidth, DesignScreenWidth)
                          : layoutWidth;
    const auto restored = [&](std::optional<std::int32_t> value, int current) {
        return value ? static_cast<int>(
                           std::clamp<std::int64_t>(*value * layoutWidth / savedLayoutWidth,
                                                    -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
                     : current;
    };
    const auto grown = [&](int extent) {
        return grows ? scaleByRatio(extent, screenWidth, DesignScreenWidth) : extent;
    };
    const QRect frame = form->frameGeometry();
    const QSize frameExtra = frame.size() - form->size();
    QRect outer(restored(saved.left, frame.x()), restored(saved.top, frame.y()),
                restored(saved.width, grown(form->width()) + frameExtra.width()),
                restored(saved.height, grown(form->height()) + frameExtra.height()));
    // Never smaller than the designed size, as the layout gives it on this screen, and inside
    // the screen the window opens on.
    const QSize laidOut = form->minimumSizeHint().expandedTo(form->minimumSize());
    outer = fitInside(outer, availableAreaAt(outer),
                      laidOut.isValid() ? laidOut + frameExtra : QSize(0, 0));
    form->move(outer.topLeft());
    form->resize(clientExtent(outer.width(), frameExtra.width()),
                 clientExtent(outer.height(), frameExtra.height()));
}

WindowBounds boundsOf(const QWidget* form) {
    const QRect bounds = form->frameGeometry();
    return {bounds.height(), bounds.x(), bounds.y(), bounds.width(),
            platform::primaryScreenSize().width};
}
