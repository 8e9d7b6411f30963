#pragma once

#include "platform/limited_get.h"

#include <QList>
#include <QUrl>
#include <functional>

class QObject;

namespace vexlow {

struct FetchedFeed {
    QUrl url;
    GetOutcome outcome;
};

// Fetches `feeds` one after the other, each within `limits`, and hands `done` one outcome per feed in the
// same order. The work belongs to `owner`: once the owner is gone, the transfer stops and nothing is
// reported.
void fetchFeedsInTurn(QObject* owner, const QList<QUrl>& feeds, const GetLimits& limits,
                      std::function<void(const QList<FetchedFeed>&)> done);

} // namespace vexlow
