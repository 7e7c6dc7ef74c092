// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <thread>
#include <utility>

// Runs work() on a thread of its own and hands its result to deliver() on receiver's thread.
// The thread is detached, not one of a pool that the program waits for when it quits: work
// must end on its own once whoever started it asks it to stop (a stop token it holds), and
// must not throw. The watcher belongs to receiver, so a result that comes after receiver is
// gone goes nowhere.
template <typename Result, typename Work, typename Deliver>
void runOnWorker(QObject* receiver, Work work, Deliver deliver) {
    auto* watcher = new QFutureWatcher<Result>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, deliver = std::move(deliver)]() mutable {
                         watcher->deleteLater();
                         if (watcher->future().resultCount() > 0) {
                             deliver(watcher->future().takeResult());
                         }
                     });
    QPromise<Result> promise;
    watcher->setFuture(promise.future());
    promise.start();
    std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
        promise.addResult(work());
        promise.finish();
    }).detach();
}
