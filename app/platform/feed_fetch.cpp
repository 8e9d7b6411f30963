/*
 * Fetches a list of feeds strictly one at a time with LimitedGet and collects one FetchedFeed per
 * URL, in input order. FeedSequence is parented to the owner, and the network manager and every
 * LimitedGet are parented to the sequence. Destroying the owner therefore tears all of it down,
 * and done is then never called.
 */
#include "platform/feed_fetch.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <utility>

namespace vexlow {
namespace {

// One run through the feeds; it deletes itself once `done` has been told.
class FeedSequence final : public QObject {
public:
    FeedSequence(const QList<QUrl>& feeds, const GetLimits& limits,
                 std::function<void(const QList<FetchedFeed>&)> done, QObject* owner)
        : QObject(owner), m_feeds(feeds), m_limits(limits), m_done(std::move(done)),
          m_network(new QNetworkAccessManager(this)) {}

    void next() {
        // With an empty feed list this is true at once, so done runs synchronously inside
        // fetchFeedsInTurn with an empty list.
        if (m_fetched.size() == m_feeds.size()) {
            // The callback and results are moved into locals before deleteLater, so done runs on
            // values that no longer belong to an object scheduled for deletion.
            const auto done = std::move(m_done);
            const QList<FetchedFeed> fetched = std::move(m_fetched);
            deleteLater();
            done(fetched);
            return;
        }
        // The number of results so far is the index of the next feed, so each result lines up with
        // its input position.
        const QUrl url = m_feeds.at(m_fetched.size());
        new LimitedGet(
            *m_network, url, m_limits,
            [this, url](const GetOutcome& outcome) {
                m_fetched.append({url, outcome});
                next();
            },
            this);
    }

private:
    QList<QUrl> m_feeds;
    GetLimits m_limits;
    std::function<void(const QList<FetchedFeed>&)> m_done;
    QNetworkAccessManager* m_network;
    QList<FetchedFeed> m_fetched;
};

} // namespace

void fetchFeedsInTurn(QObject* owner, const QList<QUrl>& feeds, const GetLimits& limits,
                      std::function<void(const QList<FetchedFeed>&)> done) {
    (new FeedSequence(feeds, limits, std::move(done), owner))->next();
}

} // namespace vexlow
