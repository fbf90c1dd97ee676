#include "card_service/card_list_cache.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

#include "card_service/card_json.h"

namespace glissade::cards {

namespace {

std::string Gzip(const std::string& text) {
    z_stream stream{};
    constexpr int kGzipWindow = 15 + 16;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("card list: cannot start compression");
    }
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("card list: compression failed");
    return out;
}

// Of the text itself, so that every instance on one database gives the same tag to the
// same reply and a cache in front of several of them can revalidate with any.
std::string EntityTag(const std::string& text) {
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    char tag[40];
    std::snprintf(tag, sizeof tag, "%08lx-%zx", static_cast<unsigned long>(crc), text.size());
    return tag;
}

}  // namespace

ListReply MakeListReply(const std::string& json) {
    ListReply reply;
    reply.json = json;
    reply.gzip = Gzip(reply.json);
    const std::string tag = EntityTag(reply.json);
    reply.etag = "\"" + tag + "\"";
    reply.gzipEtag = "\"" + tag + "-gzip\"";
    return reply;
}

bool CardListCache::ListExists(const std::string& listId) {
    {
        std::lock_guard lock(mutex_);
        if (lists_.contains(listId)) return true;
    }
    if (!store_.HasList(listId)) return false;
    std::lock_guard lock(mutex_);
    lists_.insert(listId);
    return true;
}

// Entries are made only for lists that exist, so reads of made-up lists leave no trace; past
// the most kept, the first in order goes.
std::shared_ptr<CardListCache::Entry> CardListCache::EntryFor(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto& entry = entries_[key];
    if (!entry) entry = std::make_shared<Entry>();
    auto kept = entry;
    DropFirstWhileTooLarge(key);
    return kept;
}

void CardListCache::DropFirstWhileTooLarge(const std::string& key) {
    while (entries_.size() > 1 && (entries_.size() > kMostKept || bytes_ > kMostBytes)) {
        const auto first =
            entries_.begin()->first == key ? std::next(entries_.begin()) : entries_.begin();
        bytes_ -= first->second->bytes;
        entries_.erase(first);
    }
}

void CardListCache::Account(const std::string& key, const std::shared_ptr<Entry>& entry) {
    std::lock_guard lock(mutex_);
    const auto kept = entries_.find(key);
    // Dropped while its reply was made: it no longer counts.
    if (kept == entries_.end() || kept->second != entry) return;
    bytes_ -= entry->bytes;
    entry->bytes = entry->reply->json.size() + entry->reply->gzip.size();
    bytes_ += entry->bytes;
    DropFirstWhileTooLarge(key);
}

ListReply CardListCache::Make(const std::string& listId, const ListQuery& query) {
    if (!query.page) {
        const CardPage beyond{"", "", kLongestWholeList + 1};
        if (store_.OpenCardsPage(listId, beyond).size() > kLongestWholeList) throw ListTooLong();
        const auto cards = store_.OpenCards(listId);
        return MakeListReply(query.AllFields() ? CardListJson(cards)
                                               : CardListJson(cards, query.fields));
    }
    return MakeListReply(CardListJson(store_.OpenCardsPage(listId, *query.page), query.fields));
}

ListRead CardListCache::Read(const std::string& listId, const ListQuery& query) {
    const long long version = store_.DataVersion();
    const bool current = store_.Current();
    // A list never found before has no reply to fall back on: its store must answer.
    if (!ListExists(listId)) return {};
    const std::string key = listId + "?" + query.Key();
    const auto entry = EntryFor(key);
    std::lock_guard building(entry->building);
    if (entry->reply && (!current || entry->storeVersion == version)) {
        return {entry->reply, !current};
    }
    try {
        entry->reply = std::make_shared<const ListReply>(Make(listId, query));
    } catch (const StoreUnavailable&) {
        if (entry->reply) return {entry->reply, true};
        throw;
    }
    entry->storeVersion = version;
    Account(key, entry);
    return {entry->reply, false};
}

}  // namespace glissade::cards
