// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include "gui/ScreenSize.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Design-time layouts were made for an 800-pixel-wide screen.
constexpr int DesignScreenWidth = 800;

void setLeft(QWidget* w, int left) {
    w->move(left, w->frameGeometry().y());
}

void setTop(QWidget* w, int top) {
    w->move(w->frameGeometry().x(), top);
}

// A client extent for an outer one; saved values can be anything, so no overflow and no
// negative size.
int clientExtent(int outer, int frameExtra) {
    const std::int64_t client = static_cast<std::int64_t>(outer) - frameExtra;
    return static_cast<int>(std::clamp<std::int64_t>(client, 0, QWIDGETSIZE_MAX));
}

// Outer size: the client size plus whatever the frame adds (nothing without a frame).
void setFrameSize(QWidget* w, int width, int height) {
    const QRect frame = w->frameGeometry();
    w->resize(clientExtent(width, frame.width() - w->width()),
              clientExtent(height, frame.height() - w->height()));
}

void setFrameWidth(QWidget* w, int width) {
    setFrameSize(w, width, w->frameGeometry().height());
}

void setFrameHeight(QWidget* w, int height) {
    setFrameSize(w, w->frameGeometry().width(), height);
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

    for (QWidget* w : children) {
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
}

void restoreBounds(QWidget* form, const WindowBounds& saved) {
    if (form == nullptr) {
        return;
    }
    setFrameHeight(form, saved.height.value_or(form->frameGeometry().height()));
    setLeft(form, saved.left.value_or(form->frameGeometry().x()));
    setTop(form, saved.top.value_or(form->frameGeometry().y()));
    setFrameWidth(form, saved.width.value_or(form->frameGeometry().width()));

    const int screenWidth = platform::primaryScreenSize().width;
    if (screenWidth <= DesignScreenWidth) {
        return;
    }
    scaleLayout(form, screenWidth, DesignScreenWidth);
    // A saved size was the user's, already scaled when it was saved; scaling it again would
    // grow the window at every start. Only a dimension without a saved value grows.
    const int clientWidth =
        saved.width ? form->width() : scaleByRatio(form->width(), screenWidth, DesignScreenWidth);
    const int clientHeight = saved.height
                                 ? form->height()
                                 : scaleByRatio(form->height(), screenWidth, DesignScreenWidth);
    form->resize(clientWidth, clientHeight);
}

WindowBounds boundsOf(const QWidget* form) {
    const QRect bounds = form->frameGeometry();
    return {bounds.height(), bounds.x(), bounds.y(), bounds.width()};
}
